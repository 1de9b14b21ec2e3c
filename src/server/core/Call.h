#pragma once

#include "server/config/Config.h"
#include "server/core/CallError.h"
#include "server/core/Database.h"
#include "server/core/Payload.h"
#include "server/core/Time.h"

#include <functional>
#include <map>
#include <string>

namespace vantrel::server {

/// Everything that a rule may look at while it answers one call, inside that call's transaction.
struct Call {
    const std::string& Name;
    Payload Args;
    Millis Now;
    Database& Db;
    const server::Config& Config;

    /// The caller's row in `players`. It comes from the ticket, never from the payload.
    std::int64_t Player = 0;
    /// The title that the ticket's login named.
    std::string TitleId = {};
    /// Whether that login proved a social identity rather than a device id.
    bool IsSocialLogin = false;

    /// A number kept for the caller under `name`; 0 until it is set.
    std::int64_t Mark(std::string_view name) const {
        return Db.Int("SELECT value FROM marks WHERE player = ? AND name = ?", Player, name);
    }

    void SetMark(std::string_view name, std::int64_t value) const {
        Db.Run("REPLACE INTO marks VALUES (?, ?, ?)", Player, name, value);
    }

    /// True the first time that the caller claims `name`, and never again.
    bool ClaimOnce(std::string_view name) const {
        return Db.Run("INSERT OR IGNORE INTO marks VALUES (?, ?, 1)", Player, name) > 0;
    }
};

enum class CallKind {
    /// Needs no ticket.
    Anonymous,
    /// Running it again does no harm, so a resend simply gets a fresh reply.
    Repeatable,
    /// Runs once per call id; a resend gets the first reply.
    Once,
};

struct Route {
    CallKind Kind;
    /// Returns a direct call's result, or the `Data` of a cloud function.
    std::function<Json(Call&)> Handler;
};

using Routes = std::map<std::string, Route>;

} // namespace vantrel::server
