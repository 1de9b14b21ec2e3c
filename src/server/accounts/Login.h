#pragma once

#include "server/accounts/KnownTickets.h"
#include "server/core/Call.h"

namespace vantrel::server {

/// Fills in who is calling, or refuses the call when `ticket` is unknown or has expired.
void Authenticate(Call& call, std::string_view ticket, KnownTickets& known);

/// The account whose ticket `ticket` is, whether or not it has expired; 0 for one that is unknown. It never changes.
std::int64_t TicketsAccount(Database& db, std::string_view ticket, KnownTickets& known);

/// Makes a new account, which `deviceId` logs in to, and makes it the caller.
void CreatePlayer(Call& call, const std::string& deviceId);

/// Lets one more device id log in to the caller's account.
void AddDevice(const Call& call, std::string_view deviceId);

/// Issues a ticket to the caller and returns the result of a login.
Json CompleteLogin(const Call& call, bool newlyCreated);

/// The id by which the game and support know the caller. It is no credential.
std::string PublicId(const Call& call);

} // namespace vantrel::server
