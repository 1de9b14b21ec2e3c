#pragma once

#include <optional>
#include <string>

namespace vantrel {

/// What a rewarded video earned, by the title data's estimate.
struct AdImpressionAnalyticDataBasic {
    std::string PlacementName;
    double Revenue = 0; ///< In `Currency`.
    std::string Precision;
    std::string Currency;
    std::string Duration;
    std::string Type;
    std::string Source;
};

/// The same as the network reports it.
struct AdImpressionAnalyticDataFull : AdImpressionAnalyticDataBasic {
    std::string AdNetwork;
    std::string Country;
    std::string Segment;
    std::optional<double> LifetimeRevenue;
};

} // namespace vantrel
