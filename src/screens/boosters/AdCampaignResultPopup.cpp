/*
 * Shows the campaign's remaining time and follows an activation through BoosterManager's events. A
 * starting activation blanks the time and locks the button; a completed one unlocks it and shows
 * the new time. The popup closes by its button or when the last campaign booster ends, and outside
 * the tutorial closing it opens AdCampaignPopup again.
 */
#include "screens/boosters/AdCampaignResultPopup.h"

#include "data/tutorial/TutorialActionData.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/render/Text.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "screens/boosters/AdCampaignPopup.h"
#include "screens/boosters/BoosterScreens.h"
#include "services/analytics/events/ZAnalyticEventNameParam.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStepId.h"
#include "ui/PopupManager.h"
#include "world/CoreTutorial.h"

namespace vantrel {

REGISTER_COMPONENT(AdCampaignResultPopup);

namespace {

// TAction selects the show or the hide action; both are built from this popup's name and sent with
// a count of 1.
template <class TAction>
void ReportToTutorial() {
    TAction action(PopupName::AdCampaignResultPopup);
    action.ActionCount = 1;
    Managers().Tutorial->InvokeStepAction(action);
}

} // namespace

void AdCampaignResultPopup::Bind(Binder& scene) {
    scene("BtnDone_AdCampaignResultPopup", _btnOk)("TxtTimeLeft", _txtTimeLeft);
    scene("TxtServerResponse", _txtServerResponse)("LoadingAnim", _loadingAnim);
}

void AdCampaignResultPopup::OnShow() {
    if (CoreTutorial::IsActive())
        ReportToTutorial<TutorialActionDataPopupShow>();
    // Comes after the report above, which can itself bring the tutorial to this step.
    if (CoreTutorial::IsStepInProgress(CoreTutorialStepId::Step_18))
        CoreTutorial::SendMainEvent(ZAnalyticEventNameParam::TutorialMainV2AdCampaignComplete);
    // Clears a waiting state that an earlier showing may have left on the nodes and the button.
    SetWaiting(false);
    Refresh();
    AddEvents();
}

void AdCampaignResultPopup::OnRefresh() {
    const double timeLeft = AdCampaignPopup::TimeLeft();
    _txtTimeLeft->SetText(timeLeft > 0 ? ZTimeUtil::Format(timeLeft, ZTimeFormatStyle::HH_MM_SS) : " ");
}

void AdCampaignResultPopup::OnHide() {
    ReportToTutorial<TutorialActionDataPopupHide>();
    // During the tutorial the campaign popup is not reopened, so the player is not led back into
    // it between steps.
    if (!CoreTutorial::IsActive())
        PopupManager::ShowDefault(PopupName::AdCampaignPopup, AdCampaignPopupData{});
    RemoveEvents();
}

void AdCampaignResultPopup::OnAddEvents() {
    _btnOk->AddOnClickListener(this, &AdCampaignResultPopup::OnDoneButtonClicked);
    Managers().Booster->OnBoostersCheckEvent.Add(this, &AdCampaignResultPopup::Refresh);
    Managers().Booster->OnBoosterActivatedEvent.Add(this, &AdCampaignResultPopup::OnBoostersUsed);
    Managers().Booster->OnBoosterFinishedEvent.Add(this, &AdCampaignResultPopup::OnBoosterFinished);
    Managers().Booster->OnBoosterActivateStartEvent.Add(this, &AdCampaignResultPopup::OnBoosterUsing);
}

void AdCampaignResultPopup::OnRemoveEvents() {
    _btnOk->RemoveOnClickListener();
    BoosterScreens::StopListening(this);
}

void AdCampaignResultPopup::OnBoosterUsing() {
    // The old time is about to change, so it is blanked until OnBoostersUsed draws the new one.
    _txtTimeLeft->SetText(" ");
    SetWaiting(true);
}

void AdCampaignResultPopup::OnBoostersUsed() {
    SetWaiting(false);
    Refresh();
}

void AdCampaignResultPopup::OnBoosterFinished() {
    Refresh();
    // One booster ending need not end the campaign. The popup stays while another cash multiplier
    // of this category exists.
    if (!BoosterHelper::HasBooster(BoosterCategory::AdCampaign, BoosterType::Cash_Multiplier))
        Hide();
}

void AdCampaignResultPopup::OnDoneButtonClicked() {
    Managers().Audio->PlayCommonButtonAudio();
    if (CoreTutorial::IsStepInProgress(CoreTutorialStepId::Step_18))
        CoreTutorial::SendMainEvent(ZAnalyticEventNameParam::TutorialMainV2RewardPopupDone);
    Hide();
}

// The loading signs and the button are opposites: while the signs show, the button is both greyed
// and unclickable, so the popup can't be dismissed with it before the activation is done.
void AdCampaignResultPopup::SetWaiting(bool isWaiting) {
    _loadingAnim->SetActive(isWaiting);
    _txtServerResponse->Node().SetActive(isWaiting);
    _btnOk->SetDisable(isWaiting);
    _btnOk->SetInteractible(!isWaiting);
}

} // namespace vantrel
