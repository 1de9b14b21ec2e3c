#pragma once

#include "server/core/FailureLines.h"
#include "server/core/Time.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace vantrel::server {

/// Bounds the new accounts, of devices and of names, that each address makes over time: a bucket of them per address
/// that fills again steadily, deep enough for the many players who may share one address. A name that a device signs
/// up with its account's ticket is a player's second account, so it takes from an allowance of that account's own
/// first, and from its address only beyond that: a player behind a shared address costs it one account, not two. What
/// it refuses is printed on standard error in a line a minute at most. The embedded backend, whose callers have no
/// address, is not bounded.
///
/// Any number of threads may ask at once.
class NewAccounts {
public:
    /// New accounts that an address may make at once, and how often it may make one more beyond those.
    static constexpr int BURST = 300;
    static constexpr Millis REFILL = 4 * SECOND;
    /// Names that an account may sign up at once without counting on its address, one for each provider, and how
    /// often it may sign up one more so.
    static constexpr int ACCOUNT_NAMES = 2;
    static constexpr Millis ACCOUNT_REFILL = DAY;
    /// Addresses and accounts remembered at most, together; a full bucket is as good as none.
    static constexpr std::size_t MAX_ADDRESSES = 100'000;

    NewAccounts();

    /// Throws `CallError` 1199, busy, with the time until the next one, unless `address` may make a new account; or,
    /// when `account` is not 0, unless that account, calling from `address`, may sign up a new name.
    void Check(const std::string& address, Millis now, std::int64_t account = 0);
    /// Counts a new account made by `address`, or a new name of `account`; throws like `Check` when none is left.
    void Take(const std::string& address, Millis now, std::int64_t account = 0);

private:
    struct Bucket {
        double Left = 0;
        Millis Since = 0;
        /// What it holds when full, and how often it gains one.
        double Burst = 0;
        Millis Refill = 0;
    };

    /// How long the caller must wait for its next new account, or 0 when it may make one now, which it then makes
    /// when `takes`. The refusal is thrown apart, once the buckets are let go.
    Millis WaitFor(const std::string& address, std::int64_t account, Millis now, bool takes);
    /// What the bucket under `key` has left now.
    Bucket& Fill(const std::string& key, double burst, Millis refill, Millis now);
    [[noreturn]] void Refuse(Millis wait);

    std::mutex _mutex;
    /// Under each address, and under "account " and its row for each account's allowance of names.
    std::map<std::string, Bucket, std::less<>> _buckets;
    FailureLines _refusals;
};

} // namespace vantrel::server
