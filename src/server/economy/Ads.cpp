// Rewarded videos: the daily counts, paying gems instead of watching, the streak, and the store's free gift.

#include "server/economy/Ads.h"

#include "server/Features.h"
#include "server/config/Lookup.h"
#include "server/core/Allowances.h"
#include "server/economy/Gems.h"
#include "server/economy/Inventory.h"

namespace vantrel::server {
namespace {

constexpr const char* CAMPAIGN_PLACEMENT = "AD_CAMPAIGN_X2_CASH";
constexpr const char* GIFT_PLACEMENT = "STORE_FREE_SECTORCASH_AD";

constexpr std::string_view STREAK_DAY = "streak paid on day";
constexpr std::string_view GIFT_RESTOCK = "free gift restocks at";

std::int64_t DailyLimit(const Call& call, std::string_view placement) {
    const auto limit = call.Config.AdLimits.find(std::string(placement));
    return limit != call.Config.AdLimits.end() ? limit->second : 0;
}

/// The device counts and we keep the larger count, so a lost report is made good by the next. No day counts more
/// videos than the placement's limit.
void RaiseCount(const Call& call, std::string_view placement, std::int64_t count) {
    count = std::min(count, DailyLimit(call, placement));
    if (count > AdCountToday(call, placement))
        call.Db.Run("REPLACE INTO ad_counts VALUES (?, ?, ?, ?)", call.Player, placement, UtcDay(call.Now), count);
}

Json Counts(const Call& call) {
    Json placements = Json::array();
    for (const auto& [placement, price] : call.Config.AdClaimPrices)
        placements.push_back({{"PlacementName", placement}, {"AdCount", AdCountToday(call, placement)}});
    // The game keeps asking for a reset until this time lies on the current day.
    return {{"LastSuccessWatchTime", call.Now}, {"AdPlacementList", std::move(placements)}};
}

Json GetAdPlacementData(Call& call) {
    const bool countedToday = UtcDay(call.Args.Time("LastSuccessWatchTime")) == UtcDay(call.Now);
    for (const Payload& entry : call.Args.Objects("AdPlacementList")) {
        const std::string& placement = Named(call.Config.AdClaimPrices, entry, "PlacementName").first;
        const std::int64_t count = entry.Int("Counter");
        if (countedToday)
            RaiseCount(call, placement, count);
    }
    return Counts(call);
}

Json IncreaseAdCount(Call& call) {
    RaiseCount(call, Named(call.Config.AdClaimPrices, call.Args, "PlacementName").first, call.Args.Int("AdCount"));
    return Counts(call);
}

Json ClaimAdWithGems(Call& call) {
    const auto& [placement, price] = Named(call.Config.AdClaimPrices, call.Args, "AdPlacement");
    Require(price > 0, "This placement's reward is not sold for gems");
    const bool paid = SpendGems(call, price, placement);
    return {{"TotalHCAmount", Gems(call)}, {"IsSuccess", paid}};
}

Json GiveStreakReward(Call& call) {
    Require(call.Args.Text("AdPlacementName") == CAMPAIGN_PLACEMENT, "This placement has no streak");
    // The game asks for the reward before it reports the video that completed the streak.
    const bool due = AdCountToday(call, CAMPAIGN_PLACEMENT) + 1 >= call.Config.StreakLength &&
                     call.Mark(STREAK_DAY) != UtcDay(call.Now);
    const Reward& reward = call.Config.StreakReward;
    if (due) {
        call.SetMark(STREAK_DAY, UtcDay(call.Now));
        AddGems(call, reward.Gems(), "ad streak");
    }
    return {{"Reward",
             {{"RewardType", reward.Type}, {"RewardSubType", reward.SubType}, {"Amount", due ? reward.Amount : 0}}},
            {"TotalHCAmount", Gems(call)}};
}

Json GiftCooldown(const Call& call) {
    return {{"AdPlacementName", GIFT_PLACEMENT}, {"EndTime", call.Mark(GIFT_RESTOCK)}};
}

bool IsGiftRestocked(const Call& call) {
    return call.Now >= call.Mark(GIFT_RESTOCK);
}

void CheckGiftPlacement(const Call& call) {
    Require(call.Args.Text("AdPlacementName") == GIFT_PLACEMENT, "This placement has no gift");
}

Json GiveGift(Call& call) {
    CheckGiftPlacement(call);
    const bool given = call.Config.FreeGiftActive && IsGiftRestocked(call);
    if (given)
        call.SetMark(GIFT_RESTOCK, call.Now + call.Config.FreeGiftCooldown);
    return {{"AdReward", GiftCooldown(call)}, {"IsRewardGiven", given}, {"IsSuccess", given}};
}

Json CheckGiftRestock(Call& call) {
    CheckGiftPlacement(call);
    return {{"AdReward", GiftCooldown(call)}, {"IsRewardRestocked", IsGiftRestocked(call)}};
}

Json ListGiftCooldowns(Call& call) {
    return {{"AdRewardList", IsGiftRestocked(call) ? Json::array() : Json::array({GiftCooldown(call)})}};
}

} // namespace

// A count from an earlier day reads as 0, which is all the daily reset there is.
std::int64_t AdCountToday(const Call& call, std::string_view placement) {
    return std::min(call.Db.Int("SELECT count FROM ad_counts WHERE player = ? AND placement = ? AND day = ?",
                                call.Player, placement, UtcDay(call.Now)),
                    DailyLimit(call, placement));
}

bool TakeAdRewards(const Call& call, std::string_view placement, std::int64_t count) {
    if (IsAdFreeForGood(call))
        return true;
    const std::string taken = std::string(placement) + " rewards taken";
    const std::string day = taken + " on day";
    const std::int64_t before = call.Mark(day) == UtcDay(call.Now) ? call.Mark(taken) : 0;
    if (before + count > AdCountToday(call, placement) + 1)
        return false;
    call.SetMark(day, UtcDay(call.Now));
    call.SetMark(taken, before + count);
    return true;
}

void AddAdCalls(Routes& routes) {
    routes.insert({
        {"request_GetAdPlacementData", {CallKind::Repeatable, GetAdPlacementData}},
        // `Once`, so that a copy that arrives after midnight does not count for the new day.
        {"request_IncreaseAdCount", {CallKind::Once, IncreaseAdCount}},
        {"request_ClaimAdWithHC", {.Kind = CallKind::Once, .Handler = ClaimAdWithGems, .Allowance = &LASTING_ROWS}},
        {"request_WatchAdStreakReward_Give", {CallKind::Once, GiveStreakReward}},
        {"request_WatchAdForReward_Give", {CallKind::Once, GiveGift}},
        {"request_IsWatchAdForRewardRestocked", {CallKind::Repeatable, CheckGiftRestock}},
        {"request_GetActiveWatchAdForRewardList", {CallKind::Repeatable, ListGiftCooldowns}},
    });
}

} // namespace vantrel::server
