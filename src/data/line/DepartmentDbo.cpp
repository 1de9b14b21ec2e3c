/*
 * Turns a department's level into its position between two level rewards, which fall on the
 * multiples of the configured interval.
 */
#include "data/line/DepartmentDbo.h"

namespace vantrel {

std::string LevelRewardConfig::GetLog() const {
    return fmt::format("(LevelInterval: {}) (MaxLevelFraction: {}) (Reward: {}) ", LevelInterval, MaxLevelFraction,
                       Reward ? Reward->GetLog() : "");
}

int DepartmentDbo::GetNextRewardLevel() const {
    // A level on a multiple looks to the next one: with an interval of 10, both 20 and 23 give 30.
    return Level + RewardInterval() - Level % RewardInterval();
}

float DepartmentDbo::GetLevelRewardRatio() const {
    return GetLevelRewardRatio(0, false);
}

float DepartmentDbo::GetLevelRewardRatio(int incLevel, bool realValue) const {
    const int interval = RewardInterval();
    if (!OverflowRewardLevel(incLevel))
        return static_cast<float>((Level + incLevel) % interval) / static_cast<float>(interval);
    // With an interval of 10, 25 more levels count as 2 and 7 more as 1.
    return static_cast<float>(realValue ? std::max(incLevel / interval, 1) : 1);
}

int DepartmentDbo::GetRewardAmount(int targetLevel) const {
    // From level 23 to 41 at an interval of 10 this is 4 - 2 = 2.
    const int passed = targetLevel / RewardInterval() - Level / RewardInterval();
    return passed == 0 ? 1 : passed;
}

int DepartmentDbo::RewardInterval() const {
    // The callers divide by the result, so a 0 must not get through.
    if (LevelRewardConfig->LevelInterval < 1)
        throw Error(fmt::format("The level rewards of {} have no interval", Id));
    return LevelRewardConfig->LevelInterval;
}

} // namespace vantrel
