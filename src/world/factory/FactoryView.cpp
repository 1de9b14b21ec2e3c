/*
 * Puts the parts of a factory on the screen according to its state: the locked container, or the
 * unlocked one together with the workers. The controller must be set before the view begins, as
 * OnBegin asks it about the workers. Beginning draws the state and attaches the events; ending
 * detaches them and drops the model, so methods that read the model need a begun view. Clicks come
 * up from the containers and leave as the view's own events, while slider and animation calls go
 * down to the containers.
 */
#include "world/factory/FactoryView.h"

#include "data/line/SectorDbo.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "framework/log/ZEventExtension.h"
#include "framework/widgets/ZButton.h"
#include "services/resources/ResourceUtil.h"
#include "tutorial/TutorialHelper.h"
#include "world/CoreTutorial.h"
#include "world/SectorArt.h"
#include "world/factory/FactoryController.h"
#include "world/factory/FactoryLockedContainerUI.h"
#include "world/factory/FactoryUnlockedContainerUI.h"
#include "world/factory/FactoryWorkerContainerUI.h"
#include "world/transporter/TransporterController.h"

namespace vantrel {

REGISTER_COMPONENT(FactoryView);

void FactoryView::Bind(Binder& scene) {
    scene("LockedContainer", LockedContainerUI)("UnlockedContainer", UnlockedContainerUI);
    scene("WorkerContainer", WorkerContainerUI)("Transporter", TransporterController);
    scene("ImgHologram", _imgHologram)("ImgGround", _imgFactoryGround)("BtnUnlockFactory", _btnUnlock);
    scene("BtnUpgradeFactory", _btnUpgrade)("BtnUpgradeFactory/UpgradeArrow", _goUpgradeArrow);
    scene("ImgExclamationFactory", _imgExclamationFactory);
}

void FactoryView::SetController(FactoryController& controller) {
    _controller = &controller;
}

// Hands out the container's own list, so the caller sees later changes to it.
const std::vector<Ref<WorkerController>>& FactoryView::WorkerControllers() const {
    return WorkerContainerUI->WorkerControllers;
}

Node& FactoryView::SellPoint() const {
    return *WorkerContainerUI->SellPoint;
}

Node& FactoryView::ProductContainer() const {
    return *WorkerContainerUI->ProductContainer;
}

void FactoryView::OnBegin() {
    const FactoryDbo& dbo = *_model->Dbo();
    _imgHologram->SetSprite(SectorSprite(ResourceUtil::GetFactorySpriteInfo(dbo.Id, dbo.SectorDbo->Id)));
    _imgFactoryGround->SetSprite(SectorSprite(ResourceUtil::GetFactoryBackgroundSpriteInfo("Ground_Tiled_")));
    Node().SetName(fmt::format("Factory_({})", dbo.Id));
    Node().SetActive(true);
    _btnUnlock->Node().SetName("BtnUnlock_" + dbo.Id);
    _btnUpgrade->Node().SetName("BtnUpgrade_" + dbo.Id);

    // Hidden until RefreshState finds the factory unlocked and shows it again.
    _btnUpgrade->Node().SetActive(false);
    RefreshState();
    Refresh();
    // The unlock begins the view a second time.
    RemoveEvents();
    AddEvents();
    if (_controller->HasUnlockedWorker())
        PlayPumpAnimation();
}

void FactoryView::OnEnd() {
    RemoveEvents();
    Node().SetActive(false);
    _model = nullptr;
}

void FactoryView::OnRefresh() {
    LockedContainerUI->Refresh();
    UnlockedContainerUI->Refresh();
    WorkerContainerUI->Refresh();
}

void FactoryView::OnAddEvents() {
    LockedContainerUI->OnUnlockButtonClickEvent.Add(this, [this] { OnUnlockButtonClickEvent(); });
    UnlockedContainerUI->OnUpgradeButtonClickEvent.Add(this, [this] { BtnUpgradeClickEvent(); });
    // This event runs the other way, from the view down to the worker container. It is registered
    // under the container, so OnRemoveEvents has to remove it by that owner and not by the view.
    OnRequestAvailableWorkerIndicatorInitializeEvent.Add(WorkerContainerUI.Get(),
                                                         &FactoryWorkerContainerUI::InitUnlockableIndicator);
}

void FactoryView::OnRemoveEvents() {
    LockedContainerUI->OnUnlockButtonClickEvent.RemoveAll(this);
    UnlockedContainerUI->OnUpgradeButtonClickEvent.RemoveAll(this);
    OnRequestAvailableWorkerIndicatorInitializeEvent.RemoveAll(WorkerContainerUI.Get());
}

void FactoryView::RefreshState() {
    _model->Dbo()->IsUnlocked() ? ShowUnlocked() : ShowLocked();
    // The workers measure their places on the screen as they begin.
    Layout::Rebuild(*Node().Parent());
}

void FactoryView::ShowLocked() {
    const Shared<FactoryDbo>& dbo = _model->Dbo();
    // During the core tutorial only the site in slot 0 is shown from here.
    if (dbo->SlotIndex == 0 || !CoreTutorial::IsActive())
        LockedContainerUI->Show({.FactoryDbo = dbo});
    // The two containers are shown together, so the visibility of one stands for both.
    if (UnlockedContainerUI->Visible()) {
        UnlockedContainerUI->Hide();
        WorkerContainerUI->Hide();
    }
    _btnUpgrade->Node().SetActive(false);
    if (dbo->LockedState == FactoryLockedState::Available)
        _goUpgradeArrow->SetActive(false);
}

void FactoryView::ShowUnlocked() {
    if (LockedContainerUI->Visible())
        LockedContainerUI->Hide();
    UnlockedContainerUI->Show({.Model = _model});
    WorkerContainerUI->Show({.FactoryModel = _model});
    _btnUpgrade->Node().SetActive(true);
}

// Also writes the state: an available factory goes back to locked. Built factories and the one in
// slot 0 are left as they are.
void FactoryView::ShowLockedContainerOnly() {
    const Shared<FactoryDbo>& dbo = _model->Dbo();
    if (dbo->IsUnlocked() || dbo->SlotIndex == 0)
        return;
    dbo->LockedState = FactoryLockedState::Locked;
    LockedContainerUI->Show({.FactoryDbo = dbo});
}

// Shows the upgrade button without a tutorial, once step 12 is complete, or when step 13 is in
// progress or complete. Before that, the button is hidden from the completion of step 2 on: with
// step 2 complete and step 5 in progress, it is off. While step 2 is still open, the button stays
// as it was.
void FactoryView::RefreshTutorial() {
    if (!TutorialHelper::IsActive() || CoreTutorial::IsStepComplete(12) || CoreTutorial::IsStepInProgress(13) ||
        CoreTutorial::IsStepComplete(13))
        _btnUpgrade->Node().SetActive(true);
    else if (CoreTutorial::IsStepComplete(2))
        _btnUpgrade->Node().SetActive(false);
}

// The request counts only for an unlocked factory below its last level and outside the core
// tutorial. The last level and the tutorial hide the arrow even if the cash would do; for a locked
// factory it is otherwise left alone.
void FactoryView::SetUpgradeArrowVisibility(bool show) {
    const FactoryDbo& dbo = *_model->Dbo();
    if (dbo.Level >= dbo.MaxLevel || CoreTutorial::IsActive())
        _goUpgradeArrow->SetActive(false);
    else if (dbo.IsUnlocked())
        _goUpgradeArrow->SetActive(show);
}

// Any other state hides the mark, so a call with fresh alert data also clears an old warning.
void FactoryView::BottleneckExclamationFactory(InsufficiencyAlertState state) {
    _imgExclamationFactory->SetActive(state == InsufficiencyAlertState::Factory ||
                                      state == InsufficiencyAlertState::FactoryAndTransporter);
}

void FactoryView::OnRequestAvailableWorkerIndicatorInitialize() {
    ZEventExtension::Raise(OnRequestAvailableWorkerIndicatorInitializeEvent, this);
}

// The container ignores the call while it has no data, so callers need not ask whether it has been
// shown.
void FactoryView::MoveSlider(double current, double max) {
    UnlockedContainerUI->MoveSlider(current, max);
}

void FactoryView::PlayPumpAnimation() {
    UnlockedContainerUI->PlayPumpAnimation();
}

void FactoryView::PlayCoinAnimation() {
    WorkerContainerUI->PlayCoinAnimation();
}

void FactoryView::PlayWorkerContainerPumpAnimation() {
    WorkerContainerUI->PlayPipeLineAnimation();
}

void FactoryView::PlayFactoryUnlockAnimation() {
    WorkerContainerUI->PlayFactoryUnlockAnimation();
    UnlockedContainerUI->PlayFactoryUnlockAnimation();
}

} // namespace vantrel
