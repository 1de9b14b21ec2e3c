/*
 * Builds, stores and updates the records of tap events. Create picks the record type from the
 * event's Id, and that type's Fields then decides what is read and written. OnUpdateData lays the
 * player's saved records over the local list.
 */
#include "data/player/ClickRepository.h"

#include "data/EntryPairs.h"

namespace vantrel {

template class ZRepository<ClickCollection>;

Shared<ClickDbo> ClickDbo::Create(const Json& json) {
    const std::string id = json["Id"].AsString();
    if (id == ClickId::WorldClick)
        return Share<WorldClickDbo>();
    if (id == ClickId::WorkerMalfunction)
        return Share<WorkerMalfunctionDbo>();
    return Share<ClickDbo>();
}

void WorldClickDbo::Fields(JsonFields& json) {
    ClickDbo::Fields(json);
    json.ByName("State", State)(FIELDS(DidInitialEventHappen, NextEventTime, ActiveEventFinishTime));
}

// State, TapCount and the position are not listed, so they are not stored and a newly read record
// starts with their defaults.
void WorkerMalfunctionDbo::Fields(JsonFields& json) {
    ClickDbo::Fields(json);
    json(FIELDS(DidInitialMalfunctionHappen, MalfunctionCount));
}

auto ClickRepository::OnUpdateData(const Collection& local, const Collection& user) -> Collection {
    // The local list decides which events exist: a saved event missing from it is dropped, and a
    // local one without a save stays as it is.
    Collection updated = Share(*local);
    for (Shared<ClickDbo>& click : updated->ClickDboList)
        if (const Shared<ClickDbo> saved = FindById(user->ClickDboList, click->Id))
            click = saved;
    return updated;
}

void ClickRepository::OnMergeData(const Collection& local, const Collection& user) {
    RequireEntries(local->ClickDboList, user->ClickDboList);
}

} // namespace vantrel
