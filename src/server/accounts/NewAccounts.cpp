/*
 * Bounds new accounts with buckets that are refilled from the time elapsed whenever they are
 * looked at, so no timer is needed. `Check` and `Take` both go through `WaitFor`, which works
 * under the mutex and uses up an account only for `Take`. A `Check` that passes reserves nothing:
 * another thread may take the last one before the `Take`.
 */
#include "server/accounts/NewAccounts.h"

#include "server/core/CallError.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrel::server {

NewAccounts::NewAccounts()
    : _refusals([](const std::string& line) { fmt::print(stderr, "{}\n", line); }, std::chrono::steady_clock::now,
                std::chrono::minutes(1)) {}

void NewAccounts::Check(const std::string& address, Millis now, std::int64_t account) {
    if (const Millis wait = WaitFor(address, account, now, false); wait > 0)
        Refuse(wait);
}

void NewAccounts::Take(const std::string& address, Millis now, std::int64_t account) {
    if (const Millis wait = WaitFor(address, account, now, true); wait > 0)
        Refuse(wait);
}

Millis NewAccounts::WaitFor(const std::string& address, std::int64_t account, Millis now, bool takes) {
    if (address.empty())
        return 0;
    const std::scoped_lock lock(_mutex);
    if (account != 0) {
        // `own` must not be used after the address's `Fill` below, which may erase this bucket to
        // make room.
        Bucket& own = Fill(fmt::format("account {}", account), ACCOUNT_NAMES, ACCOUNT_REFILL, now);
        if (own.Left >= 1) {
            own.Left -= takes ? 1 : 0;
            return 0;
        }
    }
    Bucket& bucket = Fill(address, BURST, REFILL, now);
    if (bucket.Left < 1)
        return static_cast<Millis>(std::ceil((1 - bucket.Left) * static_cast<double>(REFILL)));
    bucket.Left -= takes ? 1 : 0;
    return 0;
}

NewAccounts::Bucket& NewAccounts::Fill(const std::string& key, double burst, Millis refill, Millis now) {
    const auto isFull = [&](const Bucket& bucket) {
        return bucket.Left + static_cast<double>(now - bucket.Since) / static_cast<double>(bucket.Refill) >=
               bucket.Burst;
    };
    auto found = _buckets.find(key);
    if (found == _buckets.end()) {
        // Forgetting a full bucket changes nothing, as a new one starts full.
        if (_buckets.size() >= MAX_ADDRESSES)
            std::erase_if(_buckets, [&](const auto& entry) { return isFull(entry.second); });
        // Should every bucket still be short, the one that has waited longest is let go first.
        if (_buckets.size() >= MAX_ADDRESSES)
            _buckets.erase(
                std::ranges::min_element(_buckets, {}, [](const auto& entry) { return entry.second.Since; }));
        found = _buckets.emplace(key, Bucket{.Left = burst, .Since = now, .Burst = burst, .Refill = refill}).first;
    }
    Bucket& bucket = found->second;
    // A clock that steps back adds nothing. An address with 10 left has 12 after 8 s; fractions
    // are kept for the next call.
    bucket.Left = std::min(bucket.Burst, bucket.Left + static_cast<double>(std::max<Millis>(now - bucket.Since, 0)) /
                                                           static_cast<double>(bucket.Refill));
    bucket.Since = now;
    return bucket;
}

void NewAccounts::Refuse(Millis wait) {
    _refusals.Report("New accounts were refused to an address that had made too many of them lately");
    throw CallError::Busy(fmt::format("Too many new accounts from this address: try again in {} s", SecondsUp(wait)),
                          wait);
}

} // namespace vantrel::server
