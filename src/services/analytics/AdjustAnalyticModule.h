/*
 * Gives game code one typed method for each Adjust event, and an event that tells how the
 * tracker's start and its sessions went. The SendEvent methods return nothing, so a refused record
 * shows in the log alone. The module keeps no copy of the tracker's state: AdId and IsEnabled ask
 * it at each call.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "services/analytics/bus/ZAnalyticModule.h"
#include "services/analytics/events/AdjustEvents.h"

namespace vantrel {

// A forward declaration is enough, as the type appears below by reference only.
struct AdjustResponse;

NAMED_ENUM(AdjustReadyState, None, Ready, Failed);

struct AdjustAnalyticModuleReadyEventArgs {
    // None is just the default; the module itself raises Ready or Failed.
    AdjustReadyState ReadyState = AdjustReadyState::None;
};

/// Sends the attribution events, each under its token from the build's settings.
class AdjustAnalyticModule final : public ZAnalyticModuleBehaviour {
public:
    /// Raised with Ready inside Begin, and again with the outcome of each session.
    Event<AdjustAnalyticModuleReadyEventArgs> OnReadyEvent;

    std::string AdId() const;
    bool IsEnabled() const;

    void SendEvent_LevelUp(const AdjustAnalyticEventDataLevelUp& data);
    void SendEvent_AdClick(const AdjustAnalyticEventDataAdClick& data);
    void SendEvent_AdClosed(const AdjustAnalyticEventDataAdClosed& data);
    void SendEvent_AdStarted(const AdjustAnalyticEventDataAdStarted& data);
    void SendEvent_AdImpressionBasic(const AdjustAnalyticEventDataAdImpressionBasic& data);
    void SendEvent_AdImpressionFull(const AdjustAnalyticEventDataAdImpressionFull& data);
    void SendEvent_EngagementUnlockFactory(const AdjustAnalyticEventDataEngagementUnlockFactory& data);
    void SendEvent_EngagementUnlockWorker(const AdjustAnalyticEventDataEngagementUnlockWorker& data);
    void SendEvent_StoreInitiatePurchase(const AdjustAnalyticEventDataStoreInitiatePurchase& data);
    void SendEvent_StorePurchaseCancelled(const AdjustAnalyticEventDataStorePurchaseCancelled& data);
    void SendEvent_StorePurchaseFailed(const AdjustAnalyticEventDataStorePurchaseFailed& data);
    void SendEvent_StorePurchase(const AdjustAnalyticEventDataStorePurchase& data);
    void SendEvent_TutorialBegin(const AdjustAnalyticEventDataTutorial& data);
    void SendEvent_TutorialEnd(const AdjustAnalyticEventDataTutorial& data);

private:
    void OnBegin() override;
    void OnSessionTracked(const AdjustResponse& response);
    // Passes the state on without keeping it, so a late subscriber hears nothing until the next
    // session response.
    void Report(AdjustReadyState state);
};

} // namespace vantrel
