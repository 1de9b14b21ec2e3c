/*
 * Shares out a fixed number of places between callers by fairness rather than by who asks first. A
 * place is free, held by a running sign-in or kept for a turn that has come, and `_held + _kept`
 * never passes `PLACES`. No timer drives this: `Enter` and `Leave` call `Keep`, which drops stale
 * turns and hands free places to waiting ones, using the time that the caller passes in. One mutex
 * guards the maps and counters, and the helpers that touch them run with it held; `Took` needs no
 * lock, as its average is atomic.
 */
#include "server/accounts/SignInLine.h"

#include "server/core/CallError.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantrel::server {
namespace {

/// How often turns that nobody came back for are looked for.
constexpr Millis SWEEP_INTERVAL = 100;

CallError Busy(Millis wait) {
    return CallError::Busy(fmt::format("The backend is busy with sign-ins: try again in {} s", SecondsUp(wait)), wait);
}

} // namespace

void SignInLine::Enter(const std::string& share, Kind kind, Millis now) {
    // Thrown once the line is let go: finding the catch takes a while, and a crowd asks again and again.
    if (const Millis wait = TryEnter(share, kind, now); wait > 0)
        throw Busy(wait);
}

Millis SignInLine::TryEnter(const std::string& share, Kind kind, Millis now) {
    const std::scoped_lock lock(_mutex);
    // Comes first, so that a place still free below is one that no turn that has come could use.
    Keep(now);
    const TurnKey key{share, kind};
    auto turn = _turns.find(key);
    if (turn != _turns.end() && turn->second.IsKept) {
        // The place moves from kept to held when `Grant` counts it, so the total stays the same.
        --_kept;
        _turns.erase(turn);
        Grant(share, now);
        return 0;
    }
    const auto found = _shares.find(share);
    if (_held + _kept < PLACES && (found == _shares.end() || !IsCapped(found))) {
        // The place came before the turn did; left behind, the turn would have a second one kept
        // for it.
        if (turn != _turns.end())
            _turns.erase(turn);
        Grant(share, now);
        return 0;
    }
    if (turn == _turns.end()) {
        if (_turns.size() >= MAX_TURNS)
            return SECOND;
        turn = _turns.emplace(key, Turn{.Asked = now}).first;
        // The turn is already in the map here, and `WaitFor` skips it by its key.
        turn->second.Comes = now + WaitFor(key, turn->second, now);
    } else if (now + LEAD >= turn->second.Comes) {
        // Its turn has come, and no place has freed since.
        turn->second.Comes = now + SECOND;
    } else {
        // Asked again before it was told to, as a crowd does: the others go first.
        Use(share, now);
    }
    // 0 means that a place was taken, so a refusal must be at least 1.
    return std::max<Millis>(turn->second.Comes - now, 1);
}

void SignInLine::Knock(const std::string& share, Millis now) {
    Millis wait = 0;
    {
        const std::scoped_lock lock(_mutex);
        const auto turn = _turns.find({share, Kind::NewName});
        if (turn == _turns.end() || turn->second.IsKept || now + LEAD >= turn->second.Comes ||
            _turns.contains({share, Kind::KnownName}))
            return;
        // `Enter` is not reached after this throw, so the early ask is counted once.
        Use(share, now);
        wait = turn->second.Comes - now;
    }
    throw Busy(wait);
}

void SignInLine::Leave(const std::string& share, Millis now) {
    const std::scoped_lock lock(_mutex);
    --_held;
    if (const auto found = _shares.find(share); found != _shares.end())
        --found->second.Holds;
    // Under the same lock, so the freed place goes to a waiting turn before a newcomer can see it.
    Keep(now);
}

void SignInLine::Took(Millis hash) {
    // A moving average in which the latest hash weighs an eighth: 150 and then 310 gives (1050 +
    // 310) / 8 = 170. It never falls below 1.
    _hashMillis = (7 * _hashMillis + std::max<Millis>(hash, 1)) / 8;
}

bool SignInLine::IsCapped(std::map<std::string, Share, std::less<>>::const_iterator share) {
    // The embedded backend's calls come from its own device.
    return !share->first.empty() && share->second.Holds >= SHARE_PLACES;
}

double SignInLine::Used(const Share& share, Millis now) {
    // 4 uses count as 2 after one `HALF_LIFE` and as 1 after two. A `now` before `Since` counts as
    // no time passed, or the sum would grow.
    return share.Used * std::exp2(-static_cast<double>(std::max<Millis>(now - share.Since, 0)) / HALF_LIFE);
}

void SignInLine::Use(const std::string& share, Millis now) {
    if (_shares.size() >= MAX_SHARES && !_shares.contains(share))
        ForgetShares(now);
    Share& used = _shares[share];
    // Must precede the change of `Since`, from which the old sum's decay is measured.
    used.Used = Used(used, now) + 1;
    used.Since = now;
}

bool SignInLine::IsBefore(const TurnKey& a, const Turn& turnA, const TurnKey& b, const Turn& turnB, Millis now) const {
    if (a.second != b.second)
        return a.second < b.second;
    const auto used = [&](const std::string& share) {
        const auto found = _shares.find(share);
        return found == _shares.end() ? 0.0 : Used(found->second, now);
    };
    const double usedA = used(a.first);
    const double usedB = used(b.first);
    if (usedA != usedB)
        return usedA < usedB;
    return std::pair(turnA.Asked, a.first) < std::pair(turnB.Asked, b.first);
}

void SignInLine::Keep(Millis now) {
    if (now >= _nextSweep) {
        _nextSweep = now + SWEEP_INTERVAL;
        std::erase_if(_turns, [&](const auto& entry) {
            const bool isOver = now > entry.second.Comes + GRACE;
            // A kept turn that runs out frees its place, which the loop below can give away in
            // this same call.
            _kept -= isOver && entry.second.IsKept;
            return isOver;
        });
    }
    while (_held + _kept < PLACES) {
        auto best = _turns.end();
        for (auto turn = _turns.begin(); turn != _turns.end(); ++turn) {
            if (turn->second.IsKept || now + LEAD < turn->second.Comes)
                continue;
            if (const auto found = _shares.find(turn->first.first); found != _shares.end() && IsCapped(found))
                continue;
            if (best == _turns.end() || IsBefore(turn->first, turn->second, best->first, best->second, now))
                best = turn;
        }
        if (best == _turns.end())
            return;
        best->second.IsKept = true;
        ++_kept;
    }
}

void SignInLine::Grant(const std::string& share, Millis now) {
    Use(share, now);
    ++_shares[share].Holds;
    ++_held;
}

Millis SignInLine::WaitFor(const TurnKey& key, const Turn& turn, Millis now) const {
    // Each turn before it, and each place kept, takes a place as one frees.
    auto ahead = static_cast<Millis>(_kept);
    for (const auto& [other, otherTurn] : _turns)
        ahead += other != key && IsBefore(other, otherTurn, key, turn, now);
    // With 19 ahead, hashes of 150 ms and 2 slots, this is 20 * 150 / 2 = 1500 ms, which is then
    // rounded up to whole seconds.
    const Millis wait = (ahead + 1) * _hashMillis / _hashSlots;
    return SecondsUp(std::max(wait, SECOND)) * SECOND;
}

void SignInLine::ForgetShares(Millis now) {
    // Those that hold neither a place nor a turn, the ones that used least first, down to three quarters.
    std::vector<std::pair<double, std::string>> idle;
    for (const auto& [name, share] : _shares)
        if (share.Holds == 0 && !_turns.contains({name, Kind::KnownName}) && !_turns.contains({name, Kind::NewName}))
            idle.emplace_back(Used(share, now), name);
    // Can't wrap below zero, since `Use` calls this only at `MAX_SHARES` or more. At 100,000
    // shares up to 25,000 go, so the full walk is not repeated for each new share.
    const std::size_t excess = std::min(idle.size(), _shares.size() - MAX_SHARES * 3 / 4);
    std::ranges::nth_element(idle, idle.begin() + static_cast<std::ptrdiff_t>(excess));
    for (std::size_t i = 0; i < excess; ++i)
        _shares.erase(idle[i].second);
}

} // namespace vantrel::server
