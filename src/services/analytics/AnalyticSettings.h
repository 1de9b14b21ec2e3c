#pragma once

#include <string>

namespace vantrel {

/// A token is all that tells Adjust which event it receives.
struct AdjustEventTokens {
    std::string LevelUp = "levlup";
    std::string AdClick = "adclik";
    std::string AdClosed = "adclos";
    std::string AdStarted = "adstrt";
    std::string AdImpressionBasic = "adimpb";
    std::string AdImpressionFull = "adimpf";
    std::string EngagementUnlockFactory = "unlfac";
    std::string EngagementUnlockWorker = "unlwrk";
    std::string StoreInitiatePurchase = "buyini";
    std::string StorePurchaseCancelled = "buycan";
    std::string StorePurchaseFailed = "buyerr";
    std::string StorePurchase = "bought";
    std::string TutorialBegin = "tutbeg";
    std::string TutorialEnd = "tutend";
};

/// What the analytics services know this build by. These values serve the stand-ins.
struct AnalyticSettings {
    std::string AdjustAppToken = "vantrellocal";
    AdjustEventTokens AdjustTokens;
    std::string AppsFlyerDevKey = "VantrelLocalStandInKey";
    std::string AppsFlyerAppId;
};

} // namespace vantrel
