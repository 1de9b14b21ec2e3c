#include "server/economy/Gems.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace vantrel::server {
namespace {

/// A mark rather than a column of the player's row: the calls that change the balance change the player's other marks
/// too, and on one page.
constexpr std::string_view BALANCE = "gems";
/// Followed by " of " and the hash of the ticket of the login that earned them: they belong to the device that shows
/// their popup, and another device of the account reads the whole balance. Alone, the name is that of an older backend,
/// which kept one mark for the account.
constexpr std::string_view AWAITING_POPUP = "gems awaiting popup";

std::string AwaitingPopupMark(const Call& call) {
    return fmt::format("{} of {}", AWAITING_POPUP, call.TicketHash);
}

/// Forgets what awaits the popups of logins that have ended, which no device will show.
void ForgetEndedLogins(const Call& call) {
    const std::string prefix = fmt::format("{} of ", AWAITING_POPUP);
    for (const std::string& name : MarkNames(call.Db, call.Player, AWAITING_POPUP)) {
        const bool isLive = name.starts_with(prefix) &&
                            call.Db.Int("SELECT count(*) FROM tickets WHERE hash = ? AND player = ? AND expires > ?",
                                        name.substr(prefix.size()), call.Player, call.Now) > 0;
        if (!isLive)
            ForgetMark(call.Db, call.Player, name);
    }
}

/// Moves the balance on from `balance`, which the caller has just read.
void Book(const Call& call, std::int64_t balance, std::int64_t amount, std::string_view reason) {
    if (amount == 0)
        return;
    if (balance + amount < 0)
        throw std::logic_error("A balance would fall below 0");
    call.SetMark(BALANCE, balance + amount);
    call.Db.Run("INSERT INTO ledger (player, at, amount, reason) VALUES (?, ?, ?, ?)", call.Player, call.Now, amount,
                reason);
}

} // namespace

std::int64_t Gems(const Call& call) {
    return call.Mark(BALANCE);
}

void AddGems(const Call& call, std::int64_t amount, std::string_view reason) {
    const std::int64_t balance = Gems(call);
    // The game holds the balance in 32 bits.
    Book(call, balance, std::min(amount, std::numeric_limits<std::int32_t>::max() - balance), reason);
}

bool SpendGems(const Call& call, std::int64_t price, std::string_view reason) {
    const std::int64_t balance = Gems(call);
    if (balance < price)
        return false;
    Book(call, balance, -price, reason);
    return true;
}

void SetGemsAwaitingPopup(const Call& call, std::int64_t amount) {
    ForgetEndedLogins(call);
    if (amount == 0)
        ForgetMark(call.Db, call.Player, AwaitingPopupMark(call));
    else
        call.SetMark(AwaitingPopupMark(call), amount);
}

std::int64_t TakeBalanceToShow(const Call& call) {
    const std::string mark = AwaitingPopupMark(call);
    const std::int64_t awaiting = call.Mark(mark);
    if (awaiting != 0)
        ForgetMark(call.Db, call.Player, mark);
    return std::max<std::int64_t>(Gems(call) - awaiting, 0);
}

} // namespace vantrel::server
