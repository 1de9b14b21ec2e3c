// Boosters of one type and multiplier form a group. A group multiplies once however many boosters it holds, so they
// take turns: a bought x2 and the ad campaign's x2 run one after the other, and neither is wasted.

#include "server/Features.h"
#include "server/config/Lookup.h"
#include "server/economy/Ads.h"
#include "server/economy/Inventory.h"
#include "server/progress/MiniGames.h"

namespace vantrel::server {
namespace {

constexpr std::int64_t MAX_USE_COUNT = 1000;
constexpr const char* AD_CAMPAIGN = "AdCampaign";
constexpr const char* CAMPAIGN_PLACEMENT = "AD_CAMPAIGN_X2_CASH";

/// One booster's turn in its group. It is kept after its end, until the device has been told of that.
struct Turn {
    std::int64_t Id;
    std::string Category;
    std::string Type;
    std::string Multiplier;
    Millis Starts;
    Millis Ends;

    bool InGroupOf(const BoosterConfig& booster) const {
        return Type == booster.Type && Multiplier == booster.Multiplier;
    }
    bool Is(const BoosterConfig& booster) const { return InGroupOf(booster) && Category == booster.Category; }
};

/// Earliest end first.
std::vector<Turn> Turns(const Call& call) {
    std::vector<Turn> turns;
    for (const Row& row :
         call.Db.All("SELECT id, category, type, multiplier, starts, ends FROM boosters WHERE player = ? ORDER BY ends",
                     call.Player))
        turns.push_back({row.Int(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4), row.Int(5)});
    return turns;
}

std::vector<Turn> RunningTurns(const Call& call) {
    std::vector<Turn> turns = Turns(call);
    std::erase_if(turns, [&](const Turn& turn) { return turn.Ends <= call.Now; });
    return turns;
}

void Forget(const Call& call, const Turn& turn) {
    call.Db.Run("DELETE FROM boosters WHERE id = ?", turn.Id);
}

Json Describe(const Turn& turn, Millis timeLeft) {
    return {{"Category", turn.Category}, {"Type", turn.Type},    {"MultiplierValue", turn.Multiplier},
            {"EndDate", turn.Ends},      {"TimeLeft", timeLeft}, {"TotalDuration", turn.Ends - turn.Starts}};
}

Json ActiveGroups(const Call& call) {
    std::map<std::pair<std::string, std::string>, std::vector<Turn>> groups;
    for (const Turn& turn : RunningTurns(call))
        groups[{turn.Type, turn.Multiplier}].push_back(turn);

    Json list = Json::array();
    for (const auto& [key, turns] : groups) {
        Json boosters = Json::array();
        for (const Turn& turn : turns)
            boosters.push_back(Describe(turn, turn.Ends - call.Now));
        const Turn& last = turns.back();
        list.push_back({{"Type", last.Type},
                        {"MultiplierValue", last.Multiplier},
                        {"EndDate", last.Ends},
                        {"TimeLeft", last.Ends - call.Now},
                        {"TotalDuration", last.Ends - std::min(turns.front().Starts, call.Now)},
                        {"BoosterList", std::move(boosters)}});
    }
    return list;
}

/// Lengthens the booster's turn and puts off the turns after it, or gives it a turn at the end of its group.
Turn Extend(const Call& call, const BoosterConfig& booster, Millis duration) {
    std::optional<Turn> extended;
    Millis groupEnd = call.Now;
    for (Turn& turn : RunningTurns(call)) {
        if (!turn.InGroupOf(booster))
            continue;
        groupEnd = turn.Ends;
        if (!extended && !turn.Is(booster))
            continue;
        turn.Ends += duration;
        if (extended)
            turn.Starts += duration;
        else
            extended = turn;
        call.Db.Run("UPDATE boosters SET starts = ?, ends = ? WHERE id = ?", turn.Starts, turn.Ends, turn.Id);
    }
    if (extended)
        return *extended;

    const std::int64_t id =
        call.Db.Int("INSERT INTO boosters VALUES (NULL, ?, ?, ?, ?, ?, ?) RETURNING id", call.Player, booster.Category,
                    booster.Type, booster.Multiplier, groupEnd, groupEnd + duration);
    return {id, booster.Category, booster.Type, booster.Multiplier, groupEnd, groupEnd + duration};
}

const BoosterConfig& FindBooster(const Call& call, const auto& matches) {
    for (const auto& [id, booster] : call.Config.Boosters)
        if (matches(booster))
            return booster;
    throw CallError(ErrorCode::InvalidParams, "There is no such booster");
}

Json GetBoosters(Call& call) {
    CheckCatalogVersion(call.Args);
    const Millis lastOnline = call.Args.Has("LastOnlineTime") ? call.Args.Time("LastOnlineTime") : call.Now;
    Json expired = Json::array();
    for (const Turn& turn : Turns(call)) {
        if (turn.Ends > call.Now)
            break;
        // Here `TimeLeft` is how long it ran while the player was away, which the offline earnings pay for.
        expired.push_back(Describe(turn, TimeLeft(turn.Ends, std::max(turn.Starts, lastOnline))));
        Forget(call, turn);
    }
    return {{"InventoryBoosterList", BoosterInventory(call)},
            {"ActiveBoosterGroupList", ActiveGroups(call)},
            {"ExpiredBoosterList", std::move(expired)}};
}

/// How many of a batch's uses are new, and whether the claws that we saw used could have won them: a batch holds
/// the claw machine's boost prizes. The device asks until it hears back, and its batch may grow meanwhile.
std::optional<std::int64_t> ClaimBatch(const Call& call, const std::string& batchId, std::int64_t count) {
    const std::string mark = "booster batch " + batchId;
    const std::int64_t before = call.Mark(mark);
    const std::int64_t added = std::max<std::int64_t>(count - before, 0);
    if (added > 0 && !TakeClawPrizes(call, added))
        return std::nullopt;
    call.SetMark(mark, std::max(count, before));
    return added;
}

/// Whether the videos that we counted today pay for `count` uses of the ad campaign. The tutorial gives one more,
/// without a video.
bool TakeCampaignVideos(Call& call, std::int64_t count) {
    return TakeAdRewards(call, CAMPAIGN_PLACEMENT, count) ||
           (count == 1 && call.ClaimOnce("ad campaign given in the tutorial"));
}

Json UseBooster(Call& call) {
    CheckCatalogVersion(call.Args);
    // Not a structured binding, on which clang-tidy 16's check of optional values crashes in this function.
    const auto& named = Named(call.Config.Boosters, call.Args, "BoosterId");
    const std::string& id = named.first;
    const auto& booster = named.second;
    std::optional<std::int64_t> count = call.Args.Int("UseCount", 1, MAX_USE_COUNT);
    if (call.Args.Has("BatchId")) {
        Require(booster.Category == AD_CAMPAIGN, "Only the ad campaign is used in batches");
        count = ClaimBatch(call, call.Args.Text("BatchId"), *count);
    } else if (booster.Category == AD_CAMPAIGN && !TakeCampaignVideos(call, *count)) {
        count.reset();
    }

    Json used;
    if (count == 0) {
        for (const Turn& turn : RunningTurns(call))
            if (turn.Is(booster))
                used = Describe(turn, turn.Ends - call.Now);
    } else if (count && (booster.Category == AD_CAMPAIGN || TakeBoosters(call, id, *count))) {
        const Turn turn = Extend(call, booster, booster.Duration * *count);
        used = Describe(turn, turn.Ends - call.Now);
    }
    return {{"InventoryBoosters", BoosterInventory(call)},
            {"ActiveBoosterGroupList", ActiveGroups(call)},
            {"UsedBooster", used},
            {"IsUsed", !used.is_null()},
            {"IsBatchOver", count == 0 && used.is_null()}};
}

/// Takes over an ad campaign that the device started by itself before it could reach us. A device asks once, whatever
/// the answer, so an account is given it once.
Json UseAdCampaignWithDuration(Call& call) {
    const Millis duration = call.Args.Time("Duration");
    Require(duration >= 0, "Duration must not be negative");
    const BoosterConfig& campaign = FindBooster(call, [](const BoosterConfig& booster) {
        return booster.Category == AD_CAMPAIGN && booster.Type == "Cash_Multiplier" && booster.Multiplier == "2";
    });
    if (duration > 0 && call.ClaimOnce("ad campaign taken over"))
        Extend(call, campaign, std::min(duration, call.Config.MaxAdCampaign));
    return {{"ActiveBoosterGroupList", ActiveGroups(call)}};
}

Json HasBoosterFinished(Call& call) {
    const std::string category = call.Args.Text("BoosterCategory");
    const std::string type = call.Args.Text("BoosterType");
    const std::string multiplier = call.Args.Text("Multiplier");
    const BoosterConfig& booster = FindBooster(call, [&](const BoosterConfig& each) {
        return each.Category == category && each.Type == type && each.Multiplier == multiplier;
    });

    // One that we don't know of has been reported already, or ran on the device alone.
    Turn latest{0, category, type, multiplier, call.Now, call.Now};
    for (const Turn& turn : Turns(call)) {
        if (!turn.Is(booster))
            continue;
        latest = turn;
        if (IsOver(turn.Ends, call.Now))
            Forget(call, turn);
    }
    const bool finished = IsOver(latest.Ends, call.Now);
    return {{"Booster", Describe(latest, finished ? 0 : latest.Ends - call.Now)},
            {"ActiveBoosterGroupList", ActiveGroups(call)},
            {"HasFinished", finished}};
}

Json GiveFreeBooster(Call& call) {
    CheckCatalogVersion(call.Args);
    if (call.ClaimOnce("free booster"))
        AddBoosters(call, call.Config.FreeBoosterId, 1);
    // Yes to a repeat as well: a device that missed the first answer shows its popup until it hears one.
    return {{"InventoryBoosterList", BoosterInventory(call)}, {"FreeRewardGranted", true}};
}

} // namespace

void AddBoosterCalls(Routes& routes) {
    routes.insert({
        {"request_GetBoosters", {CallKind::Once, GetBoosters}},
        {"request_UseBooster", {CallKind::Once, UseBooster}},
        {"request_UseAdCampaignBoosterWithDuration", {CallKind::Once, UseAdCampaignWithDuration}},
        {"request_HasBoosterFinished", {CallKind::Once, HasBoosterFinished}},
        {"request_GiveFreeBoosterReward", {CallKind::Repeatable, GiveFreeBooster}},
    });
}

} // namespace vantrel::server
