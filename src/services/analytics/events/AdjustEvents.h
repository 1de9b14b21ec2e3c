/*
 * Plain payload records whose texts start empty and whose numbers start at 0. A sender therefore
 * has to fill in each text, while a number that was left out looks the same as a real 0. Events
 * with the same fields share one type through an alias.
 */
#pragma once

#include <string>

// What the game tells Adjust. A record with an empty text is refused.
namespace vantrel {

struct AdjustAnalyticEventDataLevelUp {
    std::string Source;
    int Level = 0;
};

struct AdjustAnalyticEventDataAdClick {
    std::string PlacementName;
    int Duration = 0;
    std::string Type;
    std::string Source;
    std::string ECPM;
};

// A started ad uses this very type, so overloads cannot tell the two events apart, and a field
// added here lands in both.
struct AdjustAnalyticEventDataAdClosed {
    std::string PlacementName;
};
using AdjustAnalyticEventDataAdStarted = AdjustAnalyticEventDataAdClosed;

struct AdjustAnalyticEventDataAdImpressionBasic {
    std::string PlacementName;
    std::string Purpose;
    double Revenue = 0;
    std::string Precision;
    std::string Currency;
    std::string Duration;
    std::string Type;
    std::string Source;
};

// Repeats the eight fields of AdjustAnalyticEventDataAdImpressionBasic in the same order and adds
// four. The two types are not related, so a change to a common field has to be made in both.
struct AdjustAnalyticEventDataAdImpressionFull {
    std::string PlacementName;
    std::string Purpose;
    double Revenue = 0;
    std::string Precision;
    std::string Currency;
    std::string Duration;
    std::string Type;
    std::string Source;
    std::string AdNetwork;
    std::string Country;
    double LifeTimeRevenue = 0;
    std::string Segment;
};

struct AdjustAnalyticEventDataEngagementUnlockFactory {
    int FactoryNo = 0;
};

struct AdjustAnalyticEventDataEngagementUnlockWorker {
    int WorkerNo = 0;
};

struct AdjustAnalyticEventDataStoreInitiatePurchase {
    std::string ReceiptId;
    std::string Price;
    std::string Currency;
};
using AdjustAnalyticEventDataStorePurchaseCancelled = AdjustAnalyticEventDataStoreInitiatePurchase;
using AdjustAnalyticEventDataStorePurchaseFailed = AdjustAnalyticEventDataStoreInitiatePurchase;

struct AdjustAnalyticEventDataStorePurchase {
    std::string ReceiptId;
    std::string Revenue;
    std::string Currency;
};

struct AdjustAnalyticEventDataTutorial {
    std::string Part;
};

} // namespace vantrel
