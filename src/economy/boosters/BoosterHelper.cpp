/*
 * Answers questions about the running boosters and builds booster records from backend data. The
 * totals and the slot search read the repository's active groups afresh at each call, so they keep
 * no state of their own. The Create functions turn backend or active data into shared records, and
 * those that need a multiplier as a number get it from ParseMultiplier, which throws on bad text.
 */
#include "economy/boosters/BoosterHelper.h"

#include "backend/BackendItems.h"
#include "data/RepositoryManager.h"
#include "data/booster/BoosterRepository.h"
#include "engine/core/Text.h"
#include "framework/util/ZTimeUtil.h"

#include <algorithm>
#include <limits>

namespace vantrel {

namespace {

constexpr int SLOT_COUNT = 2;

const SharedList<BoosterGroupDbo>& Groups() {
    return RepositoryManager::Instance().Booster->GetActiveBoosterGroupDboList();
}

// The field is a pointer to a member, so one loop serves both multipliers and times. No group of
// the type gives 0.
double Sum(BoosterType type, double BoosterGroupDbo::*field) {
    double sum = 0;
    for (const Shared<BoosterGroupDbo>& group : Groups())
        if (group->Type == type)
            sum += (*group).*field;
    return sum;
}

// Turns "no booster" into a factor that changes nothing: 0 becomes 1, and so does a negative sum,
// while 1.5 stays.
double PositiveOrOne(double sum) {
    return sum > std::numeric_limits<double>::denorm_min() ? sum : 1;
}

// Serves backend data and active boosters alike, as they share these field names. The end date is
// passed in because the backend's may be absent.
template <class Booster>
Shared<ExpiredBoosterDbo> Expire(const Booster& booster, std::int64_t endDate) {
    return Share(ExpiredBoosterDbo{.Category = booster.Category,
                                   .Type = booster.Type,
                                   .Multiplier = BoosterHelper::ParseMultiplier(booster.MultiplierValue),
                                   .MultiplierValue = booster.MultiplierValue,
                                   .EndDate = endDate,
                                   .EndDateUTC = booster.EndDateUTC,
                                   .TimeLeft = static_cast<double>(booster.TimeLeft) / 1000,
                                   .TotalDuration = booster.TotalDuration});
}

} // namespace

// Both parts are zero-based, and the fallback to 1 comes once, after the addition. A cash booster
// of 2 without a campaign thus gives 2 + 0 = 2; with a fallback for each part it would be 3.
double BoosterHelper::GetTotal_Multiplier() {
    return PositiveOrOne(GetTotal_Multiplier(BoosterType::Cash_Multiplier, true) +
                         GetTotal_Multiplier(BoosterType::Ad_Campaign, true));
}

double BoosterHelper::GetTotal_Multiplier(BoosterType boosterType, bool zeroBased) {
    const double sum = Sum(boosterType, &BoosterGroupDbo::MultiplierValue);
    return zeroBased ? sum : PositiveOrOne(sum);
}

double BoosterHelper::GetTotal_TimeLeft(BoosterType type) {
    return Sum(type, &BoosterGroupDbo::TimeLeft);
}

double BoosterHelper::GetTotal_TimeLeft(BoosterCategory category, BoosterType type) {
    double seconds = 0;
    // Works from each booster's end date, and not from the group's stored TimeLeft. The duration
    // is in milliseconds and SecondsLeft gets seconds, so 90000 goes in as 90.
    for (const Shared<BoosterGroupDbo>& group : Groups())
        for (const Shared<ActiveBoosterDbo>& booster : group->Boosters)
            if (group->Type == type && booster->Category == category)
                seconds +=
                    ZTimeUtil::SecondsLeft(static_cast<double>(booster->TotalDuration) / 1000, booster->EndDateUTC);
    return seconds;
}

bool BoosterHelper::HasBooster(BoosterCategory category, BoosterType type) {
    return std::ranges::any_of(Groups(),
                               [&](const auto& group) { return group->Type == type && group->GetBooster(category); });
}

int BoosterHelper::GetEmptySlotIndex(BoosterType type) {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (FirstWhere(Groups(), [&](const auto& group) { return group.SlotIndex == slot; }))
            continue;
        // A type that already runs keeps its slot, even if a lower one is free: with slot 0 empty
        // and the type in slot 1, the answer is 1.
        const auto sameType = FirstWhere(Groups(), [&](const auto& group) { return group.Type == type; });
        return sameType ? sameType->SlotIndex : slot;
    }
    return 0;
}

double BoosterHelper::ParseMultiplier(std::string_view text) {
    if (const std::optional<double> value = ParseDouble(text))
        return *value;
    throw Error(fmt::format("\"{}\" is not a booster's multiplier", text));
}

Shared<BoosterGroupDbo> BoosterHelper::CreateActiveBooster(const BoosterGroupData& data) {
    Shared<BoosterGroupDbo> group = Share<BoosterGroupDbo>();
    group->Type = data.Type;
    group->MultiplierValue = ParseMultiplier(data.MultiplierValue);
    group->SetRun(data);
    return group;
}

// A missing end date is recorded as 0.
Shared<ExpiredBoosterDbo> BoosterHelper::CreateExpiredBooster(const BoosterData& data) {
    return Expire(data, data.EndDate.value_or(0));
}

Shared<ExpiredBoosterDbo> BoosterHelper::CreateExpiredBooster(const ActiveBoosterDbo& booster) {
    return Expire(booster, booster.EndDate);
}

// An item without a count of remaining uses is taken to have none left.
Shared<BoosterInventory> BoosterHelper::CreateBoosterInventory(const ItemInstance& item,
                                                               const Shared<BoosterConfigDbo>& definition) {
    return Share(BoosterInventory{item.ItemId, item.RemainingUses.value_or(0), definition});
}

} // namespace vantrel
