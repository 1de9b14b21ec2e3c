// The claw machine's gem prizes, its claws and its refills. The device keeps its own count of claws for the player to
// see; ours decides what prizes may be paid. A grab's gems are paid against a claw that we saw used and have not paid
// for yet, and a chest or a boost only from the prizes that the claws we saw could have brought up.

#include "server/progress/MiniGames.h"

#include "server/Features.h"
#include "server/config/Lookup.h"
#include "server/core/Allowances.h"
#include "server/economy/Ads.h"
#include "server/economy/Gems.h"
#include "server/economy/Inventory.h"

namespace vantrel::server {
namespace {

constexpr const char* REFILL_PLACEMENT = "MINI_GAME_REFILL_TICKET_AD";
/// A claw that grows back this much later here than on the device still counts: its use may come first.
constexpr Millis REGROWTH_SLACK = 10 * SECOND;
/// Prizes that the claws we saw used could still bring up, for all mini-games.
constexpr std::string_view PRIZES_ALLOWED = "claw prizes allowed";

/// The caller's side of the mini-game that the payload names.
struct MiniGame {
    explicit MiniGame(const server::Call& call)
        : Call(call), Id(call.Args.Text("Id")), Config(Named(call.Config.MiniGames, call.Args, "Id").second) {}

    std::string Key(std::string_view name) const { return Id + " " + std::string(name); }

    /// Brings the claws up to date: those that time has grown back into the stock, and those of refill videos
    /// counted since.
    void Update() const {
        const Millis lastRefresh = Call.Mark(Key("tickets refreshed at"));
        const std::int64_t rounds = TimeLeft(Call.Now + REGROWTH_SLACK, lastRefresh) / Config.TicketInterval;
        const std::int64_t missing =
            std::max<std::int64_t>(Call.Mark(Key("tickets missing")) - rounds * Config.TicketGain, 0);
        Call.SetMark(Key("tickets missing"), missing);
        // A full stock gains nothing, so its round begins anew.
        Call.SetMark(Key("tickets refreshed at"),
                     missing == 0 ? Call.Now : lastRefresh + rounds * Config.TicketInterval);

        const std::int64_t counted = AdCountToday(Call, REFILL_PLACEMENT);
        if (counted > RefillsPaid()) {
            AddRefill((counted - RefillsPaid()) * Config.AdTickets);
            SetRefillsPaid(counted);
        }
    }

    /// Refilled claws are kept beyond the stock, so that none is lost to a report that comes late.
    void AddRefill(std::int64_t claws) const {
        Call.SetMark(Key("claws refilled"), Call.Mark(Key("claws refilled")) + claws);
    }

    Json TicketReply(bool changed) const {
        return {
            {"MiniGameId", Id},
            {"TicketCount", Config.MaxTickets - Call.Mark(Key("tickets missing")) + Call.Mark(Key("claws refilled"))},
            {"IsSuccess", changed},
            {"LastTicketRefreshDate", Call.Mark(Key("tickets refreshed at"))}};
    }

    /// Refill videos whose claws have been given, today.
    std::int64_t RefillsPaid() const {
        return Call.Mark(Key("refills paid on day")) == UtcDay(Call.Now) ? Call.Mark(Key("refills paid")) : 0;
    }

    void SetRefillsPaid(std::int64_t count) const {
        Call.SetMark(Key("refills paid on day"), UtcDay(Call.Now));
        Call.SetMark(Key("refills paid"), count);
    }

    /// Gives the claws of a refill video that the device has yet to report, which it does a few seconds after the
    /// claws are given: one ahead of the count, or any number for a player whom the game refills without videos.
    bool RefillAhead() const {
        Update();
        const bool isAdFreeForGood = IsAdFreeForGood(Call);
        if (RefillsPaid() > AdCountToday(Call, REFILL_PLACEMENT) && !isAdFreeForGood)
            return false;
        // Videos bound the others' refills, and nothing but this bounds those of a player without them: claws add
        // prizes, and prizes rows of the ledger.
        if (isAdFreeForGood)
            Call.Allowances.Take(LASTING_ROWS, Call.Player, Call.Address, Call.Now);
        SetRefillsPaid(RefillsPaid() + 1);
        AddRefill(Config.AdTickets);
        return true;
    }

    /// Takes a claw from the stock, or from the refills, or from a refill whose video is still to be reported.
    bool TakeClaw() const {
        Update();
        if (const std::int64_t missing = Call.Mark(Key("tickets missing")); missing < Config.MaxTickets)
            Call.SetMark(Key("tickets missing"), missing + 1);
        else if (Call.Mark(Key("claws refilled")) > 0 || RefillAhead())
            AddRefill(-1);
        else
            return false;
        Call.SetMark(PRIZES_ALLOWED, Call.Mark(PRIZES_ALLOWED) + Config.PrizesPerGrab);
        return true;
    }

    /// A claw for a grab's prizes: one that was reported used and is not paid for, or else one taken now, for a
    /// device that reports no claws or whose report is still on its way.
    bool TakeClawToPay() const {
        if (const std::int64_t unpaid = Call.Mark(Key("claws used unpaid")); unpaid > 0) {
            Call.SetMark(Key("claws used unpaid"), unpaid - 1);
            return true;
        }
        if (!TakeClaw())
            return false;
        Call.SetMark(Key("claws paid ahead"), Call.Mark(Key("claws paid ahead")) + 1);
        return true;
    }

    /// A claw reported used. False when there is none.
    bool UseClaw() const {
        if (const std::int64_t ahead = Call.Mark(Key("claws paid ahead")); ahead > 0) {
            Call.SetMark(Key("claws paid ahead"), ahead - 1);
            Update();
            return true;
        }
        if (!TakeClaw())
            return false;
        Call.SetMark(Key("claws used unpaid"), Call.Mark(Key("claws used unpaid")) + 1);
        return true;
    }

    std::string PrizeTimer() const { return Key("prizes refresh at"); }

    const server::Call& Call;
    std::string Id;
    const MiniGameConfig& Config;
};

void Refuse(const char* complaint) {
    throw CallError(ErrorCode::InvalidParams, complaint);
}

Json GivePrize(Call& call) {
    const MiniGame game(call);
    const std::string type = call.Args.Text("Type");
    std::int64_t gems = 0;
    if (type == "MiniChest") {
        const std::vector<int>& amounts = game.Config.ChestGems;
        gems = amounts[static_cast<std::size_t>(call.Args.Int("Index", 0, std::ssize(amounts) - 1))];
        if (!TakeClawPrizes(call, game.Config.PrizesPerChest))
            Refuse("The claws used so far have not brought up enough prizes to fill a chest");
    } else {
        Require(type == "Default", "There is no such kind of prize");
        std::int64_t prizes = 0;
        for (const auto& [countKey, worth] : call.Config.PrizeGems) {
            const std::int64_t count = call.Args.Int(countKey, 0, game.Config.PrizesPerGrab);
            prizes += count;
            gems += count * worth;
        }
        Require(prizes <= game.Config.PrizesPerGrab, "One grab brings up fewer prizes");
        if (prizes > 0 && !(game.TakeClawToPay() && TakeClawPrizes(call, prizes)))
            Refuse("No claw that was used is left to pay for");
    }
    AddGems(call, gems, game.Id + " prize");
    return {{"TotalHCAmount", Gems(call)}, {"TotalHCReward", gems}};
}

Json RefillWithGems(Call& call) {
    const MiniGame game(call);
    const bool paid = SpendGems(call, game.Config.RefillPrice, game.Id + " refill");
    game.Update();
    if (paid)
        game.AddRefill(game.Config.RefillTickets);
    return {{"HCValue", Gems(call)}, {"IsSuccess", paid}};
}

Json UpdateTickets(Call& call) {
    const MiniGame game(call);
    game.Update();
    return game.TicketReply(true);
}

/// A refill by video, which counts against the day's refill videos.
Json IncreaseTickets(Call& call) {
    const MiniGame game(call);
    return game.TicketReply(game.RefillAhead());
}

Json DecreaseTickets(Call& call) {
    const MiniGame game(call);
    return game.TicketReply(game.UseClaw());
}

Json StartPrizeTimer(Call& call) {
    const MiniGame game(call);
    if (call.Mark(game.PrizeTimer()) <= call.Now)
        call.SetMark(game.PrizeTimer(), call.Now + game.Config.PrizeRefreshDuration);
    return {{"EndTime", call.Mark(game.PrizeTimer())}};
}

Json SkipPrizeTimer(Call& call) {
    const MiniGame game(call);
    const bool wasRunning = call.Mark(game.PrizeTimer()) > call.Now;
    call.SetMark(game.PrizeTimer(), 0);
    return {{"IsRefreshed", wasRunning}, {"MiniGameId", game.Id}, {"PrizePoolPercentage", 100}};
}

} // namespace

bool TakeClawPrizes(const Call& call, std::int64_t count) {
    const std::int64_t allowed = call.Mark(PRIZES_ALLOWED);
    if (count > allowed)
        return false;
    call.SetMark(PRIZES_ALLOWED, allowed - count);
    return true;
}

void AddMiniGameCalls(Routes& routes) {
    routes.insert({
        {"request_GiveMiniGameReward", {CallKind::Once, GivePrize}},
        // Refills add claws, whose prizes add rows of the ledger.
        {"request_RefillMiniGameTicketsWithHC",
         {.Kind = CallKind::Once, .Handler = RefillWithGems, .Allowance = &LASTING_ROWS}},
        {"request_UpdateMiniGameTicketCount", {CallKind::Repeatable, UpdateTickets}},
        {"request_IncreaseMiniGameTicketCount", {CallKind::Once, IncreaseTickets}},
        {"request_DecreaseMiniGameTicketCount", {CallKind::Once, DecreaseTickets}},
        {"request_StartMiniGamePrizeRefreshTimer", {CallKind::Once, StartPrizeTimer}},
        {"request_SkipMiniGamePrizeRefreshTimerWithAd", {CallKind::Once, SkipPrizeTimer}},
    });
}

} // namespace vantrel::server
