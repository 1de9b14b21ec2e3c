#pragma once

#include "server/Server.h"

// The agents' side of the support chat.
namespace vantrel::server {

class Database;

std::vector<SupportTicket> ListSupportTickets(Database& db);

/// False when that player has no ticket.
bool AddAgentReply(Database& db, std::string_view playerId, const SupportMessage& reply);

} // namespace vantrel::server
