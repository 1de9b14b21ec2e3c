#pragma once

#include "server/core/FailureLines.h"
#include "server/core/Time.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace vantrel::server {

/// Bounds the new accounts, of devices and of names, that each address makes over time: a bucket of them per address
/// that fills again steadily, deep enough for the many players who may share one address. What it refuses is printed
/// on standard error in a line a minute at most. The embedded backend, whose callers have no address, is not bounded.
///
/// Any number of threads may ask at once.
class NewAccounts {
public:
    /// New accounts that an address may make at once, and how often it may make one more beyond those.
    static constexpr int BURST = 300;
    static constexpr Millis REFILL = 4 * SECOND;
    /// Addresses remembered at most; a full bucket is as good as none.
    static constexpr std::size_t MAX_ADDRESSES = 100'000;

    NewAccounts();

    /// Throws `CallError` 1199, busy, with the time until the next one, unless `address` may make a new account.
    void Check(const std::string& address, Millis now);
    /// Counts a new account made by `address`; throws like `Check` when it has none left.
    void Take(const std::string& address, Millis now);

private:
    struct Bucket {
        double Left = BURST;
        Millis Since = 0;
    };

    /// How long `address` must wait for its next new account, or 0 when it may make one now, which it then makes
    /// when `takes`. The refusal is thrown apart, once the buckets are let go.
    Millis WaitFor(const std::string& address, Millis now, bool takes);
    /// What `address` has left now; nothing when it is not bounded.
    Bucket* Fill(const std::string& address, Millis now);
    [[noreturn]] void Refuse(Millis wait);

    std::mutex _mutex;
    std::map<std::string, Bucket, std::less<>> _buckets;
    FailureLines _refusals;
};

} // namespace vantrel::server
