#pragma once

#include "engine/core/JsonFields.h"

namespace vantrel {

NAMED_ENUM(SupportMessageSource, User, Agent);
NAMED_ENUM(SupportTicketState, Open, Closed);

struct SupportMessage {
    std::int64_t DateMilliSeconds = 0; ///< Unix time. It also identifies the message within its ticket.
    std::string Agent;                 ///< Empty on the player's messages.
    std::string Message;
    SupportMessageSource Source{};

    void Fields(auto& json) { json(FIELDS(DateMilliSeconds, Agent, Message, Source)); }
};

/// Where and when the player first wrote.
struct SupportTicketInfo {
    std::int64_t DateMilliSeconds = 0;
    std::string OperatingSystem;
    std::string AppVersion;
    std::string CountryCode;

    void Fields(auto& json) { json(FIELDS(DateMilliSeconds, OperatingSystem, AppVersion, CountryCode)); }
};

struct SupportTicket {
    std::string NakamaId; ///< Always written empty.
    std::string PlayFabId;
    SupportTicketState State = SupportTicketState::Closed; ///< The game writes no other.
    SupportTicketInfo Info;
    std::vector<SupportMessage> Messages; ///< Oldest first.

    void Fields(auto& json) { json(FIELDS(NakamaId, PlayFabId, State, Info, Messages)); }
};

/// The player's support document. Its first ticket is the active one.
struct SupportData {
    std::vector<SupportTicket> Tickets;

    void Fields(auto& json) { json(FIELDS(Tickets)); }
};

} // namespace vantrel
