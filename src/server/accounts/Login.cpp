/*
 * Signs devices in and tells later calls whose they are. A login finds or creates the device's
 * player, then CompleteLogin stores a new ticket and hands out its text. Later calls show that
 * text to Authenticate, which fills in the caller from the known tickets or, failing that, from
 * the database. Device ids and tickets go into the tables as hashes.
 */
#include "server/accounts/Login.h"

#include "server/Features.h"
#include "server/accounts/NewAccounts.h"
#include "server/accounts/Secrets.h"
#include "server/core/Allowances.h"
#include "server/economy/Gems.h"

#include <algorithm>
#include <cctype>

namespace vantrel::server {
namespace {

constexpr Millis TICKET_LIFETIME = DAY;
/// Far longer than the game goes on resending a call.
constexpr Millis REPLY_LIFETIME = 7 * DAY;

/// Derived rather than drawn, so that a scripted game saves the same id on every run.
std::string PublicIdFor(const std::string& deviceId) {
    // The prefix makes this hash differ from the one that devices are looked up by, so the public
    // id shows no part of that.
    std::string id = HashSecret("public id of " + deviceId).substr(0, 16);
    std::ranges::transform(id, id.begin(), [](unsigned char digit) { return std::toupper(digit); });
    return id;
}

Json LoginWithCustomId(Call& call) {
    const std::string deviceId = call.Args.Text("CustomId");
    const bool mayCreate = call.Args.Flag("CreateAccount");
    call.Player = call.Db.Int("SELECT player FROM devices WHERE hash = ?", HashSecret(deviceId));
    if (call.Player != 0)
        return CompleteLogin(call, false);
    if (!mayCreate)
        throw CallError(ErrorCode::AccountNotFound, "This device has no account");
    // Counted only here, so that sign-ins of known devices take nothing from what an address may
    // create.
    call.NewAccounts.Take(call.Address, call.Now);
    CreatePlayer(call, deviceId);
    return CompleteLogin(call, true);
}

} // namespace

void Authenticate(Call& call, std::string_view ticket, KnownTickets& known) {
    const std::string hash = HashSecret(ticket);
    std::optional<TicketHolder> holder = known.Find(hash, call.Now);
    if (!holder) {
        const auto row = call.Db.First(
            "SELECT player, title, social, expires FROM tickets WHERE hash = ? AND expires > ?", hash, call.Now);
        if (!row)
            throw CallError(ErrorCode::NotAuthenticated, "The ticket is unknown or has expired");
        // A social login keeps the identity that it proved, as minus its row; 1 is one from before that was kept.
        const std::int64_t social = row->Int(2);
        // A stored -42 gives a social login with identity 42, 1 a social login with identity 0,
        // and 0 a device's login.
        holder = {.Player = row->Int(0),
                  .TitleId = row->Text(1),
                  .IsSocialLogin = social != 0,
                  .SocialIdentity = social < 0 ? -social : 0,
                  .Expires = row->Int(3)};
        known.Add(hash, *holder, call.Now);
    }
    call.Player = holder->Player;
    call.TitleId = std::move(holder->TitleId);
    call.IsSocialLogin = holder->IsSocialLogin;
    call.SocialIdentity = holder->SocialIdentity;
    call.TicketHash = hash;
    call.Ticket = ticket;
}

// Takes expired tickets too and gives 0 for an unknown one, so it tells whose share a call counts
// against but doesn't prove who calls.
std::int64_t TicketsAccount(Database& db, std::string_view ticket, KnownTickets& known) {
    const std::string hash = HashSecret(ticket);
    if (const std::optional<std::int64_t> player = known.AccountOf(hash))
        return *player;
    return db.Int("SELECT coalesce(max(player), 0) FROM tickets WHERE hash = ?", hash);
}

void CreatePlayer(Call& call, const std::string& deviceId) {
    // Must come first, since the device and the tags below are stored under this id.
    call.Player = call.Db.Int("INSERT INTO players (public_id) VALUES (?) RETURNING id", PublicIdFor(deviceId));
    AddDevice(call, deviceId);
    AddGems(call, call.Config.StartingGems, "new player");
    for (const std::string& tag : call.Config.DefaultTags)
        call.Db.Run("INSERT INTO tags VALUES (?, ?)", call.Player, tag);
}

void AddDevice(const Call& call, std::string_view deviceId) {
    call.Db.Run("INSERT INTO devices VALUES (?, ?)", HashSecret(deviceId), call.Player);
}

// Needs the player set, and for a social login its identity too: that is stored negated, so 0
// would read back as a device's login.
Json CompleteLogin(const Call& call, bool newlyCreated) {
    // Each login adds a ticket, which lives a day, however often it is asked for.
    call.Allowances.Take(LOGINS, call.Player, call.Address, call.Now);
    // Clears every player's expired tickets, while the next line drops only this player's old
    // replies.
    call.Db.Run("DELETE FROM tickets WHERE expires <= ?", call.Now);
    call.Db.Run("DELETE FROM replies WHERE player = ? AND at < ?", call.Player, call.Now - REPLY_LIFETIME);

    const std::string title = call.Args.TextOrEmpty("TitleId");
    const std::string ticket = NewSecret();
    call.Db.Run("INSERT INTO tickets VALUES (?, ?, ?, ?, ?)", HashSecret(ticket), call.Player,
                title.empty() ? call.Config.TitleId : title, call.IsSocialLogin ? -call.SocialIdentity : 0,
                call.Now + TICKET_LIFETIME);
    return {{"PlayFabId", PublicId(call)}, {"SessionTicket", ticket}, {"NewlyCreated", newlyCreated}};
}

std::string PublicId(const Call& call) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the call's player has a row
    return call.Db.First("SELECT public_id FROM players WHERE id = ?", call.Player).value().Text(0);
}

void AddLoginCalls(Routes& routes) {
    // Anonymous calls keep no reply, so a resent login runs again: it finds the account made by
    // the first and returns another ticket, with NewlyCreated false.
    routes.insert({"LoginWithCustomID", {CallKind::Anonymous, LoginWithCustomId}});
}

} // namespace vantrel::server
