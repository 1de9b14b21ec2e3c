#include "server/accounts/Support.h"

#include "server/Features.h"
#include "server/accounts/Login.h"

#include <algorithm>
#include <utility>

namespace vantrel::server {
namespace {

constexpr std::size_t MAX_MESSAGE_SIZE = 8 << 10;
/// A ticket keeps its newest messages within both bounds, and every read returns all that it keeps.
constexpr std::int64_t MAX_MESSAGES = 200;
constexpr std::int64_t MAX_TEXT_SIZE = 256 << 10;
constexpr std::int64_t USER_SOURCE = 0;
constexpr std::int64_t AGENT_SOURCE = 1;

std::vector<Row> MessagesOf(Database& db, std::int64_t player) {
    return db.All("SELECT at, agent, text, from_agent FROM support_messages WHERE player = ? ORDER BY at, from_agent",
                  player);
}

/// Drops the oldest messages of a ticket beyond its bounds. The newest stays, however long.
void Trim(Database& db, std::int64_t player) {
    db.Run(R"sql(
        DELETE FROM support_messages WHERE rowid IN (
            SELECT rowid FROM (
                SELECT rowid, row_number() OVER newest AS place, sum(length(CAST(text AS BLOB))) OVER newest AS size
                FROM support_messages WHERE player = ?1
                WINDOW newest AS (ORDER BY at DESC, from_agent DESC))
            WHERE place > 1 AND (place > ?2 OR size > ?3)))sql",
           player, MAX_MESSAGES, MAX_TEXT_SIZE);
}

Json GetSupportData(Call& call) {
    const auto stored = call.Db.First("SELECT state, info FROM support_tickets WHERE player = ?", call.Player);
    if (!stored)
        return {{"Json", ""}};

    Json messages = Json::array();
    for (const Row& row : MessagesOf(call.Db, call.Player))
        messages.push_back({{"DateMilliSeconds", row.Int(0)},
                            {"Agent", row.Text(1)},
                            {"Message", row.Text(2)},
                            {"Source", row.Int(3)}});
    const Json ticket = {{"NakamaId", ""},
                         {"PlayFabId", PublicId(call)},
                         {"State", stored->Int(0)},
                         {"Info", Json::parse(stored->Text(1))},
                         {"Messages", std::move(messages)}};
    const Json document = {{"Tickets", Json::array({ticket})}};
    return {{"Json", document.dump(-1, ' ', false, Json::error_handler_t::replace)}};
}

Json ReadInfo(const Payload& info) {
    Json checked = {{"DateMilliSeconds", info.Has("DateMilliSeconds") ? info.Time("DateMilliSeconds") : 0}};
    for (const char* key : {"OperatingSystem", "AppVersion", "CountryCode"})
        checked[key] = info.TextOrEmpty(key);
    return checked;
}

/// The device sends its whole copy of the ticket, which may lack the latest reply, so messages are only ever added.
Json PutSupportData(Call& call) {
    const Json document = Json::parse(call.Args.Text("Data", MAX_REQUEST_SIZE), nullptr, false);
    const Payload ticket(document);
    call.Db.Run("REPLACE INTO support_tickets VALUES (?, ?, ?)", call.Player, ticket.Int("State", 0, 1),
                ReadInfo(ticket.ObjectOrEmpty("Info")).dump());
    // Agents' messages in the copy are stored already, or forged. Of the player's, only the newest could be kept.
    std::vector<std::pair<Millis, std::string>> messages;
    for (const Payload& message : ticket.Objects("Messages"))
        if (message.Int("Source", USER_SOURCE, AGENT_SOURCE) == USER_SOURCE)
            messages.emplace_back(message.Time("DateMilliSeconds"), message.TextOrEmpty("Message", MAX_MESSAGE_SIZE));
    if (std::cmp_greater(messages.size(), MAX_MESSAGES)) {
        std::ranges::nth_element(messages, messages.begin() + MAX_MESSAGES, std::ranges::greater{},
                                 &std::pair<Millis, std::string>::first);
        messages.resize(MAX_MESSAGES);
    }
    for (const auto& [time, text] : messages)
        call.Db.Run("INSERT OR IGNORE INTO support_messages VALUES (?, ?, 0, '', ?)", call.Player, time, text);
    Trim(call.Db, call.Player);
    return GetSupportData(call);
}

} // namespace

std::vector<SupportTicket> ListSupportTickets(Database& db) {
    std::vector<SupportTicket> tickets;
    // Walks the tickets rather than the accounts.
    for (const Row& player : db.All("SELECT id, public_id FROM support_tickets CROSS JOIN players ON id = player")) {
        SupportTicket& ticket = tickets.emplace_back();
        ticket.PlayerId = player.Text(1);
        for (const Row& row : MessagesOf(db, player.Int(0)))
            ticket.Messages.push_back({row.Int(0), row.Text(1), row.Text(2)});
    }
    return tickets;
}

bool AddAgentReply(Database& db, std::string_view playerId, const SupportMessage& reply) {
    const std::int64_t player =
        db.Int("SELECT id FROM support_tickets JOIN players ON id = player WHERE public_id = ?", playerId);
    if (player == 0)
        return false;
    // The game announces a reply only when it comes last, even if the device's clock runs ahead of ours.
    const Millis latest = db.Int("SELECT max(at) FROM support_messages WHERE player = ?", player);
    db.Run("INSERT INTO support_messages VALUES (?, ?, 1, ?, ?)", player, std::max(reply.Time, latest + 1), reply.Agent,
           reply.Text);
    Trim(db, player);
    return true;
}

void AddSupportCalls(Routes& routes) {
    routes.insert({
        {"request_SupportData_Get_v5", {CallKind::Read, GetSupportData}},
        {"request_SupportData_Put_v5", {CallKind::Repeatable, PutSupportData}},
    });
}

} // namespace vantrel::server
