#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class BlockingPopups;
class InitView;

/// Follows the start-up on the loading screen, and then moves on to the intro or to the game.
class InitSceneManager final : public Component {
public:
    void Bind(Binder& scene) override;

private:
    void Awake() override;
    void OnPreInitCompleted();
    void OnReady();
    Routine LoadScene(std::string name);

    Ref<InitView> _initView;
    Ref<BlockingPopups> _popups;
};

} // namespace vantrel
