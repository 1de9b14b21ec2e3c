/*
 * Fills a booster group from a backend report and keeps its remaining time current. SetRun leaves
 * the group's type, multiplier and slot alone, so it suits a group that is already listed.
 */
#include "data/booster/BoosterDbo.h"

#include "framework/util/ZTimeUtil.h"

namespace vantrel {

Shared<ActiveBoosterDbo> BoosterGroupDbo::GetBooster(BoosterCategory category) const {
    return FirstWhere(Boosters, [&](const auto& booster) { return booster.Category == category; });
}

void BoosterGroupDbo::SetRun(const BoosterGroupData& data) {
    EndDate = data.EndDate.value_or(0);
    EndDateUTC = data.EndDateUTC;
    // The cast comes before the division to keep the fraction: 90500 milliseconds become 90.5
    // seconds. The single boosters below stay in milliseconds.
    TimeLeft = static_cast<double>(data.TimeLeft) / 1000;
    TotalDuration = static_cast<double>(data.TotalDuration) / 1000;

    Boosters.clear();
    for (const BoosterData& booster : data.BoosterList)
        Boosters.push_back(Share(ActiveBoosterDbo{.Category = booster.Category,
                                                  .Type = booster.Type,
                                                  .MultiplierValue = booster.MultiplierValue,
                                                  .EndDate = booster.EndDate.value_or(0),
                                                  .EndDateUTC = booster.EndDateUTC,
                                                  .TimeLeft = booster.TimeLeft,
                                                  .TotalDuration = booster.TotalDuration}));
}

void BoosterGroupDbo::Update() {
    if (Type == BoosterType::Offline_IdleCash_Multiplier)
        return;
    // The time is worked out from the end date and not by subtracting from the last value, so it
    // does not matter how often this is called.
    TimeLeft = ZTimeUtil::SecondsLeft(TotalDuration, EndDateUTC);
    TimeLeftMilliseconds = TimeLeft * 1000;
}

} // namespace vantrel
