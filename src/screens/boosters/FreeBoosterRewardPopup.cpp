/*
 * Presents a free booster and claims it. Showing fills the labels from the popup's data and then
 * attaches the handlers. A tap on the claim button starts the loading animation and sends the
 * request, after which the popup waits for the booster manager's success or failure event. Both
 * events end in Hide, and hiding resets the animation and detaches the handlers.
 */
#include "screens/boosters/FreeBoosterRewardPopup.h"

#include "economy/boosters/BoosterManager.h"
#include "engine/render/Text.h"
#include "framework/log/ZLog.h"
#include "framework/widgets/ZButton.h"
#include "screens/boosters/BoosterScreens.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(FreeBoosterRewardPopup);

void FreeBoosterRewardPopup::Bind(Binder& scene) {
    scene("BtnClaim", _btnClaim)("LoadingAnim", _iconLoadingAnim)("TxtMultiplier", _txtTitle);
    scene("TxtDuration", _txtDuration)("TxtFirstDescription", _txtFirstDescription);
    scene("TxtSecondDescription", _txtSecondDescription)("TxtThirdDescription", _txtThirdDescription);
}

void FreeBoosterRewardPopup::OnShow() {
    Init();
    AddEvents();
}

void FreeBoosterRewardPopup::OnHide() {
    // The claim turns this on and no answer turns it off, so without the reset the next show would
    // start with the animation running.
    _iconLoadingAnim->SetActive(false);
    RemoveEvents();
}

void FreeBoosterRewardPopup::OnAddEvents() {
    _btnClaim->AddOnClickListener(this, &FreeBoosterRewardPopup::OnBtnClaimClick);
    BoosterManager& boosters = *Managers().Booster;
    // Success has nothing more to do than close, so Hide is the handler itself; failure is logged
    // before it closes.
    boosters.OnGiveBoosterFreeRewardSuccessEvent.Add(this, &FreeBoosterRewardPopup::Hide);
    boosters.OnGiveBoosterFreeRewardFailedEvent.Add(this, &FreeBoosterRewardPopup::OnGiveBoosterFreeRewardFailed);
}

void FreeBoosterRewardPopup::OnRemoveEvents() {
    _btnClaim->RemoveOnClickListener();
    BoosterScreens::StopListening(this);
}

void FreeBoosterRewardPopup::Init() {
    const FreeBoosterRewardData& reward = Data().RewardData;
    // From 3600 seconds up the length counts in whole hours, below that in whole minutes, and any
    // remainder is dropped. So 7200 gives "2h" and "2 hours", and 1800 gives "30m" and "30
    // minutes".
    const bool isInHours = reward.Duration >= 3600;
    const int length = reward.Duration / (isInHours ? 3600 : 60);
    _txtTitle->SetText(reward.Title);
    _txtDuration->SetText(fmt::format("{}{}", length, isInHours ? 'h' : 'm'));
    _txtFirstDescription->SetText(reward.DescriptionFirst);
    _txtSecondDescription->SetText(reward.DescriptionSecond);
    _txtThirdDescription->SetText(
        fmt::format("{} Booster for {} {}!", reward.Title, length, isInHours ? "hours" : "minutes"));
}

void FreeBoosterRewardPopup::OnBtnClaimClick() {
    Managers().Audio->PlayCloseButtonAudio();
    // Before the request, whose refusal closes the popup at once.
    _iconLoadingAnim->SetActive(true);
    Managers().Booster->RequestCommand_GiveFreeBoosterReward();
}

void FreeBoosterRewardPopup::OnGiveBoosterFreeRewardFailed() {
    ZLog::Log("FreeBoosterRewardPopup - OnGiveBoosterFreeRewardFailed", ZLogName::Booster);
    Hide();
}

} // namespace vantrel
