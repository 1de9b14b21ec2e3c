/*
 * Looks up reward configurations and turns them into log text. A search goes by sector first, then
 * within that sector by base station level or by tutorial part and step. The log is built from the
 * inside out, each GetLog embedding the text of the objects it holds.
 */
#include "data/reward/RewardConfig.h"

namespace vantrel {

namespace {

template <class T>
std::string LogEach(std::string_view label, const SharedList<T>& list) {
    // Each item ends its own line; an empty list gives an empty string.
    std::string log;
    for (const Shared<T>& item : list)
        log += fmt::format("({}: {})\n", label, item->GetLog());
    return log;
}

template <class T>
std::string LogList(std::string_view listLabel, std::string_view itemLabel, const SharedList<T>& list) {
    // The heading carries the item count, so an empty list still shows up, with 0.
    return fmt::format("({}: {})\n", listLabel, list.size()) + LogEach(itemLabel, list);
}

} // namespace

std::string RewardConfigBaseStation::GetLog() const {
    return fmt::format("(Level: {}) ", Level) + LogEach("Reward", Rewards);
}

std::string TutorialRewardConfig::GetLog() const {
    // The reward is dereferenced, so the entry must have one.
    return fmt::format("(PartId: {}) (StepId: {}) (Reward: {}) ", PartId, StepId, Reward->GetLog());
}

Shared<RewardConfigBaseStation> RewardConfig::GetBaseStationRewardConfig(int level) const {
    // The level must match exactly; there is no fallback to a lower level. If two entries share a
    // level, the first is used.
    return FirstWhere(BaseStationRewardConfigList, [&](const auto& config) { return config.Level == level; });
}

Shared<TutorialRewardConfig> RewardConfig::GetTutorialRewardConfig(TutorialPartId partId, int stepId) const {
    return FirstWhere(TutorialRewardConfigList,
                      [&](const auto& config) { return config.PartId == partId && config.StepId == stepId; });
}

std::string RewardConfig::GetLog() const {
    // The three configurations are dereferenced and must be present, whereas the two lists may be
    // empty.
    return fmt::format("(FactoryRewardConfig: {}) (TransporterRewardConfig: {}) (WorkerRewardConfig: {}) ",
                       FactoryRewardConfig->GetLog(), TransporterRewardConfig->GetLog(), WorkerRewardConfig->GetLog()) +
           LogList("BaseStationRewardConfigList", "BaseStationRewardConfig", BaseStationRewardConfigList) +
           LogList("TutorialRewardConfigList", "TutorialRewardConfigList", TutorialRewardConfigList);
}

Shared<RewardConfig> RewardConfigTitleData::GetRewardConfig(std::string_view sectorId) const {
    return FirstWhere(RewardConfigList, [&](const auto& config) { return config.SectorId == sectorId; });
}

std::string RewardConfigTitleData::GetLog() const {
    return LogList("RewardConfigList", "rewardConfig", RewardConfigList);
}

} // namespace vantrel
