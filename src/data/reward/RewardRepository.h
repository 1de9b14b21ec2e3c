#pragma once

#include "data/CommonRepository.h"
#include "data/ads/AdPlacementName.h"

namespace vantrel {

/// A placement whose reward is cooling down.
struct WatchAdForRewardData {
    vantrel::AdPlacementName AdPlacementName{};
    DateTime EndDate;

    void Fields(auto& json) { json.ByName("AdPlacementName", AdPlacementName)(FIELDS(EndDate)); }
};

struct RewardCollection : EntityCollection {
    SharedList<WatchAdForRewardData> WatchAdForRewardDataList;

    void Fields(auto& json) { json(FIELDS(WatchAdForRewardDataList)); }
};

extern template class ZRepository<RewardCollection>;

class RewardRepository final : public CommonRepository<RewardCollection> {
public:
    SharedList<WatchAdForRewardData>& GetWatchAdForRewardDataList() const;
    void SetWatchAdForRewardDataList(SharedList<WatchAdForRewardData> list);

    Shared<WatchAdForRewardData> GetWatchAdForRewardData(AdPlacementName placement) const;
    void AddWatchAdForRewardData(const Shared<WatchAdForRewardData>& data);
    /// These two go by the placement. Updating one that has no entry adds it.
    void UpdateWatchAdForRewardData(const Shared<WatchAdForRewardData>& data);
    void RemoveWatchAdForRewardData(const Shared<WatchAdForRewardData>& data);
};

} // namespace vantrel
