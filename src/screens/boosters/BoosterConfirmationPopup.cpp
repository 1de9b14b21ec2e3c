/*
 * Lets the player choose how many of the owned boosters to use, then hands the number to
 * BoosterManager. The choice moves between 0 and the count taken at opening. Done does not close
 * the popup: the manager's start event marks it busy, and the activated event frees and hides it.
 * RefreshButtons turns this state into what is seen and pressed.
 */
#include "screens/boosters/BoosterConfirmationPopup.h"

#include "economy/boosters/BoosterManager.h"
#include "engine/render/Text.h"
#include "framework/widgets/ZButton.h"
#include "screens/boosters/BoosterScreens.h"
#include "screens/boosters/slots/BoosterEmblem.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(BoosterConfirmationPopup);

void BoosterConfirmationPopup::Bind(Binder& scene) {
    scene("BoosterEmblem", _emblem)("TxtTotalBoostCount", _txtTotalBoostCount)("TxtUseAmount", _txtUseAmount);
    scene("BtnIncrease", _btnIncrease)("BtnDecrease", _btnDecrease)("BtnDone", _btnDone)("BtnHide", _btnHide);
    scene("LoadingAnim", _goBtnLoadingAnim);
}

void BoosterConfirmationPopup::OnShow() {
    AddEvents();
    _usage = 0;
    // Read once per showing, so the upper limit holds still while the player chooses.
    _boostCount = Data().BoosterInventory->Count;
    _isBusy = false;
    _emblem->Draw(*Data().BoosterDefinition);
    RefreshButtons();
}

void BoosterConfirmationPopup::OnHide() {
    RemoveEvents();
}

void BoosterConfirmationPopup::OnAddEvents() {
    _btnIncrease->AddOnClickListener(this, [this] { ChangeUsage(1); });
    _btnDecrease->AddOnClickListener(this, [this] { ChangeUsage(-1); });
    _btnDone->AddOnClickListener(this, &BoosterConfirmationPopup::OnBtnDoneClick);
    _btnHide->AddOnClickListener(this, &BoosterConfirmationPopup::OnBtnHideClick);
    Managers().Booster->OnBoosterActivateStartEvent.Add(this, &BoosterConfirmationPopup::OnBoosterProcessActivated);
    Managers().Booster->OnBoosterActivatedEvent.Add(this, &BoosterConfirmationPopup::OnBoosterActivated);
}

void BoosterConfirmationPopup::OnRemoveEvents() {
    for (const Ref<ZButton>& button : {_btnIncrease, _btnDecrease, _btnDone, _btnHide})
        button->RemoveOnClickListener();
    BoosterScreens::StopListening(this);
}

// With 3 owned and 3 chosen, increase is locked, decrease and done are open, and the texts read
// "0" and "x3". With none chosen, decrease and done are locked.
void BoosterConfirmationPopup::RefreshButtons() {
    const auto allow = [this](ZButton& button, bool isPossible) {
        // Being busy overrides every button, the hide button included, so the popup stays open for
        // the activation's outcome.
        button.SetDisable(_isBusy || !isPossible);
        button.SetInteractible(!_isBusy && isPossible);
    };
    allow(*_btnIncrease, _usage < _boostCount);
    allow(*_btnDecrease, _usage > 0);
    allow(*_btnDone, _usage > 0);
    allow(*_btnHide, true);
    _goBtnLoadingAnim->SetActive(_isBusy);
    RefreshTexts();
}

void BoosterConfirmationPopup::RefreshTexts() {
    _txtTotalBoostCount->SetText(std::to_string(_boostCount - _usage));
    _txtUseAmount->SetText(fmt::format("x{}", _usage));
}

void BoosterConfirmationPopup::ChangeUsage(int step) {
    // Repeats the limits the buttons already show, so _usage stays in range even if a click slips
    // through. A refused step makes no sound and changes nothing.
    if (const int usage = _usage + step; usage >= 0 && usage <= _boostCount) {
        _usage = usage;
        Managers().Audio->PlayCloseButtonAudio();
    }
    RefreshButtons();
}

void BoosterConfirmationPopup::OnBtnDoneClick() {
    Managers().Audio->PlayCloseButtonAudio();
    // The amount is at least 1 here, since the done button is locked at 0.
    Managers().Booster->Use(Data().BoosterDefinition->Id, _usage);
}

void BoosterConfirmationPopup::OnBtnHideClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Hide();
}

void BoosterConfirmationPopup::OnBoosterProcessActivated() {
    _isBusy = true;
    RefreshButtons();
}

void BoosterConfirmationPopup::OnBoosterActivated() {
    Analytics().Firebase->BoosterUseClick({.Id = Data().BoosterDefinition->Id, .LeftAmount = _boostCount});
    _isBusy = false;
    RefreshButtons();
    Hide();
}

} // namespace vantrel
