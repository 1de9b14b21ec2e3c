#pragma once

#include "server/core/Call.h"

// The caller's gems. Every change is a row of the ledger, which therefore sums to the balance.
namespace vantrel::server {

std::int64_t Gems(const Call& call);

void AddGems(const Call& call, std::int64_t amount, std::string_view reason);

/// False, and nothing is taken, when the caller has fewer than `price`.
[[nodiscard]] bool SpendGems(const Call& call, std::int64_t price, std::string_view reason);

/// Notes gems that are in the balance already, but that the caller's device will add by itself after its next inventory
/// read. They belong to the caller's login, so they are not those of another device of the account.
void SetGemsAwaitingPopup(const Call& call, std::int64_t amount);

/// The balance for an inventory read: without the gems that await the popup of the caller's login, which are left out
/// this once. Another device's read gets the whole balance and leaves them awaiting.
std::int64_t TakeBalanceToShow(const Call& call);

} // namespace vantrel::server
