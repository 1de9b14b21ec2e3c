/*
 * Hashes passphrases on the callers' threads under two separate limits: how many hash at once, and
 * how often one name is tried. A `Place` enters the line when it is made, and its `Run` waits for
 * a hash memory, which goes back when the place is destroyed. `Check` first asks `Admit` for the
 * name's turn, then hashes, then hands the outcome to `Settle`. `_slotMutex` guards the slots and
 * `_mutex` the tries; neither is held during a hash.
 */
#include "server/accounts/Passphrases.h"

#include "server/accounts/Secrets.h"
#include "server/core/CallError.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <iterator>

namespace vantrel::server {

Passphrases::Place::Place(Passphrases& owner, std::string share, SignInLine::Kind kind)
    : _owner(owner), _share(std::move(share)) {
    // If this throws, the destructor does not run, so a refused sign-in does not leave a line that
    // it never entered.
    _owner._line.Enter(_share, kind, _owner._clock());
}

Passphrases::Place::~Place() {
    // Null when the place never ran, as when `Admit` refused the caller; then there is only the
    // line to leave.
    if (_memory != nullptr) {
        std::unique_lock lock(_owner._slotMutex);
        // Kept for whoever waits, and given back when the memories kept already are enough for them, so that the
        // sign-ins between crowds hold no address space of their own.
        const auto kept = std::ranges::count_if(_owner._freeSlots, &HashMemory::IsMapped);
        // Asked less given is the number still waiting. With 9 asked and 7 given, two wait: two
        // mapped memories in stock are enough and this one is released, while with one in stock it
        // stays mapped.
        if (_owner._slotsAsked - _owner._slotsGiven <= static_cast<std::uint64_t>(kept)) {
            // The memory is not in the free list yet, so nobody can take it while it is released
            // without the lock.
            lock.unlock();
            _memory->Release();
            lock.lock();
        }
        _owner._freeSlots.push_back(_memory);
        // Wakes all, because only the place whose turn is next can go on: a single wake-up might
        // reach another and be lost.
        _owner._slotFreed.notify_all();
    }
    _owner._line.Leave(_share, _owner._clock());
}

// To be called once per place: a second call would overwrite `_memory`, and the first slot would
// never be given back.
auto Passphrases::Place::Run(const auto& hash) {
    {
        std::unique_lock lock(_owner._slotMutex);
        // A number drawn under the lock fixes the order: turn 5 goes once five slots have been
        // given to those before it.
        const std::uint64_t turn = _owner._slotsAsked++;
        _owner._slotFreed.wait(lock, [&] { return !_owner._freeSlots.empty() && _owner._slotsGiven == turn; });
        // One that is mapped already, if any.
        const auto free = std::ranges::find_if(_owner._freeSlots, &HashMemory::IsMapped);
        // The wait ended with the list not empty, so there is a last element to fall back on.
        const auto taken = free != _owner._freeSlots.end() ? free : std::prev(_owner._freeSlots.end());
        _memory = *taken;
        _owner._freeSlots.erase(taken);
        ++_owner._slotsGiven;
        // The next in line may find a slot free too.
        _owner._slotFreed.notify_all();
    }
    if (_owner._whileHashing)
        _owner._whileHashing();
    // Started once the slot is held, so that the line learns how long a hash takes without the
    // time spent waiting for it.
    const auto start = std::chrono::steady_clock::now();
    auto result = hash(*_memory);
    _owner._line.Took(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    return result;
}

namespace {

Millis WaitAfter(int failures) {
    // Failure 5 gives -1 and no wait, failure 6 gives 1 s, failure 7 gives 2 s, and failure 16
    // would give 1024 s but is cut to 15 minutes. The limit of 20 keeps the shift in range however
    // many failures there are.
    const int doublings = std::min(failures - Passphrases::FREE_FAILURES - 1, 20);
    return doublings < 0 ? 0 : std::min(Passphrases::FIRST_WAIT << doublings, Passphrases::MAX_WAIT);
}

CallError Wait(std::string_view why, Millis wait) {
    return {ErrorCode::TooManyTries, fmt::format("{}: try again in {} s", why, SecondsUp(wait)), wait};
}

CallError WrongPassphrase() {
    return {ErrorCode::InvalidNameOrPassphrase, "The passphrase does not belong to this name"};
}

} // namespace

Passphrases::Passphrases(std::function<Millis()> clock, std::function<void()> whileHashing)
    : _clock(std::move(clock)), _whileHashing(std::move(whileHashing)) {
    for (HashMemory& memory : _memories)
        _freeSlots.push_back(&memory);
}

std::string Passphrases::Hash(Place& place, std::string_view passphrase) {
    return place.Run([&](HashMemory& memory) { return HashPassphrase(passphrase, memory); });
}

void Passphrases::RefuseDamaged(std::int64_t identity, std::string_view storedHash) {
    if (IsStoredHash(storedHash))
        return;
    bool isNew = false;
    {
        const std::scoped_lock lock(_mutex);
        // Emptied whole when full, after which an identity may be reported a second time.
        if (_damaged.size() >= MAX_REMEMBERED)
            _damaged.clear();
        isNew = _damaged.insert(identity).second;
    }
    if (isNew)
        fmt::print(stderr,
                   "The stored passphrase hash of identity {} is not in the form that this server writes: it is "
                   "damaged, and every sign-in to it is refused as a wrong passphrase\n",
                   identity);
    throw WrongPassphrase();
}

void Passphrases::Check(Place& place, std::string_view provider, std::string_view name, std::int64_t caller,
                        const std::string& storedHash, std::string_view passphrase, Millis now) {
    if (!IsStoredHash(storedHash))
        throw WrongPassphrase();
    const std::string key = KeyOf(provider, name);
    // Stays outside the `try`: a caller refused here must not clear the mark of the one whose
    // check is running.
    Admit(key, caller, now);
    bool matches = false;
    try {
        matches = place.Run([&](HashMemory& memory) { return MatchesPassphrase(storedHash, passphrase, memory); });
    } catch (...) {
        // A hash that threw counts as no failure, but the mark must go, or the name would be
        // refused to everyone from then on.
        const std::scoped_lock lock(_mutex);
        _names[key].IsChecking = false;
        throw;
    }
    Settle(key, caller, matches, now);
    if (!matches)
        throw WrongPassphrase();
}

std::string Passphrases::KeyOf(std::string_view provider, std::string_view name) {
    // The names' column compares this way too.
    std::string key = fmt::format("{}\n{}", provider, name);
    // Taken as unsigned, since `tolower` is undefined for the negative values that bytes beyond
    // ASCII may have as `char`.
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return key;
}

void Passphrases::Admit(const std::string& key, std::int64_t callerId, Millis now) {
    const std::scoped_lock lock(_mutex);
    // Comes before the references below are taken, as it may erase the entries they would refer
    // to.
    Forget(now);
    Caller& caller = _callers[{key, callerId}];
    if (caller.Until > now)
        throw Wait("Too many wrong passphrases for this name", caller.Until - now);

    Name& name = _names[key];
    if (caller.Turn + TURN_KEPT <= now)
        caller.Turn = 0;
    // One check at a time, or a crowd of them would all pass before the first failure counted.
    if ((caller.Turn != 0 ? caller.Turn : name.NextTurn) <= now && !name.IsChecking) {
        caller.Turn = 0;
        // Never moved back, since later turns may be promised already. If A checks at 10 s, B is
        // given 11 s and C 12 s, and the next free turn is 13 s; B's check at 11 s leaves it
        // there.
        name.NextTurn = std::max(name.NextTurn, now + TURN);
        name.IsChecking = true;
        return;
    }
    if (caller.Turn == 0) {
        // Only a caller without a turn draws one, so asking again early neither loses its turn nor
        // takes up another.
        caller.Turn = std::max(name.NextTurn, now);
        name.NextTurn = caller.Turn + TURN;
    }
    // A turn that has come while another check still runs would give 0 or less, so at least 1 ms
    // is told.
    throw Wait("This name is being tried elsewhere", std::max<Millis>(caller.Turn - now, 1));
}

void Passphrases::Settle(const std::string& key, std::int64_t callerId, bool matches, Millis now) {
    const std::scoped_lock lock(_mutex);
    _names[key].IsChecking = false; // Still there: `Forget` leaves a name alone while it is checked.
    if (matches) {
        // Its run of failures ends, and only its own: the owner's sign-in forgives no stranger.
        _callers.erase({key, callerId});
        return;
    }
    // May make the entry anew, if `Forget` dropped it during the hash; the count then starts at 1,
    // as it does a day after the latest failure.
    Caller& caller = _callers[{key, callerId}];
    caller.Failures = caller.LatestFailure + MEMORY > now ? caller.Failures + 1 : 1;
    caller.LatestFailure = now;
    caller.Until = now + WaitAfter(caller.Failures);
}

void Passphrases::Forget(Millis now) {
    // A name matters while its turns are taken, and a caller while it holds a turn or failures.
    if (_names.size() >= MAX_REMEMBERED)
        std::erase_if(_names,
                      [&](const auto& entry) { return !entry.second.IsChecking && entry.second.NextTurn <= now; });
    if (_callers.size() < MAX_REMEMBERED)
        return;
    std::erase_if(_callers, [&](const auto& entry) {
        return entry.second.Turn + TURN_KEPT <= now && entry.second.LatestFailure + MEMORY <= now;
    });
    const auto lastSeen = [](const auto& entry) { return std::max(entry.second.LatestFailure, entry.second.Turn); };
    // When dropping the expired ones is not enough, callers with live failures or turns go too,
    // the longest idle first, until there is room for one more.
    while (_callers.size() >= MAX_REMEMBERED)
        _callers.erase(std::ranges::min_element(_callers, {}, lastSeen));
}

} // namespace vantrel::server
