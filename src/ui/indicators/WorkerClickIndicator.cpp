/*
 * Passes taps on a button to the action in its data and shows or hides the hand over it. While
 * shown, it also follows the popup events, which count only if the data has HideOnPopupShow. A
 * popup then takes away the taps and the hand but leaves ShowAnimation alone, so its closing can
 * bring back just what was wanted.
 */
#include "ui/indicators/WorkerClickIndicator.h"

#include "engine/render/Graphic.h"
#include "framework/widgets/ZButton.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"
#include "ui/indicators/ClickHandAnimView.h"

namespace vantrel {

REGISTER_COMPONENT(WorkerClickIndicator);

void WorkerClickIndicator::Bind(Binder& scene) {
    scene("BtnProductSpawn", _btnProductSpawn)("BtnProductSpawn", _tapTarget)("ClickHand", _clickHandAnimView);
}

void WorkerClickIndicator::OnShow() {
    // A popup may have switched this off, and after OnHide its closing is no longer heard here, so
    // each show starts by switching it on.
    _tapTarget->CatchesPointers = true;
    _btnProductSpawn->AddOnClickListener(this, &WorkerClickIndicator::OnBtnProductClick);
    Managers().Popup->OnShowPopupEvent.Add(this, &WorkerClickIndicator::OnShowPopup);
    Managers().Popup->OnHidePopupEvent.Add(this, &WorkerClickIndicator::OnHidePopup);
}

void WorkerClickIndicator::OnHide() {
    HideAnimation();
    _btnProductSpawn->RemoveOnClickListener();
    Managers().Popup->OnShowPopupEvent.RemoveAll(this);
    Managers().Popup->OnHidePopupEvent.RemoveAll(this);
}

void WorkerClickIndicator::ShowAnimation() {
    Data().ShowAnimation = true;
    _clickHandAnimView->Show();
}

void WorkerClickIndicator::HideAnimation() {
    // The wish for a hand is dropped only while the indicator is visible; the hand itself goes in
    // either case.
    if (Visible())
        Data().ShowAnimation = false;
    _clickHandAnimView->Hide();
}

void WorkerClickIndicator::OnBtnProductClick() {
    if (HasData())
        Data().OnWorkerClickIndicatorBtnProductClicked();
}

void WorkerClickIndicator::OnShowPopup() {
    if (!Data().HideOnPopupShow)
        return;
    _tapTarget->CatchesPointers = false;
    // Hides the hand directly, because HideAnimation would also clear ShowAnimation and
    // OnHidePopup would then not restore it.
    _clickHandAnimView->Hide();
}

void WorkerClickIndicator::OnHidePopup() {
    if (!Data().HideOnPopupShow)
        return;
    _tapTarget->CatchesPointers = true;
    if (Data().ShowAnimation)
        _clickHandAnimView->Show();
}

} // namespace vantrel
