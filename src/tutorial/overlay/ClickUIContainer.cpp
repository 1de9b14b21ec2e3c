/*
 * Places a tap indicator over a worker's button when the click manager asks for it, and hides it
 * when Step_9 of the core part completes. Both arrive as events subscribed in OnShow and dropped
 * in OnHide, so a request raised while the container is hidden goes unanswered.
 */
#include "tutorial/overlay/ClickUIContainer.h"

#include "economy/taps/ClickUIManager.h"
#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/indicators/WorkerClickIndicator.h"

namespace vantrel {

REGISTER_COMPONENT(ClickUIContainer);

void ClickUIContainer::Bind(Binder& scene) {
    scene("TutorialWorkerClick", _workerClickIndicator);
}

void ClickUIContainer::OnShow() {
    Managers().ClickUI->OnShowWorkerClickIndicatorForTutorialRequestedEvent.Add(
        this, &ClickUIContainer::OnShowIndicatorRequested);
    Managers().Tutorial->OnTutorialStepCompleteEvent.Add(this, &ClickUIContainer::OnTutorialStepComplete);
}

void ClickUIContainer::OnHide() {
    Managers().ClickUI->OnShowWorkerClickIndicatorForTutorialRequestedEvent.RemoveAll(this);
    Managers().Tutorial->OnTutorialStepCompleteEvent.RemoveAll(this);
}

void ClickUIContainer::OnShowIndicatorRequested(const ShowWorkerClickIndicatorForTutorialRequestedEventArgs& e) {
    // The id ends the node's name: a WorkerId of 3 looks for BtnProductSpawn_3.
    const vantrel::Node* workersButton = App().Scene().Find("BtnProductSpawn_" + e.WorkerId);
    // While the indicator is up, a further request changes neither its place nor its callback.
    if (_workerClickIndicator->Visible() || !workersButton)
        return;
    _workerClickIndicator->Node().SetWorldPosition(workersButton->WorldPosition());
    _workerClickIndicator->Show({.OnWorkerClickIndicatorBtnProductClicked = e.OnWorkerClickIndicatorBtnProductClicked,
                                 .HideOnPopupShow = true});
    _workerClickIndicator->ShowAnimation();
}

void ClickUIContainer::OnTutorialStepComplete(const TutorialStepCompleteEventArgs& e) {
    const bool isLastStep = e.StepDbo->Id == CoreTutorialStepId::Step_9;
    // Step ids start at 1 in each part, so the id alone could match a step of another part.
    if (isLastStep && TutorialHelper::IsPartActive(TutorialPartId::Core) && _workerClickIndicator->Visible())
        _workerClickIndicator->Hide();
}

} // namespace vantrel
