#pragma once

#include "server/accounts/Secrets.h"
#include "server/accounts/SignInLine.h"
#include "server/core/Time.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel::server {

/// Hashes and checks the passphrases of sign-ins on the callers' threads, a few at a time, and slows down guessing.
/// The sign-ins that hash or wait to take places of a `SignInLine`, in turn and in fair shares; one that finds none is
/// told when to come back, so that a crowd of sign-ins holds only a few of the callers' threads and every other call
/// goes on as if it were not there.
///
/// A caller that gets a name's passphrase wrong a few times in a row waits before its next try at that name, longer
/// after each, and no other caller waits for that. Whoever asks, a name is checked at most once a second: a caller
/// that finds the name taken is given the next turn that nobody holds, so that a crowd of accounts guessing at once
/// takes one turn each, and whoever joins them waits as many seconds as the crowd is large. A caller that is not
/// checked yet is told how long to wait; the right passphrase is never answered as a wrong one.
///
/// Shared by all callers; it never waits for the database, nor the database for it.
class Passphrases {
public:
    /// Hashes that run at once. Each takes a `HashMemory` of its own.
    static constexpr std::ptrdiff_t HASH_SLOTS = 4;
    /// Sign-ins that may wait for a slot besides. Each holds a thread of the calls meanwhile, so the sign-ins hold at
    /// most this many and `HASH_SLOTS`, however many ask; one more is told when to come back.
    static constexpr int HASH_QUEUE = SignInLine::PLACES - HASH_SLOTS;
    /// Wrong passphrases in a row from one caller for one name that cost it no wait.
    static constexpr int FREE_FAILURES = 5;
    /// The caller's wait after the first failure past those; it doubles with each further one, up to `MAX_WAIT`.
    static constexpr Millis FIRST_WAIT = SECOND;
    static constexpr Millis MAX_WAIT = 15 * MINUTE;
    /// The least time between the checks of one name, whoever asks.
    static constexpr Millis TURN = SECOND;
    /// How long a caller keeps a turn that it was given once the turn has come: long enough for a player to try again.
    static constexpr Millis TURN_KEPT = MINUTE;
    /// A caller's failures for a name are forgotten this long after the latest.
    static constexpr Millis MEMORY = DAY;
    /// Callers and names that are remembered at most, each; those idle longest go first.
    static constexpr std::size_t MAX_REMEMBERED = 100'000;

    /// A caller's place among those that hash or wait to, for as long as it lives. It is taken before the
    /// passphrase is looked at, so that a sign-in that finds none, and is told to come back (`CallError` 1199, busy),
    /// costs little more than its name's lookup and keeps any turn that it holds for that name. `share` is whose
    /// share of the places it takes: see `SignInLine`.
    class Place {
    public:
        Place(Passphrases& owner, std::string share, SignInLine::Kind kind);
        ~Place();
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

    private:
        friend class Passphrases;

        /// Waits for a slot, and then runs `hash` in it.
        auto Run(const auto& hash);

        Passphrases& _owner;
        const std::string _share;
        /// The slot's memory, once the place has a slot.
        HashMemory* _memory = nullptr;
    };

    /// See `SignInLine::Knock`.
    void Knock(const std::string& share) { _line.Knock(share, _clock()); }

    /// `clock` tells the time in Unix milliseconds as the calls see it. `whileHashing` runs on the caller's thread
    /// inside each hash or check, when it is set.
    explicit Passphrases(std::function<Millis()> clock, std::function<void()> whileHashing = nullptr);

    /// The stored form of a new name's passphrase.
    std::string Hash(Place& place, std::string_view passphrase);

    /// Throws `CallError` 1003, as for a wrong passphrase, when the stored hash of the identity `identity` is not one
    /// that this server writes (`IsStoredHash`): it is damaged or foreign, and no passphrase can match it. Nothing is
    /// hashed and no place is needed for that, so it is asked before a `Place` is taken. Standard error is told once
    /// for each such identity.
    void RefuseDamaged(std::int64_t identity, std::string_view storedHash);

    /// Throws `CallError` when `passphrase` is not the one of `storedHash`, and, without hashing, one that says how
    /// long to wait when it is not the turn of `caller` (a player's row, or 0 for whoever shows no ticket) to try
    /// `name`. `name` is the name's key, and its letter case in ASCII makes no difference. A damaged stored hash is
    /// refused as `RefuseDamaged` would, without a turn or a slot.
    void Check(Place& place, std::string_view provider, std::string_view name, std::int64_t caller,
               const std::string& storedHash, std::string_view passphrase, Millis now);

private:
    /// The tries of one name.
    struct Name {
        /// When the first turn that nobody holds comes.
        Millis NextTurn = 0;
        bool IsChecking = false;
    };

    /// One caller's tries of one name.
    struct Caller {
        int Failures = 0;
        Millis LatestFailure = 0;
        /// When the caller may try the name again, after its failures.
        Millis Until = 0;
        /// When the turn that the caller was given comes; 0 when it holds none.
        Millis Turn = 0;
    };

    using CallerKey = std::pair<std::string, std::int64_t>;

    static std::string KeyOf(std::string_view provider, std::string_view name);
    /// Marks `name` as being checked for `caller`, or throws how long the caller is to wait.
    void Admit(const std::string& name, std::int64_t caller, Millis now);
    void Settle(const std::string& name, std::int64_t caller, bool matches, Millis now);
    void Forget(Millis now);

    const std::function<Millis()> _clock;
    const std::function<void()> _whileHashing;
    /// The slots, taken in the order in which their places asked: a place that asks later could otherwise take each
    /// slot that frees, while one that asked first waits on.
    std::mutex _slotMutex;
    std::condition_variable _slotFreed;
    std::array<HashMemory, HASH_SLOTS> _memories;
    /// The memories of the free slots.
    std::vector<HashMemory*> _freeSlots;
    std::uint64_t _slotsAsked = 0;
    std::uint64_t _slotsGiven = 0;
    /// Callers that hash or wait to, at most `HASH_SLOTS` and `HASH_QUEUE`.
    SignInLine _line{HASH_SLOTS};

    std::mutex _mutex;
    std::map<std::string, Name, std::less<>> _names;
    std::map<CallerKey, Caller> _callers;
    /// The identities whose damaged hashes have been told of, at most `MAX_REMEMBERED`.
    std::set<std::int64_t> _damaged;
};

} // namespace vantrel::server
