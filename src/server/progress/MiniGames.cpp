// The claw machine's gem prizes and refills. The tickets and the prize timer here answer calls that the game does not
// make at present: it counts both on the device.

#include "server/Features.h"
#include "server/config/Lookup.h"
#include "server/economy/Gems.h"

namespace vantrel::server {
namespace {

/// More than the cabinet holds.
constexpr std::int64_t MAX_PRIZES_PER_GRAB = 100;

/// The caller's side of the mini-game that the payload names.
struct MiniGame {
    explicit MiniGame(const server::Call& call)
        : Call(call), Id(call.Args.Text("Id")), Config(Named(call.Config.MiniGames, call.Args, "Id").second) {}

    /// Adds the tickets that time has brought and then `change`. False when that would take more than there are.
    bool ChangeTickets(std::int64_t change) const {
        const Millis lastRefresh = Call.Mark(Id + " tickets refreshed at");
        const std::int64_t rounds = TimeLeft(Call.Now, lastRefresh) / Config.TicketInterval;
        const std::int64_t missing =
            std::max<std::int64_t>(Call.Mark(Id + " tickets missing") - rounds * Config.TicketGain, 0);
        const bool possible = missing - change <= Config.MaxTickets;
        Call.SetMark(Id + " tickets missing", possible ? std::max<std::int64_t>(missing - change, 0) : missing);
        // A full stock gains nothing, so its round begins anew.
        Call.SetMark(Id + " tickets refreshed at",
                     missing == 0 ? Call.Now : lastRefresh + rounds * Config.TicketInterval);
        return possible;
    }

    Json TicketReply(std::int64_t change) const {
        const bool changed = ChangeTickets(change);
        return {{"MiniGameId", Id},
                {"TicketCount", Config.MaxTickets - Call.Mark(Id + " tickets missing")},
                {"IsSuccess", changed},
                {"LastTicketRefreshDate", Call.Mark(Id + " tickets refreshed at")}};
    }

    std::string PrizeTimer() const { return Id + " prizes refresh at"; }

    const server::Call& Call;
    std::string Id;
    const MiniGameConfig& Config;
};

Json GivePrize(Call& call) {
    const MiniGame game(call);
    const std::string type = call.Args.Text("Type");
    std::int64_t gems = 0;
    if (type == "MiniChest") {
        const std::vector<int>& amounts = game.Config.ChestGems;
        gems = amounts[static_cast<std::size_t>(call.Args.Int("Index", 0, std::ssize(amounts) - 1))];
    } else {
        Require(type == "Default", "There is no such kind of prize");
        for (const auto& [countKey, worth] : call.Config.PrizeGems)
            gems += call.Args.Int(countKey, 0, MAX_PRIZES_PER_GRAB) * worth;
    }
    AddGems(call, gems, game.Id + " prize");
    return {{"TotalHCAmount", Gems(call)}, {"TotalHCReward", gems}};
}

Json RefillWithGems(Call& call) {
    const MiniGame game(call);
    const bool paid = SpendGems(call, game.Config.RefillPrice, game.Id + " refill");
    if (paid)
        game.ChangeTickets(game.Config.RefillTickets);
    return {{"HCValue", Gems(call)}, {"IsSuccess", paid}};
}

Json UpdateTickets(Call& call) {
    return MiniGame(call).TicketReply(0);
}

Json IncreaseTickets(Call& call) {
    const MiniGame game(call);
    return game.TicketReply(game.Config.AdTickets);
}

Json DecreaseTickets(Call& call) {
    return MiniGame(call).TicketReply(-1);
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

void AddMiniGameCalls(Routes& routes) {
    routes.insert({
        {"request_GiveMiniGameReward", {CallKind::Once, GivePrize}},
        {"request_RefillMiniGameTicketsWithHC", {CallKind::Once, RefillWithGems}},
        {"request_UpdateMiniGameTicketCount", {CallKind::Repeatable, UpdateTickets}},
        {"request_IncreaseMiniGameTicketCount", {CallKind::Once, IncreaseTickets}},
        {"request_DecreaseMiniGameTicketCount", {CallKind::Once, DecreaseTickets}},
        {"request_StartMiniGamePrizeRefreshTimer", {CallKind::Once, StartPrizeTimer}},
        {"request_SkipMiniGamePrizeRefreshTimerWithAd", {CallKind::Once, SkipPrizeTimer}},
    });
}

} // namespace vantrel::server
