#include "server/accounts/KnownTickets.h"

#include <utility>

namespace vantrel::server {
namespace {

/// More than play at one time on a backend of this size; beyond it the expired ones go, and then all, and calls find
/// their tickets in the database until they have been shown again. Each costs a few hundred bytes, which a server that
/// many threads have filled seldom hands back to the system.
constexpr std::size_t MAX_KNOWN = 1 << 12;

} // namespace

std::optional<TicketHolder> KnownTickets::Find(const std::string& hash, Millis now) {
    const std::scoped_lock lock(_mutex);
    const auto found = _holders.find(hash);
    if (found == _holders.end() || found->second.Expires <= now)
        return std::nullopt;
    return found->second;
}

std::optional<std::int64_t> KnownTickets::AccountOf(const std::string& hash) {
    const std::scoped_lock lock(_mutex);
    const auto found = _holders.find(hash);
    return found == _holders.end() ? std::nullopt : std::optional(found->second.Player);
}

void KnownTickets::Add(const std::string& hash, TicketHolder holder, Millis now) {
    const std::scoped_lock lock(_mutex);
    if (_holders.size() >= MAX_KNOWN) {
        std::erase_if(_holders, [&](const auto& known) { return known.second.Expires <= now; });
        if (_holders.size() >= MAX_KNOWN)
            _holders.clear();
    }
    _holders.insert_or_assign(hash, std::move(holder));
}

} // namespace vantrel::server
