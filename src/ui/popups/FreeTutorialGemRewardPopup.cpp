/*
 * Shows the store tutorial's gift, asks the reward manager for it on a claim, and tells the
 * tutorial and the analytics about each stage. The show, the claim and the hide are reported as
 * steps "2", "3" and "4", and the code keeps the show ahead of the claim. A claim puts the popup
 * into a waiting state until a success or fail event arrives: success gives the reward and hides
 * the popup, failure makes the button usable again for another try.
 */
#include "ui/popups/FreeTutorialGemRewardPopup.h"

#include "data/tutorial/TutorialActionData.h"
#include "economy/rewards/RewardManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialManager.h"
#include "ui/components/RefusalText.h"

namespace vantrel {

REGISTER_COMPONENT(FreeTutorialGemRewardPopup);

namespace {

constexpr int GIFT_STEP = 2;

// The tutorial acts on the action first, and only then is the step logged as complete.
void Report(const TutorialActionData& action, std::string stepId, std::string stepName) {
    Managers().Tutorial->InvokeStepAction(action);
    Analytics().Firebase->TutorialStepComplete(
        {.PartId = "Store", .StepId = std::move(stepId), .StepName = std::move(stepName)});
}

} // namespace

void FreeTutorialGemRewardPopup::Bind(Binder& scene) {
    scene("TxtTitle", _txtTitle)("TxtFirstDescription", _txtFirstDescription)("TxtAmount", _txtAmount);
    scene("BtnClaim_FreeTutorialGemRewardPopup", _btnClaim)("LoadingAnim", _loadingAnim)("TxtTryAgain", _txtTryAgain);
}

void FreeTutorialGemRewardPopup::OnShow() {
    const FreeTutorialGemRewardData& reward = Data().RewardData;
    _txtTitle->SetText(reward.Title);
    _txtFirstDescription->SetText(reward.DescriptionFirst);
    _txtAmount->SetText(reward.Amount);
    _isShown = false;
    // Clears what an earlier show may have left, such as a running loading animation, a disabled
    // button or the refusal text.
    SetWaiting(false);
    AddEvents();
}

void FreeTutorialGemRewardPopup::OnHide() {
    RemoveEvents();
    Report(TutorialActionDataPopupHide(PopupName::FreeTutorialGemRewardPopup), "4", "FreeGemRewardPopupHide");
}

void FreeTutorialGemRewardPopup::OnAddEvents() {
    _btnClaim->AddOnClickListener(this, &FreeTutorialGemRewardPopup::OnClaim);
    Managers().Reward->OnGiveTutorialRewardSuccessEvent.Add(this, &FreeTutorialGemRewardPopup::OnClaimSuccess);
    Managers().Reward->OnGiveTutorialRewardFailEvent.Add(this, &FreeTutorialGemRewardPopup::OnClaimFail);
}

void FreeTutorialGemRewardPopup::OnRemoveEvents() {
    _btnClaim->RemoveOnClickListener();
    Managers().Reward->OnGiveTutorialRewardSuccessEvent.RemoveAll(this);
    Managers().Reward->OnGiveTutorialRewardFailEvent.RemoveAll(this);
}

void FreeTutorialGemRewardPopup::OnPopupShowAnimationFinished() {
    ReportShown();
}

void FreeTutorialGemRewardPopup::ReportShown() {
    // The end of the show animation and a successful claim both come here. The exchange sets the
    // flag and returns its old value, so the first caller reports and a later one in the same show
    // does nothing.
    if (!std::exchange(_isShown, true))
        Report(TutorialActionDataPopupShow(PopupName::FreeTutorialGemRewardPopup), "2", "FreeGemRewardPopupShow");
}

void FreeTutorialGemRewardPopup::OnClaim() {
    Managers().Audio->PlayCloseButtonAudio();
    // The button is blocked before the request goes out, so a second tap cannot send another one,
    // and an answer that comes at once still finds the waiting state to undo.
    SetWaiting(true);
    Managers().Reward->GiveRequest_TutorialReward(TutorialPartId::Store, GIFT_STEP, false);
}

void FreeTutorialGemRewardPopup::OnClaimSuccess(const RewardManagerGiveSuccessEventArgs& e) {
    // A success without any reward counts as a failure, which also protects the call to front()
    // below. Of several rewards only the first is given.
    if (e.RewardResultDataList.empty()) {
        OnClaimFail();
        return;
    }
    Managers().Reward->Give({e.RewardResultDataList.front().GetRewardDbo()}, true);
    // A claim made before a pause, which closes every popup, is answered here once the gift is shown again, and maybe
    // before it has told the tutorial: which would then take the claim for nothing.
    ReportShown();
    Report(TutorialActionDataRewardClaimGem(), "3", "GemRewardClaimed");
    if (Visible())
        Hide();
}

void FreeTutorialGemRewardPopup::OnClaimFail() {
    // This must come before the text is switched on, because SetWaiting always hides it.
    SetWaiting(false);
    _txtTryAgain->Node().SetActive(true);
    _txtTryAgain->Refresh();
}

void FreeTutorialGemRewardPopup::SetWaiting(bool isWaiting) {
    _loadingAnim->SetActive(isWaiting);
    _btnClaim->SetInteractible(!isWaiting);
    _btnClaim->SetDisable(isWaiting);
    _txtTryAgain->Node().SetActive(false);
}

} // namespace vantrel
