#include "data/reward/RewardRepository.h"

namespace vantrel {

template class ZRepository<RewardCollection>;

SharedList<WatchAdForRewardData>& RewardRepository::GetWatchAdForRewardDataList() const {
    return DboCollection().WatchAdForRewardDataList;
}

void RewardRepository::SetWatchAdForRewardDataList(SharedList<WatchAdForRewardData> list) {
    GetWatchAdForRewardDataList() = std::move(list);
}

Shared<WatchAdForRewardData> RewardRepository::GetWatchAdForRewardData(AdPlacementName placement) const {
    return FirstWhere(GetWatchAdForRewardDataList(),
                      [&](const auto& data) { return data.AdPlacementName == placement; });
}

void RewardRepository::AddWatchAdForRewardData(const Shared<WatchAdForRewardData>& data) {
    GetWatchAdForRewardDataList().push_back(data);
}

void RewardRepository::UpdateWatchAdForRewardData(const Shared<WatchAdForRewardData>& data) {
    if (const Shared<WatchAdForRewardData> stored = GetWatchAdForRewardData(data->AdPlacementName))
        stored->EndDate = data->EndDate;
    else
        AddWatchAdForRewardData(data);
}

void RewardRepository::RemoveWatchAdForRewardData(const Shared<WatchAdForRewardData>& data) {
    std::erase(GetWatchAdForRewardDataList(), GetWatchAdForRewardData(data->AdPlacementName));
}

} // namespace vantrel
