#pragma once

#include "server/core/Time.h"

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <semaphore>
#include <string>
#include <string_view>

namespace vantrel::server {

/// Hashes and checks the passphrases of sign-ins on the callers' threads, a few at a time, and slows down guessing:
/// after a run of wrong passphrases for one name, that name is refused unchecked for a while, longer after each.
/// Shared by all callers; it never waits for the database, nor the database for it.
class Passphrases {
public:
    /// Hashes that run at once. Each takes 64 MiB.
    static constexpr std::ptrdiff_t HASH_SLOTS = 4;
    /// Wrong passphrases for one name that cost no wait.
    static constexpr int FREE_FAILURES = 5;
    /// The wait after the first failure past those; it doubles with each further one, up to `MAX_WAIT`.
    static constexpr Millis FIRST_WAIT = SECOND;
    static constexpr Millis MAX_WAIT = 15 * MINUTE;
    /// A name's failures are forgotten this long after the latest.
    static constexpr Millis MEMORY = DAY;
    /// Names whose failures are remembered at most; the oldest go first.
    static constexpr std::size_t MAX_NAMES = 100'000;

    /// `whileHashing` runs on the caller's thread inside each hash or check, when it is set.
    explicit Passphrases(std::function<void()> whileHashing = nullptr);

    /// The stored form of a new name's passphrase.
    std::string Hash(std::string_view passphrase);

    /// Throws `CallError` when `passphrase` is not the one of `storedHash`, and without hashing when `name` is waiting
    /// out its failures or another passphrase for it is being checked. `name` is compared without regard to the
    /// letter case of ASCII.
    void Check(std::string_view provider, std::string_view name, const std::string& storedHash,
               std::string_view passphrase, Millis now);

private:
    struct Failures {
        int Count = 0;
        Millis Latest = 0;
        /// When the name may be tried again.
        Millis Until = 0;
        bool IsChecking = false;
    };

    static std::string KeyOf(std::string_view provider, std::string_view name);
    bool Matches(const std::string& storedHash, std::string_view passphrase);
    void Forget(Millis now);

    const std::function<void()> _whileHashing;
    std::counting_semaphore<HASH_SLOTS> _slots{HASH_SLOTS};

    std::mutex _mutex;
    std::map<std::string, Failures, std::less<>> _failures;
};

} // namespace vantrel::server
