#include "engine/core/Clock.h"

#include "engine/core/Guid.h"
#include "engine/core/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>

namespace vantrel {
namespace {

/// The kernel's name for this boot, or nothing where it gives none in its usual form, a lower-case id.
std::string ReadBootId() {
#ifdef CLOCK_BOOTTIME
    constexpr std::size_t LENGTH = 36; // "6f1d1c3e-2a4b-4c5d-8e9f-0123456789ab"
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id(LENGTH, '\0');
    if (!file.read(id.data(), LENGTH) || (file.peek() != '\n' && file.peek() != std::ifstream::traits_type::eof()))
        return {};
    return IsGuid(id) ? id : std::string{};
#else
    return {};
#endif
}

} // namespace

SystemClock::SystemClock() : _bootId(ReadBootId()) {}

DateTime SystemClock::UtcNow() const {
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(0) + TimeSpan{sinceEpoch.count() / 100};
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
    const std::time_t seconds = utc.ToUnixMilliseconds() / 1000;
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return {};
    // Whole minutes, as a stored date spells it: zones before standard time had odd seconds.
    return {local.tm_gmtoff / 60 * 60 * TimeSpan::TICKS_PER_SECOND};
}

std::int64_t SystemClock::SteadyTicks() const {
#ifdef CLOCK_BOOTTIME
    // Unlike std::chrono::steady_clock, it goes on while the machine sleeps.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (now.tv_sec * TimeSpan::TICKS_PER_SECOND) + (now.tv_nsec / 100);
#else
    const std::chrono::nanoseconds sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return sinceStart.count() / 100;
#endif
}

void VirtualClock::Advance(double seconds) {
    if (seconds < 0)
        return Shift(seconds);
    const std::int64_t ticks = std::llround(seconds * TimeSpan::TICKS_PER_SECOND);
    _ticks += ticks;
    _steadyTicks += ticks;
    _passedTicks += ticks;
}

void VirtualClock::Shift(double seconds) {
    _ticks += std::llround(seconds * TimeSpan::TICKS_PER_SECOND);
}

void VirtualClock::Reboot(double seconds) {
    Advance(std::max(seconds, 0.0));
    _steadyTicks = 0;
    ++_boots;
}

std::string VirtualClock::BootId() const {
    Random mix(static_cast<std::uint64_t>(_startTicks) ^ (static_cast<std::uint64_t>(_boots.load()) << 48U));
    const std::uint64_t high = mix.Next();
    const std::uint64_t low = mix.Next();
    // In the kernel's form: 8-4-4-4-12 hexadecimal digits.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32U, (high >> 16U) & 0xFFFFU, high & 0xFFFFU,
                       low >> 48U, low & 0xFFFF'FFFF'FFFFU);
}

} // namespace vantrel
