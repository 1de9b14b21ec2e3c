#include "economy/taps/ClickUIManager.h"

namespace vantrel {

// TODO(#8): the bodies.
bool ClickUIManager::AllowShowWorkerClickIndicator() const {
    return {};
}
bool ClickUIManager::AllowShowWorkerClickIndicatorAnimation(std::string_view) const {
    return {};
}
bool ClickUIManager::AllowShowWorkerClickIndicatorAnimationLoop() const {
    return {};
}
bool ClickUIManager::AllowShowWorkerClickIndicatorForTutorial(std::string_view, int) const {
    return {};
}
void ClickUIManager::ShowWorkerClickIndicatorForTutorial(const std::string&, const Action&) {}
bool ClickUIManager::AllowSpawnProduct(DateTime, float) const {
    return {};
}
bool ClickUIManager::AllowStartWorldClickEvent() const {
    return {};
}
void ClickUIManager::StartWorldClickEvent() {}
void ClickUIManager::FinishWorldClickEvent(bool) {}
void ClickUIManager::GiveWorldClickEventReward() {}
void ClickUIManager::OnGameMenuShow() {}
bool ClickUIManager::AllowShowWorkerMalfunctionIndicator() const {
    return {};
}
void ClickUIManager::ShowWorkerMalfunctionIndicator() {}
void ClickUIManager::ShowWorkerMalfunctionIndicatorForTutorial() {}
void ClickUIManager::HideWorkerMalfunctionIndicator(bool) {}
double ClickUIManager::CalculateRewardMalfunction() const {
    return {};
}
void ClickUIManager::WorkerMalfunctionIncreaseTapCount() {}
void ClickUIManager::SetActiveMaltfunctionPosition(Ref<Node>) {}
void ClickUIManager::OnBegin() {}
void ClickUIManager::OnReBegin() {}
void ClickUIManager::OnEnd() {}
void ClickUIManager::OnTutorialPartComplete(const TutorialPartCompleteEventArgs&) {}
void ClickUIManager::InitWorkerClick() {}
void ClickUIManager::WorkerClickTimerOnRestart() {}
void ClickUIManager::InitWorldClick() {}
void ClickUIManager::OnReBeginWorldClick() {}
void ClickUIManager::OnEndWorldClick() {}
void ClickUIManager::WorldClickTimerOnStop() {}
void ClickUIManager::StartWorldClickEventIfAllowed() {}
void ClickUIManager::OnResetSpaceShipTimer() {}
void ClickUIManager::ChangeWorldClickEventState(WorldClickState) {}
void ClickUIManager::InitWorkerMalfunction() {}
void ClickUIManager::OnEndWorkerMalfunction() {}
void ClickUIManager::WorkerMalfunctionTimerOnStop() {}
void ClickUIManager::RequestWorkerMalfunctionIndicator(const std::string&, bool) {}
void ClickUIManager::ChangeWorkerMalfunctionState(WorkerMalfunctionState) {}

} // namespace vantrel
