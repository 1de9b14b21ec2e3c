#pragma once

#include "server/core/FailureLines.h"
#include "server/core/Time.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace vantrel::server {

/// How often one kind of call that adds rows which stay may be made: a bucket for each account and one for each
/// address, each of which holds `Burst` calls when full and gains one every `Refill`.
struct Allowance {
    /// What the calls are, for the refusal: "logins".
    const char* What;
    int PlayerBurst;
    Millis PlayerRefill;
    int AddressBurst;
    Millis AddressRefill;
};

/// Logins, each of which adds a ticket that lives a day: enough for a player who starts the game again and again, and
/// for a school or an office behind one address.
inline constexpr Allowance LOGINS{"logins", 20, 3 * MINUTE, 600, SECOND};
/// Device ids that the logins of social names hand out, each a row for good: one for each device that takes over the
/// account.
inline constexpr Allowance DEVICE_IDS{"new devices", 5, HOUR, 300, 12 * SECOND};
/// Calls that add rows for good whatever they are sent, such as a row of the ledger or a purchase: payments, which have
/// no receipt to verify, and what gems buy over and over.
inline constexpr Allowance LASTING_ROWS{"calls that add rows", 60, 5 * SECOND, 3000, SECOND / 10};

/// Bounds, by the player and by the address, the calls that add rows at each call and have nothing else that bounds
/// them, so that no player can grow the database without end. A caller that has used its account's allowance is told
/// to try again later (`CallError` 1199); one whose address has used its own is told that the backend is busy, since
/// others at that address may have used it. The embedded backend, whose calls have no address, is not bounded.
///
/// Any number of threads may ask at once.
class Allowances {
public:
    /// Accounts and addresses remembered at most, together; a full bucket is as good as none.
    static constexpr std::size_t MAX_REMEMBERED = 100'000;

    Allowances();

    /// Counts one call of `kind` by `player` from `address`, or throws `CallError` 1199 with the time until the next
    /// when either has none left, and then counts nothing.
    void Take(const Allowance& kind, std::int64_t player, const std::string& address, Millis now);

private:
    struct Bucket {
        double Left = 0;
        Millis Since = 0;
        double Burst = 0;
        Millis Refill = 0;
    };

    /// Lets go of the buckets that are full, or of those idle longest, when two more would pass `MAX_REMEMBERED`.
    void MakeRoom(Millis now);
    /// What the bucket under `key` has left now.
    Bucket& Fill(const std::string& key, double burst, Millis refill, Millis now);

    std::mutex _mutex;
    /// Under the kind and "account" and its row, or the kind and the address.
    std::map<std::string, Bucket, std::less<>> _buckets;
    FailureLines _refusals;
};

} // namespace vantrel::server
