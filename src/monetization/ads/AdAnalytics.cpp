/*
 * Gathers the values of an ad step once and copies them into the record type that each service
 * takes. Start, close and click go to the event bus and to Adjust; impressions go to Firebase as
 * well. A full impression begins as a basic one, and the network's own figures are then laid over
 * it.
 */
#include "monetization/ads/AdAnalytics.h"

#include "data/RepositoryManager.h"
#include "data/title/PlayFabTitleRepository.h"
#include "platform/ads/AdImpressionData.h"
#include "services/ads/AdImpressionAnalyticData.h"
#include "services/analytics/AnalyticService.h"

#include <concepts>

namespace vantrel::AdAnalytics {
namespace {

constexpr const char* AD_TYPE = "RewardedVideo";
constexpr const char* AD_SOURCE = "IronSource";

// The revenue is the title data's estimate, or 0 when there is none. The other values are fixed,
// and SendImpressionFull later replaces the precision and, if it can, the revenue.
AdImpressionAnalyticDataBasic CreateAdImpressionAnalyticData(std::string placementName) {
    const auto& estimate = Repositories().PlayFabTitle->DboCollection().Title->AdImpressionBasicRevenue;
    return {.PlacementName = std::move(placementName),
            .Revenue = estimate ? estimate->Revenue : 0,
            .Precision = "UNK",
            .Currency = "USD",
            .Duration = "1",
            .Type = AD_TYPE,
            .Source = AD_SOURCE};
}

// Each service has its own record of the same values.

template <class Record>
Record Impression(const AdImpressionAnalyticDataBasic& data) {
    Record record;
    record.PlacementName = data.PlacementName;
    // Record types differ in the name of this field, and the choice is made as the template is
    // compiled. A record with neither Purpose nor Placement does not compile.
    if constexpr (requires { record.Purpose; })
        record.Purpose = data.PlacementName;
    else
        record.Placement = data.PlacementName;
    record.Revenue = data.Revenue;
    record.Precision = data.Precision;
    record.Currency = data.Currency;
    record.Duration = data.Duration;
    record.Type = data.Type;
    record.Source = data.Source;
    return record;
}

// The full data passes as basic data here, so Impression fills the shared fields and only the
// network's extras are added below.
template <class Record>
Record FullImpression(const AdImpressionAnalyticDataFull& data) {
    Record record = Impression<Record>(data);
    record.AdNetwork = data.AdNetwork;
    record.Country = data.Country;
    record.Segment = data.Segment;
    // The bus leaves out a lifetime revenue that the network did not give; Firebase and Adjust send it as 0.
    if constexpr (std::same_as<decltype(record.LifeTimeRevenue), double>)
        record.LifeTimeRevenue = data.LifetimeRevenue.value_or(0);
    else
        record.LifeTimeRevenue = data.LifetimeRevenue;
    return record;
}

// Duration is a number here but text in the impression data, while ECPM is text, so the two fixed
// values are written differently.
template <class Record>
Record Click(AdPlacementName placement) {
    Record record;
    record.PlacementName = ToString(placement);
    record.Duration = 1;
    record.Type = AD_TYPE;
    record.Source = AD_SOURCE;
    record.ECPM = "1";
    return record;
}

} // namespace

void SendStarted(AdPlacementName placement) {
    const std::string name = ToString(placement);
    Analytics().SendEvent(AdStartedAnalyticEvent{.PlacementName = name});
    Analytics().Adjust->SendEvent_AdStarted({name});
}

void SendClosed(AdPlacementName placement) {
    const std::string name = ToString(placement);
    Analytics().SendEvent(AdClosedAnalyticEvent{.PlacementName = name});
    Analytics().Adjust->SendEvent_AdClosed({name});
}

void SendClick(AdPlacementName placement) {
    Analytics().SendEvent(Click<AdClickAnalyticEvent>(placement));
    Analytics().Adjust->SendEvent_AdClick(Click<AdjustAnalyticEventDataAdClick>(placement));
}

void SendImpressionBasic(AdPlacementName placement) {
    // Built once, so that all three services report the same revenue.
    const AdImpressionAnalyticDataBasic data = CreateAdImpressionAnalyticData(ToString(placement));
    Analytics().SendEvent(Impression<AdImpressionBasicAnalyticEvent>(data));
    Analytics().Adjust->SendEvent_AdImpressionBasic(Impression<AdjustAnalyticEventDataAdImpressionBasic>(data));
    Analytics().Firebase->AdImpressionBasicEvent(Impression<AnalyticEventDataAdImpressionBasic>(data));
}

void SendImpressionFull(const AdImpressionData& impression) {
    // The first initializer fills the basic part. Currency, duration, type and source keep the
    // values set there.
    AdImpressionAnalyticDataFull data{CreateAdImpressionAnalyticData(impression.Placement), impression.AdNetwork,
                                      impression.Country, impression.SegmentName, impression.LifetimeRevenue};
    data.Precision = impression.Precision;
    // The estimate stays only when the network gave no revenue. With an estimate of 0.01, a
    // missing revenue sends 0.01, but a reported 0 sends 0.
    data.Revenue = impression.Revenue.value_or(data.Revenue);
    Analytics().SendEvent(FullImpression<AdImpressionFullAnalyticEvent>(data));
    Analytics().Adjust->SendEvent_AdImpressionFull(FullImpression<AdjustAnalyticEventDataAdImpressionFull>(data));
    Analytics().Firebase->AdImpressionFullEvent(FullImpression<AnalyticEventDataAdImpressionFull>(data));
}

} // namespace vantrel::AdAnalytics
