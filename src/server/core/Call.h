#pragma once

#include "server/config/Config.h"
#include "server/core/CallError.h"
#include "server/core/Database.h"
#include "server/core/Marks.h"
#include "server/core/Payload.h"
#include "server/core/Time.h"

#include <functional>
#include <map>
#include <string>

namespace vantrel::server {

class Allowances;
class NewAccounts;
class Passphrases;
struct Allowance;

/// Everything that a rule may look at while it answers one call, inside that call's transaction.
struct Call {
    const std::string& Name;
    Payload Args;
    Millis Now;
    Database& Db;
    const server::Config& Config;
    server::Passphrases& Passphrases;
    server::NewAccounts& NewAccounts;
    server::Allowances& Allowances;
    /// Where the call comes from, as bounds per address count it (`Server::Handle`); empty for the embedded backend.
    const std::string& Address;
    /// What the route's `Prepare` found, for its handler; null when it has none.
    Json Prepared = nullptr;

    /// The caller's row in `players`. It comes from the ticket, never from the payload.
    std::int64_t Player = 0;
    /// The title that the ticket's login named.
    std::string TitleId = {};
    /// Whether that login proved a social identity rather than a device id.
    bool IsSocialLogin = false;
    /// The social identity that it proved, while that is known: 0 for a device's login, and for a social one whose
    /// ticket was issued before the identity was kept with it.
    std::int64_t SocialIdentity = 0;
    /// The ticket that the call shows; empty without one. It is a secret, and is never stored.
    std::string Ticket = {};
    /// The hash of the ticket that the call shows, which names one login of one device; empty without a ticket.
    std::string TicketHash = {};

    /// A number kept for the caller under `name`; 0 until it is set.
    std::int64_t Mark(std::string_view name) const { return ReadMark(Db, Player, name); }

    void SetMark(std::string_view name, std::int64_t value) const { WriteMark(Db, Player, name, value); }

    /// True the first time that the caller claims `name`, and never again.
    bool ClaimOnce(std::string_view name) const { return ClaimMark(Db, Player, name); }
};

enum class CallKind {
    /// Needs no ticket.
    Anonymous,
    /// Needs no ticket, but one that it shows must be live, and then the call knows its caller.
    AnyCaller,
    /// Running it again does no harm, so a resend simply gets a fresh reply.
    Repeatable,
    /// Runs once per call id; a resend gets the first reply.
    Once,
    /// Changes nothing, so it runs beside the commits, on a connection that only reads, and waits for none of them.
    Read,
};

struct Route {
    CallKind Kind;
    /// Returns a direct call's result, or the `Data` of a cloud function.
    std::function<Json(Call&)> Handler;
    /// Work too slow to hold the commit queue for, done first on the caller's thread over a connection that only
    /// reads; what it returns is the handler's `Call::Prepared`. A commit may come in between, so the handler checks
    /// what it relies on and throws `StaleCall` when that has changed.
    std::function<Json(Call&)> Prepare = nullptr;
    /// Whether its reply may run to megabytes, as a whole cloud save does. Few such calls run at once, and each account
    /// and address holds only its share of them (`LargeCalls`).
    bool IsLarge = false;
    /// For a call that adds rows for good at each call, and has nothing else that bounds them, how often the caller
    /// may make it; a copy of a `Once` call that ran is answered regardless. Null for every other call.
    const server::Allowance* Allowance = nullptr;
};

/// Has a call prepared and run again, since the database changed under its preparation.
struct StaleCall : std::runtime_error {
    StaleCall() : std::runtime_error("The call was prepared against rows that have changed since") {}
};

using Routes = std::map<std::string, Route>;

} // namespace vantrel::server
