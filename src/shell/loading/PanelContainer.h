#pragma once

#include "engine/scene/SceneSingleton.h"

#include <string>

namespace vantrel {

class LoadingPanel;
enum class GameState;

struct SectorLoadingPanelData {
    std::string SectorId; ///< Where the player is going.
};

struct StateLoadingPanelData {
    vantrel::GameState GameState{};
};

struct RestartGameLoadingPanelData {
    std::string SectorId;
};

/// The three panels that cover the screen while the layers end and begin again. When one has covered it, it tells its
/// transition's processor.
class PanelContainer final : public Component, public SceneSingleton<PanelContainer> {
public:
    void Bind(Binder& scene) override;

    void StartTransition(const SectorLoadingPanelData& data);
    void StartTransition(const StateLoadingPanelData& data);
    void StartTransition(const RestartGameLoadingPanelData& data);
    /// Closes whichever panels are open.
    void StopTransition();

private:
    void Awake() override { BecomeInstance(Lasts::ThisScene); }

    Ref<LoadingPanel> _sectorLoadingPanel;
    Ref<LoadingPanel> _restartGameLoadingPanel;
    Ref<LoadingPanel> _stateLoadingPanel;
};

} // namespace vantrel
