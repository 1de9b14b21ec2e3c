#pragma once

#include "data/CommonRepository.h"
#include "data/ads/AdPlacementName.h"
#include "data/reward/RewardDbo.h"

namespace vantrel {

/// A placement whose reward is cooling down.
struct WatchAdForRewardData {
    vantrel::AdPlacementName AdPlacementName{};
    DateTime EndDate;

    void Fields(auto& json) { json.ByName("AdPlacementName", AdPlacementName)(FIELDS(EndDate)); }
};

/// Gems for levels that the device has shown and the backend has not yet confirmed. The backend pays every level up to
/// the fraction that a report names, so reporting it again pays only what is still owed.
struct UnpaidLevelReward {
    std::string SectorId;
    std::string Source; ///< A `RewardSource` by name.
    int TotalLevelFraction = 0;
    int Gems = 0;

    void Fields(auto& json) { json(FIELDS(SectorId, Source, TotalLevelFraction, Gems)); }
};

struct RewardCollection : EntityCollection {
    SharedList<WatchAdForRewardData> WatchAdForRewardDataList;
    /// Absent in older saves, and when none is unpaid.
    std::optional<SharedList<UnpaidLevelReward>> UnpaidLevelRewardList;
    /// The past progress that the backend has paid and whose popup has yet to give it, one entry a kind, cash in
    /// seconds of earnings. Absent in older saves, and when none waits.
    std::optional<SharedList<RewardDbo>> PastProgressRewardList;

    void Fields(auto& json) { json(FIELDS(WatchAdForRewardDataList, UnpaidLevelRewardList, PastProgressRewardList)); }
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

    /// What has been shown for the levels of one source, up to that fraction, and waits for the backend.
    void AddUnpaidLevelReward(const std::string& sectorId, const std::string& source, int totalLevelFraction, int gems);
    /// The backend has paid that source's levels up to the fraction. Returns the gems of those that waited.
    int SettleLevelRewards(const std::string& sectorId, const std::string& source, int totalLevelFraction);
    SharedList<UnpaidLevelReward> UnpaidLevelRewards() const;
    int UnpaidLevelGems() const;
    /// Those of one source, up to that fraction.
    int UnpaidLevelGems(const std::string& sectorId, const std::string& source, int totalLevelFraction) const;

    SharedList<RewardDbo> PastProgressRewards() const;
    /// None clears them.
    void SetPastProgressRewards(SharedList<RewardDbo> rewards);
    /// The gems among them, which the backend counts already.
    int PastProgressGems() const;
};

} // namespace vantrel
