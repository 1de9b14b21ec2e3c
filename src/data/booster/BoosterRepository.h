#pragma once

#include "data/CommonRepository.h"
#include "data/booster/BoosterDbo.h"

namespace vantrel {

struct BoosterCollection : EntityCollection {
    /// At most one for each type and multiplier.
    SharedList<BoosterGroupDbo> ActiveBoosterGroupList;
    /// Ran out on the backend; the offline earnings count them and then clear the list.
    SharedList<ExpiredBoosterDbo> ExpiredBoosterList;
    /// Ran out in the game while the backend could not be reached, and so are counted already.
    SharedList<ExpiredBoosterDbo> ExpiredOfflineBoosterList;
    bool IsFreeExpired = false;

    void Fields(auto& json) {
        json(FIELDS(ActiveBoosterGroupList, ExpiredBoosterList, ExpiredOfflineBoosterList, IsFreeExpired));
    }
};

extern template class ZRepository<BoosterCollection>;

/// How a report of the running groups is taken in: in place of all of them, or while the game runs, where the groups
/// that go on keep their slots and count on as they were.
enum class GroupReport { Replaces, GoesOn };

/// The boosters as the backend last reported them, and those that the game has started without it.
class BoosterRepository final : public CommonRepository<BoosterCollection> {
public:
    BoosterRepository();

    SharedList<BoosterGroupDbo>& GetActiveBoosterGroupDboList() const;
    SharedList<ExpiredBoosterDbo>& GetExpiredBoosterDboList() const;
    SharedList<ExpiredBoosterDbo>& GetExpiredOfflineBoosterDboList() const;
    /// The first group that holds a booster of that category.
    Shared<BoosterGroupDbo> GetBoosterGroupDbo(BoosterCategory category) const;

    bool IsFreeGranted() const { return DboCollection().IsFreeExpired; }
    void SetIsFreeGranted(bool isGranted) { DboCollection().IsFreeExpired = isGranted; }

    /// Replaces the running groups, and saves.
    void SyncBoosterGroupData(const std::optional<std::vector<BoosterGroupData>>& serverData);
    /// The same while the game runs: the groups that go on keep their slots, and only new ones count as started.
    void UpdateBoosterGroupData(const std::optional<std::vector<BoosterGroupData>>& serverData);
    /// Replaces the expired boosters, leaving out those that the game saw run out itself.
    void SyncExpiredBoosterData(const std::optional<std::vector<BoosterData>>& serverData);

    /// A group that is new here counts as started, unless `isNew` says that it ran before.
    void CreateOrUpdateBoosterGroupDbo(const BoosterGroupData& boosterGroupData, bool isNew = true);
    /// Starts a booster without the backend.
    void CreateOrUpdateBoosterGroupDbo(const BoosterConfigDbo& boosterConfig);

private:
    Collection OnUpdateData(const Collection& local, const Collection& user) override;

    /// The one merge of a report of the running groups, which saves.
    void MergeBoosterGroupData(const std::optional<std::vector<BoosterGroupData>>& serverData, GroupReport report);
    Shared<BoosterGroupDbo> FindGroup(BoosterType type, std::string_view multiplier) const;
    void AddGroup(const Shared<BoosterGroupDbo>& group);
};

} // namespace vantrel
