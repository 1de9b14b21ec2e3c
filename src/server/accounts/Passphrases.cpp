#include "server/accounts/Passphrases.h"

#include "server/accounts/Secrets.h"
#include "server/core/CallError.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace vantrel::server {
namespace {

/// Holds one of the hashing slots.
class Slot {
public:
    explicit Slot(std::counting_semaphore<Passphrases::HASH_SLOTS>& slots) : _slots(slots) { _slots.acquire(); }
    ~Slot() { _slots.release(); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

private:
    std::counting_semaphore<Passphrases::HASH_SLOTS>& _slots;
};

Millis WaitAfter(int failures) {
    const int doublings = std::min(failures - Passphrases::FREE_FAILURES - 1, 20);
    return doublings < 0 ? 0 : std::min(Passphrases::FIRST_WAIT << doublings, Passphrases::MAX_WAIT);
}

} // namespace

Passphrases::Passphrases(std::function<void()> whileHashing) : _whileHashing(std::move(whileHashing)) {}

std::string Passphrases::Hash(std::string_view passphrase) {
    const Slot slot(_slots);
    if (_whileHashing)
        _whileHashing();
    return HashPassphrase(passphrase);
}

void Passphrases::Check(std::string_view provider, std::string_view name, const std::string& storedHash,
                        std::string_view passphrase, Millis now) {
    const std::string key = KeyOf(provider, name);
    {
        const std::scoped_lock lock(_mutex);
        Forget(now);
        Failures& failures = _failures[key];
        // One guess at a time, or a crowd of them would all pass before the first failure counted.
        if (failures.IsChecking)
            throw CallError(ErrorCode::InvalidNameOrPassphrase,
                            "A passphrase for this name is being checked: try again in a moment");
        if (failures.Until > now)
            throw CallError(ErrorCode::InvalidNameOrPassphrase,
                            fmt::format("Too many wrong passphrases for this name: try again in {} s",
                                        (failures.Until - now + SECOND - 1) / SECOND));
        failures.IsChecking = true;
    }
    bool matches = false;
    try {
        matches = Matches(storedHash, passphrase);
    } catch (...) {
        const std::scoped_lock lock(_mutex);
        _failures[key].IsChecking = false;
        throw;
    }

    const std::scoped_lock lock(_mutex);
    Failures& failures = _failures[key]; // Still there: `Forget` leaves a name alone while it is checked.
    failures.IsChecking = false;
    if (matches) {
        _failures.erase(key);
        return;
    }
    failures.Count = failures.Latest + MEMORY > now ? failures.Count + 1 : 1;
    failures.Latest = now;
    failures.Until = now + WaitAfter(failures.Count);
    throw CallError(ErrorCode::InvalidNameOrPassphrase, "The passphrase does not belong to this name");
}

std::string Passphrases::KeyOf(std::string_view provider, std::string_view name) {
    // The names' column compares this way too.
    std::string key = fmt::format("{}\n{}", provider, name);
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return key;
}

bool Passphrases::Matches(const std::string& storedHash, std::string_view passphrase) {
    const Slot slot(_slots);
    if (_whileHashing)
        _whileHashing();
    return MatchesPassphrase(storedHash, passphrase);
}

void Passphrases::Forget(Millis now) {
    if (_failures.size() < MAX_NAMES)
        return;
    const auto isIdle = [](const auto& entry) { return !entry.second.IsChecking; };
    std::erase_if(_failures, [&](const auto& entry) { return isIdle(entry) && entry.second.Latest + MEMORY <= now; });
    while (_failures.size() >= MAX_NAMES) {
        auto oldest = _failures.end();
        for (auto entry = _failures.begin(); entry != _failures.end(); ++entry)
            if (isIdle(*entry) && (oldest == _failures.end() || entry->second.Latest < oldest->second.Latest))
                oldest = entry;
        if (oldest == _failures.end())
            return;
        _failures.erase(oldest);
    }
}

} // namespace vantrel::server
