/*
 * Prices a gem skip by charging for each begun step of the time left, and builds the JSON for a
 * wait's times and for the skip replies.
 */
#include "server/progress/Wait.h"

#include "server/economy/Gems.h"

#include <cmath>

namespace vantrel::server {
namespace {

double Steps(const SkipPricing& pricing, Millis timeLeft) {
    // Integer division drops the part second: 61,900 ms counts as 61 s, which with a 60-second
    // step is 1.0167 steps and is charged as 2.
    const std::int64_t wholeSeconds = timeLeft / SECOND;
    return static_cast<double>(wholeSeconds) / pricing.StepSeconds;
}

std::int64_t Price(const SkipPricing& pricing, double steps) {
    return std::llround(std::ceil(steps)) * pricing.GemsPerStep;
}

} // namespace

Json Wait::Times(Millis now) const {
    return {{"StartTime", std::to_string(Starts)},
            {"EndTime", std::to_string(Ends)},
            {"TimeLeft", Confirmed ? 0.0 : static_cast<double>(Left(now)) / SECOND}};
}

std::int64_t UnlockSkipPrice(const Config& config, Millis timeLeft) {
    return Price(config.SectorSkip, Steps(config.SectorSkip, timeLeft));
}

std::int64_t ResearchSkipPrice(const Config& config, Millis timeLeft) {
    // Rounding to thousandths comes before the ceiling. With a 3600-second step, 3601 s is 1.00028
    // steps, becomes 1.000 and costs 1 step; 3602 s is 1.00056, becomes 1.001 and costs 2.
    return Price(config.ResearchSkip, std::round(Steps(config.ResearchSkip, timeLeft) * 1000) / 1000);
}

Json SkipReply(const Call& call, bool completed, std::int64_t price) {
    const std::int64_t gems = Gems(call);
    // A completed skip reports enough gems whatever the balance, since the balance may be below
    // the price once that price is paid.
    return {{"IsCompleted", completed},
            {"HardCurrency", gems},
            {"ReqHardCurrency", price},
            {"HasEnoughHC", completed || gems >= price}};
}

} // namespace vantrel::server
