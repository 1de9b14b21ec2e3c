#pragma once

#include "server/core/Time.h"

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace vantrel::server {

/// The places of sign-ins that hash a passphrase or wait to, given out in turn and in fair shares. A sign-in that finds
/// them all taken is told when to come back and given a turn for then: as places free, they are kept for the turns
/// that have come, so a caller that comes back when told is served before whoever asks the moment a place frees.
///
/// Turns are held by shares, one each for a known name and one for a new one: an address, or an account that has
/// signed in to the name before. A share holds at most a few places at once, and of the turns that have come the one
/// of a known name goes first, then that of the share that has used the fewest lately, counting each place that it had
/// and each time that it asked before it was told to. So a crowd from many addresses takes its share rather than every
/// place, signing in to a name never waits behind new names, and a share that asks for the first time, or comes back
/// only when told, waits for about one hash beside a crowd that asks again at once.
///
/// Any number of threads may ask at once.
class SignInLine {
public:
    /// What a sign-in asks for. Known names go first.
    enum class Kind { KnownName, NewName };

    /// Places in all: those that hash and those that wait for a slot to.
    static constexpr int PLACES = 12;
    /// Places that one share holds at once; the share of calls without an address has no bound.
    static constexpr int SHARE_PLACES = 4;
    /// How long before a turn's time its place is kept for it, and how long after it the place waits.
    static constexpr Millis LEAD = SECOND / 2;
    static constexpr Millis GRACE = 3 * SECOND;
    /// What a share used is forgotten by half in this long.
    static constexpr Millis HALF_LIFE = MINUTE;
    /// Shares remembered, and turns held, at most; beyond that a caller is told to come back without a turn.
    static constexpr std::size_t MAX_SHARES = 100'000;
    static constexpr std::size_t MAX_TURNS = 4096;

    /// `hashSlots` is how many hashes run at once, which with their length says how fast places free.
    explicit SignInLine(int hashSlots) : _hashSlots(hashSlots) {}

    /// Takes a place for `share`, or throws `CallError` 1199, busy, with the time until the turn that it holds.
    void Enter(const std::string& share, Kind kind, Millis now);
    /// Throws as `Enter` would, and counts an early ask, when `share` holds a turn for a new name that has not come
    /// and none for a known one: so a crowd that signs up new names, asking again at once, is turned away before its
    /// names are even looked up.
    void Knock(const std::string& share, Millis now);
    /// Gives back a place that `Enter` took.
    void Leave(const std::string& share, Millis now);
    /// How long the latest hashes took, which says how long the places in line wait.
    void Took(Millis hash);

private:
    struct Share {
        /// Places had and asks made too early lately, forgotten by half every `HALF_LIFE` since `Since`.
        double Used = 0;
        Millis Since = 0;
        int Holds = 0;
    };

    struct Turn {
        Millis Asked = 0;
        /// When the caller was told to come back.
        Millis Comes = 0;
        bool IsKept = false;
    };

    using TurnKey = std::pair<std::string, Kind>;

    /// What `Enter` does, but for the refusal: 0 when a place was taken, and otherwise how long to wait.
    Millis TryEnter(const std::string& share, Kind kind, Millis now);
    static bool IsCapped(std::map<std::string, Share, std::less<>>::const_iterator share);
    static double Used(const Share& share, Millis now);
    /// Counts one more use of `share`.
    void Use(const std::string& share, Millis now);
    /// Whether `a` goes before `b`: known names first, then the share that has used less, then the older turn.
    bool IsBefore(const TurnKey& a, const Turn& turnA, const TurnKey& b, const Turn& turnB, Millis now) const;
    /// Keeps the places that are free for the turns that have come, best first, and drops turns that nobody came for.
    void Keep(Millis now);
    void Grant(const std::string& share, Millis now);
    Millis WaitFor(const TurnKey& key, const Turn& turn, Millis now) const;
    void ForgetShares(Millis now);

    const int _hashSlots;
    std::atomic<Millis> _hashMillis = 150;

    std::mutex _mutex;
    std::map<std::string, Share, std::less<>> _shares;
    std::map<TurnKey, Turn> _turns;
    int _held = 0;
    int _kept = 0;
    Millis _nextSweep = 0;
};

} // namespace vantrel::server
