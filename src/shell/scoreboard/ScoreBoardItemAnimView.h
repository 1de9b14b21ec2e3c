/*
 * Declares the shake of a scoreboard item, with the animation name that ScoreboardBase passes to
 * it.
 */
#pragma once

#include "framework/ui/ZAnimation.h"

namespace vantrel {

namespace ScoreBoardItemAnimName {
constexpr const char* SHAKE = "Shake";
}

// Empty, because the shake takes no data.
struct ScoreBoardItemAnimViewData {};

/// Shakes an item of the scoreboard.
class ScoreBoardItemAnimView final : public ZAnimation<ScoreBoardItemAnimViewData> {
private:
    void OnPlayAnimation(const std::string& name) override;
    void OnStopAnimation(const std::string& name) override;
};

} // namespace vantrel
