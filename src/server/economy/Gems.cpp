#include "server/economy/Gems.h"

#include <algorithm>
#include <stdexcept>

namespace vantrel::server {
namespace {

/// A mark rather than a column of the player's row: the calls that change the balance change the player's other marks
/// too, and on one page.
constexpr std::string_view BALANCE = "gems";
constexpr std::string_view AWAITING_POPUP = "gems awaiting popup";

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
    call.SetMark(AWAITING_POPUP, amount);
}

std::int64_t TakeBalanceToShow(const Call& call) {
    const std::int64_t awaiting = call.Mark(AWAITING_POPUP);
    if (awaiting != 0)
        SetGemsAwaitingPopup(call, 0);
    return std::max<std::int64_t>(Gems(call) - awaiting, 0);
}

} // namespace vantrel::server
