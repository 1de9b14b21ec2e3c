/*
 * Runs the product menu from opening to closing: it begins the view, tells the tutorial and
 * analytics that the menu is open, and turns tab changes into content refreshes. A request to hide
 * is only passed on to this controller's listeners.
 */
#include "world/productmenu/ProductMenuController.h"

#include "economy/player/AnalyticHelper.h"
#include "framework/log/ZEventExtension.h"
#include "screens/research/ResearchScreens.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"

namespace vantrel {

void ProductMenuController::OnBegin() {
    _view->Begin();
    AddEvents();
    // Reported after the view has begun, so the tutorial step acts on a menu that is already up.
    if (TutorialHelper::IsPartInProgress(TutorialPartId::Product))
        Managers().Tutorial->InvokeStepAction(TutorialActionDataMenuShow(GameMenuId::Product));
    ResearchScreens::SendAtStep(2, ZAnalyticEventNameParam::TutorialProductV2ProductScreenOpen);
    // Opening the menu while the tutorial is at step 2 is what reports step 1 as completed.
    if (ResearchScreens::IsTutorialAtStep(2))
        ResearchScreens::SendStepCompleted(1, "ProductScreenOpen");
    AnalyticHelper::SetScreenType(AnalyticScreenType::Product);
}

void ProductMenuController::OnEnd() {
    RemoveEvents();
    _view->End();
    _model = nullptr;
}

void ProductMenuController::OnAddEvents() {
    _view->OnProductMenuHideEvent.Add(this, &ProductMenuController::OnProductMenuHide);
    _view->OnSelectedTabChangedEvent.Add(this, &ProductMenuController::OnSelectedTabChanged);
}

void ProductMenuController::OnRemoveEvents() {
    _view->OnProductMenuHideEvent.RemoveAll(this);
    _view->OnSelectedTabChangedEvent.RemoveAll(this);
}

void ProductMenuController::OnSelectedTabChanged(const ProductMenuTabMenuSelectedTabChangedEventArgs& e) {
    // The slot is stored before the refresh, so that content drawn from the model belongs to the
    // newly chosen factory.
    _model->FactorySlotIndex = e.FactorySlotIndex;
    _view->RefreshContent();
}

void ProductMenuController::OnProductMenuHide(const GameMenuHideEventArgs& e) {
    ZEventExtension::Raise(OnProductMenuHideEvent, this, e);
}

} // namespace vantrel
