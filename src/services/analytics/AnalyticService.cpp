/*
 * Builds the analytics modules and adapters, registers them, and raises one ready event after both
 * Firebase and Adjust have reported. The two may report in either order.
 */
#include "services/analytics/AnalyticService.h"

#include "backend/ServiceContainer.h"
#include "engine/scene/Node.h"
#include "framework/log/ZLog.h"
#include "services/analytics/AppsFlyerAnalyticAdapter.h"
#include "services/analytics/FacebookAnalyticAdapter.h"

namespace vantrel {

AnalyticService& Analytics() {
    return *Services().Analytic;
}

void AnalyticService::OnBuild() {
    Firebase = Share<FirebaseAnalyticModule>();
    Adjust = Node().AddComponent<AdjustAnalyticModule>();
    _appsFlyer = Share<AppsFlyerAnalyticAdapter>();
    _facebook = Share<FacebookAnalyticAdapter>();
    AddModule(*Firebase);
    AddModule(*Adjust);
    AddAdapter(*_appsFlyer);
    AddAdapter(*_facebook);
    Firebase->OnReadyEvent.Add(this, &AnalyticService::OnFirebaseReady);
    Adjust->OnReadyEvent.Add(this, &AnalyticService::OnAdjustReady);
}

void AnalyticService::OnFirebaseReady() {
    ZLog::Log("AnalyticService: FirebaseAnalyticModule: Ready", ZLogName::Analytic);
    Firebase->OnReadyEvent.RemoveAll(this);
    _isFirebaseReady = true;
    CheckReady();
}

// The first report counts whatever its state, so a Failed doesn't block the service. Unsubscribing
// keeps later session reports from raising OnReadyEvent again.
void AnalyticService::OnAdjustReady(const AdjustAnalyticModuleReadyEventArgs& args) {
    ZLog::Log(fmt::format("AnalyticService: AdjustAnalyticModule: {}", args.ReadyState), ZLogName::Analytic);
    Adjust->OnReadyEvent.RemoveAll(this);
    _isAdjustReady = true;
    CheckReady();
}

// Runs after each module's report; the first call finds the other flag still false and does
// nothing.
void AnalyticService::CheckReady() {
    if (_isFirebaseReady && _isAdjustReady)
        OnReadyEvent();
}

} // namespace vantrel
