#pragma once

#include <optional>
#include <string>

namespace vantrel {

/// What an advertising network says about one showing of an ad.
struct AdImpressionData {
    std::string AuctionId{};
    std::string AdUnit{};
    std::string Country{};
    std::string Ab{};
    std::string SegmentName{};
    std::string Placement{};
    std::string AdNetwork{};
    std::string InstanceName{};
    std::string InstanceId{};
    std::optional<double> Revenue{};
    std::string Precision{};
    std::optional<double> LifetimeRevenue{};
    std::string EncryptedCPM{};
    std::optional<int> ConversionValue{};
    std::string AllData{};
};

} // namespace vantrel
