/*
 * Keeps the running booster groups and the expired boosters in step with the backend, and starts
 * boosters without it. Both kinds of group report pass through one merge, which reads every
 * multiplier first, drops the groups that are over, updates or adds the others and then saves.
 * Taking in expired boosters or starting one locally changes the collection without saving it.
 * Groups are matched by type and multiplier text, and a new one gets its display slot just before
 * it joins the list.
 */
#include "data/booster/BoosterRepository.h"

#include "economy/boosters/BoosterHelper.h"
#include "framework/log/ZLog.h"
#include "services/analytics/AnalyticService.h"

namespace vantrel {

template class ZRepository<BoosterCollection>;

namespace {

/// Keeps of a document what its version is known to hold. Nothing of "1.0" has a place in the later ones.
Json BoosterCollectionConverter(const Json& document) {
    Json kept = Json::Object();
    const auto keep = [&](std::string_view key) {
        // A key that the document's version should have but lacks throws, so a damaged document is
        // not converted as if its lists were empty.
        if (!document.Find(key))
            throw JsonError(fmt::format("{} is missing", key));
        kept.Set(key, document[key]);
    };

    keep("Version");
    const std::string version = document["Version"].AsString();
    // Any other version, an unknown one as much as "1.0", comes out with its Version alone.
    if (version == "2.0" || version == "3.0") {
        keep("ActiveBoosterGroupList");
        keep("ExpiredBoosterList");
        keep("ExpiredOfflineBoosterList");
    }
    if (version == "3.0")
        keep("IsFreeExpired");
    return kept;
}

/// Whether a group is the one of that type and multiplier, by the multiplier's text as the backend writes it: a group
/// of 2 is "2", and not "2.0".
bool IsGroupOf(const BoosterGroupDbo& group, BoosterType type, std::string_view multiplier) {
    return group.Type == type && fmt::to_string(group.MultiplierValue) == multiplier;
}

// EndDate is left out because the game's own dates count from year 1 and the backend's from 1970,
// so equal boosters could differ in it.
bool IsSameBooster(const ExpiredBoosterDbo& a, const ExpiredBoosterDbo& b) {
    return a.Category == b.Category && a.MultiplierValue == b.MultiplierValue && a.Type == b.Type &&
           a.TotalDuration == b.TotalDuration;
}

} // namespace

BoosterRepository::BoosterRepository() : CommonRepository(JsonDataProvider(BoosterCollectionConverter)) {}

// This hands out the live list although the method is const: what a caller changes in it changes
// the stored collection.
SharedList<BoosterGroupDbo>& BoosterRepository::GetActiveBoosterGroupDboList() const {
    return DboCollection().ActiveBoosterGroupList;
}

SharedList<ExpiredBoosterDbo>& BoosterRepository::GetExpiredBoosterDboList() const {
    return DboCollection().ExpiredBoosterList;
}

SharedList<ExpiredBoosterDbo>& BoosterRepository::GetExpiredOfflineBoosterDboList() const {
    return DboCollection().ExpiredOfflineBoosterList;
}

Shared<BoosterGroupDbo> BoosterRepository::GetBoosterGroupDbo(BoosterCategory category) const {
    return FirstWhere(GetActiveBoosterGroupDboList(), [&](const auto& group) { return group.GetBooster(category); });
}

void BoosterRepository::SyncBoosterGroupData(const std::optional<std::vector<BoosterGroupData>>& serverData) {
    ZLog::Log("BoosterRepository: SyncBoosters.", ZLogName::Booster);
    // A missing report leaves the running groups as they are, since the merge returns at once. An
    // empty list is a real answer, and clears them.
    if (!serverData)
        ZLog::Log("BoosterRepository: SyncBoosters: Server Data is null!", ZLogName::Initializer);
    MergeBoosterGroupData(serverData, GroupReport::Replaces);
}

void BoosterRepository::UpdateBoosterGroupData(const std::optional<std::vector<BoosterGroupData>>& serverData) {
    MergeBoosterGroupData(serverData, GroupReport::GoesOn);
}

void BoosterRepository::MergeBoosterGroupData(const std::optional<std::vector<BoosterGroupData>>& serverData,
                                              GroupReport report) {
    if (!serverData)
        return;
    // An unreadable reply must throw before it has cost the player the boosters that run.
    for (const BoosterGroupData& group : *serverData)
        BoosterHelper::ParseMultiplier(group.MultiplierValue);

    // A group that ran before the answer has not started now.
    const SharedList<BoosterGroupDbo> running = GetActiveBoosterGroupDboList();
    // This asks the list copied above, because the live one may have lost the group by the time
    // the question is put. The answer only decides whether a start is reported to analytics.
    const auto ran = [&](const BoosterGroupData& group) {
        return std::ranges::any_of(running, [&](const Shared<BoosterGroupDbo>& known) {
            return IsGroupOf(*known, group.Type, group.MultiplierValue);
        });
    };
    const bool goesOn = report == GroupReport::GoesOn;
    // An ad campaign that ran while the backend was out of reach is handed over at the next start, and runs here
    // until then.
    std::erase_if(GetActiveBoosterGroupDboList(), [&](const Shared<BoosterGroupDbo>& group) {
        // With Replaces every group goes and is built again from the report. With GoesOn a group
        // goes only if it holds no ad campaign and the report does not name it.
        return !goesOn || (!group->AdCampaign() && std::ranges::none_of(*serverData, [&](const BoosterGroupData& told) {
            return IsGroupOf(*group, told.Type, told.MultiplierValue);
        }));
    });
    // A group that the game started itself has an EndDate counted from year 1, so it does not
    // equal the reported one and the group takes over the backend's times.
    for (const BoosterGroupData& group : *serverData) {
        // A group that ends when it did goes on counting here as it was.
        if (const Shared<BoosterGroupDbo> known = FindGroup(group.Type, group.MultiplierValue);
            goesOn && known && known->EndDate == group.EndDate.value_or(0) &&
            known->Boosters.size() == group.BoosterList.size())
            continue;
        // With Replaces, a group of 2 that was running has just been erased, so it is added again
        // with a newly chosen slot; having run before, it is not reported as started.
        CreateOrUpdateBoosterGroupDbo(group, !ran(group));
    }
    Save();
}

void BoosterRepository::SyncExpiredBoosterData(const std::optional<std::vector<BoosterData>>& serverData) {
    ZLog::Log("BoosterRepository: SyncExpiredBoosters.", ZLogName::Booster);
    if (!serverData) {
        ZLog::Log("BoosterRepository: SyncBoosters: Server Data is null!.", ZLogName::Booster);
        return;
    }

    // The new list is built aside, so a throw on the way leaves both stored lists untouched.
    SharedList<ExpiredBoosterDbo> expired;
    for (const BoosterData& booster : *serverData)
        expired.push_back(BoosterHelper::CreateExpiredBooster(booster));
    // Each booster seen here takes out at most one match: of two equal ones reported with one
    // seen, one is left to be counted. Without a match nothing is erased.
    for (const Shared<ExpiredBoosterDbo>& seen : GetExpiredOfflineBoosterDboList())
        std::erase(expired, FirstWhere(expired, [&](const auto& booster) { return IsSameBooster(booster, *seen); }));

    GetExpiredBoosterDboList() = std::move(expired);
    // The seen boosters have now been set off against a report; kept, they would also cancel equal
    // ones in the next.
    GetExpiredOfflineBoosterDboList().clear();
}

void BoosterRepository::CreateOrUpdateBoosterGroupDbo(const BoosterGroupData& boosterGroupData, bool isNew) {
    ZLog::Log("BoosterRepository: CreateOrUpdateBoosterGroup.", ZLogName::Booster);
    // A known group only takes the new times and boosters. It keeps its slot and no start is
    // reported, whatever isNew says.
    if (const Shared<BoosterGroupDbo> group = FindGroup(boosterGroupData.Type, boosterGroupData.MultiplierValue)) {
        group->SetRun(boosterGroupData);
        return;
    }
    AddGroup(BoosterHelper::CreateActiveBooster(boosterGroupData));
    if (isNew)
        Analytics().Firebase->BoosterStarted(
            {.Id = fmt::format("{}x{}", boosterGroupData.Type, boosterGroupData.MultiplierValue)});
}

void BoosterRepository::CreateOrUpdateBoosterGroupDbo(const BoosterConfigDbo& boosterConfig) {
    ZLog::Log("BoosterRepository: CreateOrUpdateBoosterGroup.", ZLogName::Booster);
    Shared<BoosterGroupDbo> group = FindGroup(boosterConfig.Type, boosterConfig.MultiplierValue);
    if (!group) {
        group = Share<BoosterGroupDbo>();
        group->Type = boosterConfig.Type;
        // The multiplier is parsed before the group is listed, so an unreadable one that throws
        // leaves no half-made group behind.
        group->MultiplierValue = BoosterHelper::ParseMultiplier(boosterConfig.MultiplierValue);
        // The list shares this object, so the times and the booster set below reach the listed
        // group.
        AddGroup(group);
    }

    const TimeSpan duration = TimeSpan::FromMinutes(boosterConfig.Duration);
    group->EndDateUTC = DateTime::UtcNow() + duration;
    group->EndDate = group->EndDateUTC.Ticks / TimeSpan::TICKS_PER_MILLISECOND;
    group->TimeLeft += boosterConfig.DurationSeconds();
    group->TotalDuration += boosterConfig.DurationSeconds();
    group->TimeLeftMilliseconds += boosterConfig.DurationSeconds() * 1000;

    // The single booster counts in milliseconds and its group in seconds: 10 minutes are 600000
    // here and 600 in TotalDuration.
    const std::int64_t milliseconds = duration.Ticks / TimeSpan::TICKS_PER_MILLISECOND;
    group->Boosters.push_back(Share(ActiveBoosterDbo{.Category = boosterConfig.Category,
                                                     .Type = boosterConfig.Type,
                                                     .MultiplierValue = boosterConfig.MultiplierValue,
                                                     .EndDate = group->EndDate,
                                                     .EndDateUTC = group->EndDateUTC,
                                                     .TimeLeft = milliseconds,
                                                     .TotalDuration = milliseconds}));
}

// The user's collection itself is changed and returned, with its running and expired boosters
// intact. IsFreeGranted reads the flag cleared here, so after an update the free booster counts as
// not granted.
auto BoosterRepository::OnUpdateData(const Collection& local, const Collection& user) -> Collection {
    user->Version = local->Version;
    user->IsFreeExpired = false;
    return user;
}

Shared<BoosterGroupDbo> BoosterRepository::FindGroup(BoosterType type, std::string_view multiplier) const {
    return FirstWhere(GetActiveBoosterGroupDboList(),
                      [&](const BoosterGroupDbo& group) { return IsGroupOf(group, type, multiplier); });
}

void BoosterRepository::AddGroup(const Shared<BoosterGroupDbo>& group) {
    // The slot is chosen before the group is listed, so its default SlotIndex of 0 is not in the
    // list during the search.
    group->SlotIndex = BoosterHelper::GetEmptySlotIndex(group->Type);
    GetActiveBoosterGroupDboList().push_back(group);
}

} // namespace vantrel
