/*
 * Builds the prestige menu out of one controller, model and view per prestige record, and takes
 * them down again. On begin the model's list is set, the view shows its total, and then the rows
 * are made under the view's content node. Row events come back here: an info press shrinks the
 * rows, a purchase event makes the view recount. Hiding the menu is only passed on to whoever
 * listens to this controller.
 */
#include "world/prestige/PrestigeMenuController.h"

#include "economy/player/AnalyticHelper.h"
#include "framework/log/ZEventExtension.h"
#include "shell/MvcFactory.h"
#include "world/prestige/PrestigeUIController.h"

namespace vantrel {

void PrestigeMenuController::OnBegin() {
    // The list must be set before the view begins, because the view adds up its levels for the
    // total straight away.
    _model->SetPrestigeDboList();
    _view->Begin();
    _view->OnPrestigeMenuHideEvent.Add(this, &PrestigeMenuController::OnPrestigeMenuHide);
    InitializeInnerMVCs();
    AnalyticHelper::SetScreenType(AnalyticScreenType::Prestige);
}

void PrestigeMenuController::OnEnd() {
    _view->OnPrestigeMenuHideEvent.RemoveAll(this);
    // The rows end while their nodes still hang under the content node, which the view clears when
    // it ends.
    DeInitializeInnerMVCs();
    _view->End();
    _model = nullptr;
}

void PrestigeMenuController::InitializeInnerMVCs() {
    const MvcFactory& factory = MvcFactory::Instance();
    for (const Shared<PrestigeDbo>& prestige : _model->PrestigeDboList) {
        const auto model = factory.CreateModel<PrestigeUI>(prestige);
        const auto item = factory.CreateController<PrestigeUIController>(
            model, factory.CreateView<PrestigeUIView>("PrestigeUIView", _view->Parent()));
        item->Begin();
        item->PrestigeInfoButtonPressedEvent.Add(this, &PrestigeMenuController::OnPrestigeInfoButtonPressed);
        // The event also comes when the player could not pay; the recount then gives the same
        // total.
        item->PrestigePurchaseSuccessfulEvent.Add(this, [this] { _view->SetTotalPrestigeCount(); });
        _prestigeUIControllers.push_back(item);
    }
}

void PrestigeMenuController::DeInitializeInnerMVCs() {
    for (const Shared<PrestigeUIController>& item : _prestigeUIControllers)
        item->End();
    _prestigeUIControllers.clear();
}

void PrestigeMenuController::OnPrestigeMenuHide(const GameMenuHideEventArgs& e) {
    ZEventExtension::Raise(OnPrestigeMenuHideEvent, this, e);
}

void PrestigeMenuController::OnPrestigeInfoButtonPressed() {
    // This includes the row whose button was pressed, which sets its own state again after the
    // event returns.
    for (const Shared<PrestigeUIController>& item : _prestigeUIControllers)
        item->ChangeViewState(PrestigeViewState::Shrink);
}

} // namespace vantrel
