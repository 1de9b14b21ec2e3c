#pragma once

#include "shell/scoreboard/ScoreboardBase.h"

namespace vantrel {

/// The mini-game's scoreboard: cash and gems, and nothing to tap.
class MiniGameScoreboardControllerView final : public ScoreboardBase {
public:
    void HideScoreBoard() { SetHidden(true); }
    void ShowScoreboard() { SetHidden(false); }

private:
    void ShowItems() override;
    void SetHidden(bool isHidden);
};

} // namespace vantrel
