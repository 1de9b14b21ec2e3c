#pragma once

#include "engine/core/Shared.h"
#include "services/analytics/AdjustAnalyticModule.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/analytics/bus/ZAnalyticService.h"
#include "services/analytics/events/GenericEvents.h"
#include "services/analytics/events/ZAnalyticEventNameParam.h"

namespace vantrel {

/// The game's one way to analytics, and the one header that a sender includes:
///
///     Analytics().Firebase->BoosterStarted({.Id = id});
///     Analytics().Adjust->SendEvent_TutorialBegin({.Part = "Core"});
///     Analytics().SendEvent(TutorialBeginAnalyticEvent{.Part = "Core"});
class AnalyticService final : public ZAnalyticService {
public:
    /// Raised once, when both modules have reported. That may be inside Begin.
    Event<> OnReadyEvent;

    Shared<FirebaseAnalyticModule> Firebase;
    Ref<AdjustAnalyticModule> Adjust;

private:
    void OnBuild() override;
    void OnFirebaseReady();
    void OnAdjustReady(const AdjustAnalyticModuleReadyEventArgs& args);
    void CheckReady();

    Shared<ZAnalyticAdapter> _appsFlyer;
    Shared<ZAnalyticAdapter> _facebook;
    bool _isFirebaseReady = false;
    bool _isAdjustReady = false;
};

/// The service container's `Analytic`.
AnalyticService& Analytics();

} // namespace vantrel
