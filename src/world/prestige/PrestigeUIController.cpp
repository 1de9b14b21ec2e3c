/*
 * Joins one prestige row's model and view. A press on the purchase button goes to the model, whose
 * refresh event then redraws the row; info presses and purchase events are raised again for the
 * menu. Changes of the soft currency update just the purchase button, as they can alter what the
 * player can afford.
 */
#include "world/prestige/PrestigeUIController.h"

#include "economy/currency/CurrencyManager.h"
#include "framework/log/ZEventExtension.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

void PrestigeUIController::OnBegin() {
    // The view draws itself fully as it begins, so no refresh event is needed for the first
    // picture.
    _view->Begin();
    AddEvents();
}

void PrestigeUIController::OnEnd() {
    // Listeners are removed through the model and the view, so this must come before the model is
    // let go and the node destroyed.
    RemoveEvents();
    _view->End();
    _model = nullptr;
    _view->Node().Destroy();
}

void PrestigeUIController::OnAddEvents() {
    _model->RefreshPrestigeUIViewEvent.Add(this, [this] { _view->RefreshView(); });
    _model->PrestigePurchaseSuccessfulEvent.Add(
        this, [this] { ZEventExtension::Raise(PrestigePurchaseSuccessfulEvent, this); });
    _view->PurchasePrestigeButtonPressedEvent.Add(this, [this] { _model->OnBtnPurchasePrestigeClick(); });
    _view->PrestigeInfoButtonPressedEvent.Add(this,
                                              [this] { ZEventExtension::Raise(PrestigeInfoButtonPressedEvent, this); });
    Managers().Currency->OnSoftCurrencyChangedEvent.Add(this, [this] { _view->RefreshPurchaseButtonState(); });
}

void PrestigeUIController::OnRemoveEvents() {
    // The lambdas were added under this object, and that is how RemoveAll finds them.
    _model->RefreshPrestigeUIViewEvent.RemoveAll(this);
    _model->PrestigePurchaseSuccessfulEvent.RemoveAll(this);
    _view->PurchasePrestigeButtonPressedEvent.RemoveAll(this);
    _view->PrestigeInfoButtonPressedEvent.RemoveAll(this);
    Managers().Currency->OnSoftCurrencyChangedEvent.RemoveAll(this);
}

} // namespace vantrel
