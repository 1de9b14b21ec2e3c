#pragma once

#include "server/core/Time.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace vantrel::server {

/// What a ticket's row says of its caller.
struct TicketHolder {
    std::int64_t Player = 0;
    std::string TitleId;
    bool IsSocialLogin = false;
    /// The social identity that the login proved; 0 for a device's, or where it is not known.
    std::int64_t SocialIdentity = 0;
    Millis Expires = 0;
};

/// The tickets that calls have shown lately, by their hash, so that a call finds its caller without a search through
/// every live ticket, whose number grows with the accounts. A ticket's row never changes and goes only once it has
/// expired, so what was read of it holds until then. A ticket reaches its device only once its login is committed, so
/// none that a call shows can be undone later. Any thread may use it.
class KnownTickets {
public:
    std::optional<TicketHolder> Find(const std::string& hash, Millis now);
    /// The account of a ticket that is known, whether or not it has expired.
    std::optional<std::int64_t> AccountOf(const std::string& hash);
    void Add(const std::string& hash, TicketHolder holder, Millis now);

private:
    std::mutex _mutex;
    std::unordered_map<std::string, TicketHolder> _holders;
};

} // namespace vantrel::server
