/*
 * Prints a text when it is first reported and only counts its repeats. There is no timer: a count
 * comes out when a later `Report` or `Settle` finds its window over, or at destruction.
 */
#include "server/core/FailureLines.h"

#include <fmt/core.h>

namespace vantrel::server {
namespace {

/// Texts counted at once beyond which a new one is printed uncounted, so that failures that differ every time cannot
/// grow the map.
constexpr std::size_t MAX_COUNTED = 64;

/// 3072 as "3,072".
std::string Grouped(std::int64_t number) {
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A comma goes before a digit when the digits left, itself included, divide by three: in
        // 3072, before the 0.
        if (at > 0 && (digits.size() - at) % 3 == 0)
            grouped += ',';
        grouped += digits[at];
    }
    return grouped;
}

} // namespace

FailureLines::~FailureLines() {
    for (const auto& [line, repeats] : _counted)
        PrintCount(repeats);
}

void FailureLines::Report(const std::string& line) {
    const auto now = _clock();
    const std::scoped_lock lock(_mutex);
    // Goes first, so that a repeat after its window is printed anew rather than added to the old
    // count.
    SettleAt(now);
    if (const auto counted = _counted.find(line); counted != _counted.end()) {
        ++counted->second.Count;
        counted->second.Latest = now;
        return;
    }
    _print(line);
    if (_counted.size() < MAX_COUNTED)
        _counted.emplace(line, Repeats{.Since = now, .Latest = now});
    _isCounting = !_counted.empty();
}

void FailureLines::Settle() {
    // Read without the lock; a stale false only leaves a count for a later call.
    if (!_isCounting)
        return;
    const auto now = _clock();
    const std::scoped_lock lock(_mutex);
    SettleAt(now);
}

void FailureLines::SettleAt(std::chrono::steady_clock::time_point now) {
    std::erase_if(_counted, [&](const auto& entry) {
        // Measured from the first print, so a failure that never pauses still gets its count.
        const bool isOver = now - entry.second.Since >= _window;
        if (isOver)
            PrintCount(entry.second);
        return isOver;
    });
    _isCounting = !_counted.empty();
}

void FailureLines::PrintCount(const Repeats& repeats) const {
    if (repeats.Count == 0)
        return;
    // Rounded up: 2.1 s reads as 3, and repeats at one instant as 1.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(repeats.Latest - repeats.Since).count();
    _print(fmt::format("... {} more like it in {} s", Grouped(repeats.Count), std::max<std::int64_t>(seconds, 1)));
}

} // namespace vantrel::server
