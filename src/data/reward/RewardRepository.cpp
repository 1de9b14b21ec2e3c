/*
 * Keeps three kinds of reward state: ad placements that are cooling down, level gems that the
 * backend has not confirmed, and past progress still to be given. Level gems are gathered by
 * sector and source in AddUnpaidLevelReward and leave through SettleLevelRewards once the backend
 * has paid. The two optional lists are made absent again when they become empty. The methods here
 * change the collection in memory and do not save it.
 */
#include "data/reward/RewardRepository.h"

namespace vantrel {

template class ZRepository<RewardCollection>;

// Returns the stored list itself, though the method is const; the setter and the add and remove
// methods write through this reference.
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
    // Copies only the end date into an existing entry, so holders of that entry see the change.
    // Without one, the passed object itself is stored.
    if (const Shared<WatchAdForRewardData> stored = GetWatchAdForRewardData(data->AdPlacementName))
        stored->EndDate = data->EndDate;
    else
        AddWatchAdForRewardData(data);
}

void RewardRepository::RemoveWatchAdForRewardData(const Shared<WatchAdForRewardData>& data) {
    // Erases the stored entry found by placement, so the argument may be a different object with
    // the same placement.
    std::erase(GetWatchAdForRewardDataList(), GetWatchAdForRewardData(data->AdPlacementName));
}

void RewardRepository::AddUnpaidLevelReward(const std::string& sectorId, const std::string& source,
                                            int totalLevelFraction, int gems) {
    auto& unpaid = DboCollection().UnpaidLevelRewardList;
    if (!unpaid)
        unpaid.emplace();
    const auto isSame = [&](const UnpaidLevelReward& reward) {
        return reward.SectorId == sectorId && reward.Source == source;
    };
    // One a source: a later report names all the levels of the earlier.
    if (const Shared<UnpaidLevelReward> earlier = FirstWhere(*unpaid, isSame)) {
        // The fraction is a running total and takes the maximum, while gems are new amounts and
        // add up: 30 with 5 gems, then 40 with 3, gives 40 with 8. The maximum keeps a late, lower
        // report from moving the fraction back.
        earlier->TotalLevelFraction = std::max(earlier->TotalLevelFraction, totalLevelFraction);
        earlier->Gems += gems;
        return;
    }
    unpaid->push_back(Share(UnpaidLevelReward{sectorId, source, totalLevelFraction, gems}));
}

int RewardRepository::SettleLevelRewards(const std::string& sectorId, const std::string& source,
                                         int totalLevelFraction) {
    auto& unpaid = DboCollection().UnpaidLevelRewardList;
    if (!unpaid)
        return 0;
    int gems = 0;
    // An entry is settled whole or not at all. With 8 gems waiting up to 40, a payment up to 35
    // removes nothing and returns 0, and one up to 40 removes the entry and returns 8. Repeating
    // that returns 0, so the gems are not counted twice.
    std::erase_if(*unpaid, [&](const Shared<UnpaidLevelReward>& reward) {
        const bool isPaid = reward->SectorId == sectorId && reward->Source == source &&
                            reward->TotalLevelFraction <= totalLevelFraction;
        if (isPaid)
            gems += reward->Gems;
        return isPaid;
    });
    // Restores the absent state that stands for nothing unpaid.
    if (unpaid->empty())
        unpaid.reset();
    return gems;
}

SharedList<UnpaidLevelReward> RewardRepository::UnpaidLevelRewards() const {
    // An absent list reads as an empty one, so callers need no check.
    return DboCollection().UnpaidLevelRewardList.value_or(SharedList<UnpaidLevelReward>{});
}

int RewardRepository::UnpaidLevelGems() const {
    int gems = 0;
    for (const Shared<UnpaidLevelReward>& reward : UnpaidLevelRewards())
        gems += reward->Gems;
    return gems;
}

int RewardRepository::UnpaidLevelGems(const std::string& sectorId, const std::string& source,
                                      int totalLevelFraction) const {
    int gems = 0;
    // Uses the same test as SettleLevelRewards but removes nothing, so it tells beforehand what
    // settling would return. Keep the two conditions alike.
    for (const Shared<UnpaidLevelReward>& reward : UnpaidLevelRewards())
        if (reward->SectorId == sectorId && reward->Source == source &&
            reward->TotalLevelFraction <= totalLevelFraction)
            gems += reward->Gems;
    return gems;
}

SharedList<RewardDbo> RewardRepository::PastProgressRewards() const {
    return DboCollection().PastProgressRewardList.value_or(SharedList<RewardDbo>{});
}

void RewardRepository::SetPastProgressRewards(SharedList<RewardDbo> rewards) {
    auto& stored = DboCollection().PastProgressRewardList;
    if (rewards.empty())
        stored.reset();
    else
        stored = std::move(rewards);
}

int RewardRepository::PastProgressGems() const {
    // Each amount is cut to a whole number before adding, so two entries of 2.5 gems count as 4.
    return GemsAmong(PastProgressRewards());
}

} // namespace vantrel
