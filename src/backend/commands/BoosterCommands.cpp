/*
 * Turns booster replies into usable end dates and passes them on to the booster repository and to
 * PlayFabDataStore. The ConvertDates overloads work from the outside in: from an optional list to
 * its groups, and from a group to its boosters. On the way, running groups teach the game clock
 * the backend's time. Conversion comes first in the handlers that also store, because the stored
 * boosters would otherwise lack EndDateUTC.
 */
#include "backend/commands/BoosterCommands.h"

#include "backend/PlayFabDataStore.h"
#include "data/RepositoryManager.h"
#include "data/booster/BoosterRepository.h"
#include "framework/util/ZTimeUtil.h"

namespace vantrel {
namespace {

// The shared base of groups and boosters. A run without an EndDate is treated as ending at Unix
// time 0.
void ConvertDates(BoosterRunData& run) {
    run.EndDateUTC = ZTimeUtil::FromUnixTime(run.EndDate.value_or(0));
}

void ConvertDates(BoosterGroupData& group) {
    // The cast selects the overload for the base part; without it the call would pick this same
    // function again and recurse without end.
    ConvertDates(static_cast<BoosterRunData&>(group));
    // A running group's time left is by the backend's clock; an expired booster's tells how long it ran.
    LearnBackendClock(group.EndDateUTC, static_cast<double>(group.TimeLeft) / 1000);
    for (BoosterData& booster : group.BoosterList)
        ConvertDates(booster);
}

template <class T>
void ConvertDates(std::optional<std::vector<T>>& list) {
    // An absent list stays absent and is no error.
    if (list)
        for (T& run : *list)
            ConvertDates(run);
}

template <class T>
std::optional<SharedList<T>> ShareAll(const std::optional<std::vector<T>>& list) {
    // Absence is kept apart from emptiness: no list gives no list, while an empty one gives an
    // empty list.
    if (!list)
        return {};
    SharedList<T> shared;
    for (const T& item : *list)
        shared.push_back(Share(item));
    return shared;
}

} // namespace

PFCommand_GetBoosters::PFCommand_GetBoosters() : PFCommandRequest(PFCommandFunctionNames::GetBoosters) {}

// Feeds the repository while the reply is being read, whereas OnUpdateData below fills the data
// store's lists of active and expired boosters.
void PFCommand_GetBoosters::OnDeSerializeResponse() {
    const Reply& data = ResponseData();
    if (!data)
        return;
    ConvertDates(data->ActiveBoosterGroupList);
    Repositories().Booster->SyncBoosterGroupData(data->ActiveBoosterGroupList);
    ConvertDates(data->ExpiredBoosterList);
    Repositories().Booster->SyncExpiredBoosterData(data->ExpiredBoosterList);
    PlayFabDataStore::Instance().InventoryBoosters = data->InventoryBoosterList;
}

void PFCommand_GetBoosters::OnUpdateData(const Reply& data) {
    if (!data)
        return;
    // EndDateUTC is derived from EndDate, which stays unchanged, so converting the same reply a
    // second time gives the same dates.
    ConvertDates(data->ActiveBoosterGroupList);
    ConvertDates(data->ExpiredBoosterList);
    PlayFabDataStore& store = PlayFabDataStore::Instance();
    store.ActiveBoosters = ShareAll(data->ActiveBoosterGroupList);
    store.ExpiredBoosters = ShareAll(data->ExpiredBoosterList);
    store.InventoryBoosters = data->InventoryBoosterList;
}

PFCommand_GetBoostersConfig::PFCommand_GetBoostersConfig()
    : PFCommandApplied(PFCommandFunctionNames::GetBoostersConfig, DATA_OPTIONAL) {}

// Takes the three parts as they come: one that the reply leaves out replaces the stored one with
// nothing.
void PFCommand_GetBoostersConfig::Apply(Data& data) {
    PlayFabDataStore& store = PlayFabDataStore::Instance();
    store.BoosterConfigs = data.BoosterConfigList;
    store.FreeBoosterConfig = data.FreeBoosterConfig;
    store.FreeBoosterPopupConfig = data.FreeBoosterPopupConfig;
}

PFCommand_UseBooster::PFCommand_UseBooster() : PFCommandApplied(PFCommandFunctionNames::UseBooster, DATA_OPTIONAL) {}

void PFCommand_UseBooster::Apply(Data& data) {
    // The groups are converted before the IsUsed check, since a reply that used no booster can
    // still list running ones.
    ConvertDates(data.ActiveBoosterGroupList);
    if (!data.IsUsed)
        return;
    if (data.UsedBooster)
        ConvertDates(*data.UsedBooster);
    else
        Console::Log("------------usedBooster is NULL");
}

PFCommand_UseAdCampaignBoosterWithDuration::PFCommand_UseAdCampaignBoosterWithDuration()
    : PFCommandApplied(PFCommandFunctionNames::UseAdCampaignBoosterWithDuration, DATA_OPTIONAL) {}

void PFCommand_UseAdCampaignBoosterWithDuration::Apply(Data& data) {
    ConvertDates(data.ActiveBoosterGroupList);
}

PFCommand_HasBoosterFinished::PFCommand_HasBoosterFinished()
    : PFCommandApplied(PFCommandFunctionNames::HasBoosterFinished, DATA_OPTIONAL) {}

void PFCommand_HasBoosterFinished::Apply(Data& data) {
    ConvertDates(data.ActiveBoosterGroupList);
    // The booster is optional in the reply, so it is converted only when it is there.
    if (data.Booster)
        ConvertDates(*data.Booster);
}

PFCommand_GiveFreeBoosterReward::PFCommand_GiveFreeBoosterReward()
    : PFCommandApplied(PFCommandFunctionNames::GiveFreeBoosterReward, DATA_OPTIONAL) {}

void PFCommand_GiveFreeBoosterReward::Apply(Data& data) {
    PlayFabDataStore::Instance().InventoryBoosters = data.InventoryBoosterList;
}

} // namespace vantrel
