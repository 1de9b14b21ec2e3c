/*
 * Limits calls with token buckets, one per account and one per address, that refill steadily with
 * time. `Take` makes room, tops up both buckets, and either takes one call from each or throws
 * with the time to wait. The buckets share one map under one mutex.
 */
#include "server/core/Allowances.h"

#include "server/core/CallError.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrel::server {
namespace {

// Time until a bucket holding `left` calls, less than 1, has a whole one: 0.25 left with a refill
// of 3 minutes waits 135 seconds. Rounding up keeps a caller from returning too early.
Millis Wait(double left, Millis refill) {
    return static_cast<Millis>(std::ceil((1 - left) * static_cast<double>(refill)));
}

} // namespace

Allowances::Allowances()
    : _refusals([](const std::string& line) { fmt::print(stderr, "{}\n", line); }, std::chrono::steady_clock::now,
                std::chrono::minutes(1)) {}

void Allowances::Take(const Allowance& kind, std::int64_t player, const std::string& address, Millis now) {
    if (address.empty())
        return;
    Millis wait = 0;
    bool isAddress = false;
    {
        const std::scoped_lock lock(_mutex);
        // Has to come before both `Fill` calls, since removing entries later could destroy the
        // bucket that `own` refers to.
        MakeRoom(now);
        Bucket& own =
            Fill(fmt::format("{} of account {}", kind.What, player), kind.PlayerBurst, kind.PlayerRefill, now);
        Bucket& shared =
            Fill(fmt::format("{} from {}", kind.What, address), kind.AddressBurst, kind.AddressRefill, now);
        // Both buckets are tested before either is charged, so a refusal costs nothing. The
        // account is tested first and names the reason when both are short.
        if (own.Left < 1) {
            wait = Wait(own.Left, own.Refill);
        } else if (shared.Left < 1) {
            wait = Wait(shared.Left, shared.Refill);
            isAddress = true;
        } else {
            own.Left -= 1;
            shared.Left -= 1;
            return;
        }
    }
    if (isAddress) {
        _refusals.Report(
            fmt::format("Too many {} were refused to an address that had made too many lately", kind.What));
        throw CallError::Busy(
            fmt::format("Too many {} from this address: try again in {} s", kind.What, SecondsUp(wait)), wait);
    }
    _refusals.Report(fmt::format("Too many {} were refused to an account that had made too many lately", kind.What));
    throw CallError(ErrorCode::TooManyTries,
                    fmt::format("Too many {} for this account: try again in {} s", kind.What, SecondsUp(wait)), wait);
}

void Allowances::MakeRoom(Millis now) {
    // Room for the two buckets of one call.
    if (_buckets.size() + 2 <= MAX_REMEMBERED)
        return;
    // Works out what each bucket would hold by now. Dropping a full one loses nothing, because
    // `Fill` starts a new one full.
    std::erase_if(_buckets, [&](const auto& entry) {
        const Bucket& bucket = entry.second;
        return bucket.Left + static_cast<double>(now - bucket.Since) / static_cast<double>(bucket.Refill) >=
               bucket.Burst;
    });
    // Should every bucket still be short, those that have waited longest are let go first.
    while (_buckets.size() + 2 > MAX_REMEMBERED)
        _buckets.erase(std::ranges::min_element(_buckets, {}, [](const auto& entry) { return entry.second.Since; }));
}

Allowances::Bucket& Allowances::Fill(const std::string& key, double burst, Millis refill, Millis now) {
    auto found = _buckets.find(key);
    if (found == _buckets.end())
        found = _buckets.emplace(key, Bucket{.Left = burst, .Since = now, .Burst = burst, .Refill = refill}).first;
    Bucket& bucket = found->second;
    // Adds the fraction earned since the last visit, up to the burst: 0.5 left, after 6 minutes at
    // one per 3 minutes, becomes 2.5. A clock that steps back earns nothing.
    bucket.Left = std::min(bucket.Burst, bucket.Left + static_cast<double>(std::max<Millis>(now - bucket.Since, 0)) /
                                                           static_cast<double>(bucket.Refill));
    // Never moves back, so the same stretch of time isn't credited twice.
    bucket.Since = std::max(bucket.Since, now);
    return bucket;
}

} // namespace vantrel::server
