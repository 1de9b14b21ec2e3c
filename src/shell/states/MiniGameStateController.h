#pragma once

#include "framework/mvc/ZController.h"

namespace vantrel {

class MiniGameScoreboardControllerView;
class MiniGameStateView;
struct MiniGameStateModel;

/// Runs the current mini-game under its scoreboard.
class MiniGameStateController final : public ZController<MiniGameStateModel, MiniGameStateView> {
public:
    MiniGameScoreboardControllerView& Scoreboard() const;
    void ReBegin();

private:
    void OnBegin() override;
    void OnEnd() override;
};

} // namespace vantrel
