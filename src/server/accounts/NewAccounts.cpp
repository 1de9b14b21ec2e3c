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

void NewAccounts::Check(const std::string& address, Millis now) {
    if (const Millis wait = WaitFor(address, now, false); wait > 0)
        Refuse(wait);
}

void NewAccounts::Take(const std::string& address, Millis now) {
    if (const Millis wait = WaitFor(address, now, true); wait > 0)
        Refuse(wait);
}

Millis NewAccounts::WaitFor(const std::string& address, Millis now, bool takes) {
    const std::scoped_lock lock(_mutex);
    Bucket* bucket = Fill(address, now);
    if (!bucket)
        return 0;
    if (bucket->Left < 1)
        return static_cast<Millis>(std::ceil((1 - bucket->Left) * REFILL));
    bucket->Left -= takes ? 1 : 0;
    return 0;
}

NewAccounts::Bucket* NewAccounts::Fill(const std::string& address, Millis now) {
    if (address.empty())
        return nullptr;
    auto found = _buckets.find(address);
    if (found == _buckets.end()) {
        if (_buckets.size() >= MAX_ADDRESSES)
            std::erase_if(_buckets, [&](const auto& entry) {
                return entry.second.Left + static_cast<double>(now - entry.second.Since) / REFILL >= BURST;
            });
        // Should every address still be short of accounts, the one that has waited longest is let go first.
        if (_buckets.size() >= MAX_ADDRESSES)
            _buckets.erase(
                std::ranges::min_element(_buckets, {}, [](const auto& entry) { return entry.second.Since; }));
        found = _buckets.emplace(address, Bucket{.Since = now}).first;
    }
    Bucket& bucket = found->second;
    bucket.Left =
        std::min<double>(BURST, bucket.Left + static_cast<double>(std::max<Millis>(now - bucket.Since, 0)) / REFILL);
    bucket.Since = now;
    return &bucket;
}

void NewAccounts::Refuse(Millis wait) {
    _refusals.Report("New accounts were refused to an address that had made too many of them lately");
    throw CallError::Busy(fmt::format("Too many new accounts from this address: try again in {} s", SecondsUp(wait)),
                          wait);
}

} // namespace vantrel::server
