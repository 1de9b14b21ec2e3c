#pragma once

#include "framework/lifecycle/ZState.h"

namespace vantrel {

class MiniGameStateController;

/// The mini-game's screen. Every begin builds it anew.
class MiniGameState final : public ZState {
public:
    /// Set before it begins, and kept after it has ended.
    Shared<vantrel::MiniGameStateController> MiniGameStateController;

private:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnEnd() override;

    Routine ReBeginMiniGameState();
};

} // namespace vantrel
