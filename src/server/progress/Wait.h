#pragma once

#include "server/core/Call.h"

#include <algorithm>

namespace vantrel::server {

/// A sector unlock or a research. It stays listed after its end, until the device has asked and been told so.
struct Wait {
    Millis Starts = 0;
    Millis Ends = 0;
    bool Confirmed = false;

    /// What is left of it at `now`: never more than its whole length, so that a clock that reads earlier than its
    /// start neither shows nor charges more than the whole.
    Millis Left(Millis now) const { return std::min(TimeLeft(Ends, now), std::max<Millis>(Ends - Starts, 0)); }
    /// `StartTime` and `EndTime` as decimal texts, and `TimeLeft` in seconds.
    Json Times(Millis now) const;
};

/// The gems that skip `timeLeft` of a sector unlock, reckoned as the game does for its price tag.
std::int64_t UnlockSkipPrice(const Config& config, Millis timeLeft);

/// The same for a research, where a step that is begun by less than half a thousandth is not charged.
std::int64_t ResearchSkipPrice(const Config& config, Millis timeLeft);

/// What the replies to both kinds of gem skip have in common.
Json SkipReply(const Call& call, bool completed, std::int64_t price);

} // namespace vantrel::server
