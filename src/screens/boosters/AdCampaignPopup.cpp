/*
 * Shows how long the x2 cash campaign has still to run and lets the player extend it with a
 * rewarded video or, in the tutorial, with a free claim. Both ways meet in OnRewardedAdSuccess,
 * which adds the booster, reports the video and may ask for the streak reward. No time or count is
 * kept here: RefreshChilds reads them anew from the managers, and button clicks, ad callbacks and
 * booster events lead back to it. The tutorial step decides whether the claim button or one of the
 * ad states is visible.
 */
#include "screens/boosters/AdCampaignPopup.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/store/OfferDbo.h"
#include "data/title/PlayFabTitleRepository.h"
#include "data/tutorial/TutorialActionData.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/player/AnalyticHelper.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "monetization/ads/AdManager.h"
#include "monetization/offers/OfferExtensionUIContainer.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "screens/boosters/BoosterScreens.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStepId.h"
#include "world/CoreTutorial.h"

namespace vantrel {

REGISTER_COMPONENT(AdCampaignPopup);

namespace {

constexpr AdPlacementName PLACEMENT = AdPlacementName::AD_CAMPAIGN_X2_CASH;
constexpr int CLAIM_STEP = CoreTutorialStepId::Step_17;
constexpr int CLOSE_STEP = CoreTutorialStepId::Step_18;
// This multiplier and the minutes below are lookup keys: together with the category and type they
// must match a booster definition, or AddCampaignBooster adds nothing.
constexpr std::string_view BOOSTER_MULTIPLIER = "2";
constexpr float BOOSTER_MINUTES = 10;
constexpr float GAUGE_SECONDS = 0.75f;
constexpr float COUNTER_SECONDS = 0.5f;

int AdCount() {
    return Managers().Ad->GetAdCount(PLACEMENT);
}

double ActiveAmount() {
    return AnalyticHelper::GetActiveAdCampaignAmount();
}

// Runs after a reward and again when the popup hides. The ad manager's gate decides whether a
// request goes out, so a call it turns down does nothing.
void IncreaseRewardedAdCounter() {
    if (Managers().Ad->AllowRequestCommand_IncreaseAdCount())
        Managers().Ad->RequestCommand_IncreaseAdCount(PLACEMENT);
}

void AddCampaignBooster() {
    BoosterManager& boosters = *Managers().Booster;
    const Shared<BoosterConfigDbo> definition = boosters.GetBoosterDefinition(
        BoosterCategory::AdCampaign, BoosterType::Cash_Multiplier, BOOSTER_MULTIPLIER, BOOSTER_MINUTES);
    if (!definition)
        return;
    // UseOffline needs both conditions: the claim step is complete and PlayFab allows no request.
    // While the claim step is still open, the booster goes through Use whatever the connection.
    if (CoreTutorial::IsStepComplete(CLAIM_STEP) && !Services().PlayFab->CheckAllowRequest())
        boosters.UseOffline(definition->Id);
    else
        boosters.Use(definition->Id, 1);
}

} // namespace

// AdCampaignResultPopup reads its time from here as well, so the two popups agree.
double AdCampaignPopup::TimeLeft() {
    return BoosterHelper::GetTotal_TimeLeft(BoosterCategory::AdCampaign, BoosterType::Cash_Multiplier);
}

void AdCampaignPopup::Bind(Binder& scene) {
    scene("BtnHide_AdCampaignPopup", _btnHide)("BtnRewardClaim_AdCampaignPopup", _btnClaim);
    scene("BtnWatchAd", _btnWatchAd)("BtnAdsFree", _btnAdsFree)("BtnWatchDisable", _btnWatchDisable);
    scene("TxtInfo", _txtTitle)("TxtTimeLeft", _txtTimeLeft)("TxtRemainingTime", _txtRemainingTime);
    scene("TxtPercentage", _txtPercentage)("TxtAdsFreePercentage", _txtAdsFreePercentage);
    scene("TxtPercentageForAdNotAvailable", _txtPercentageForAdNotAvailable)("AdCountContainer", _adCountContainer);
    scene("StateEnable", _stateEnable)("StateDisableForAdCount", _stateDisableForAdCount);
    scene("StateAdsFree", _stateAdsFree)("StateDisableForNotAvailable", _stateDisableForNotAvailable);
    scene("Slider1", _slider_1)("Slider2", _slider_2)("AdCounterSlider", _adCounterSlider)("Stars", _starAnimators);
    scene("Window", _container)("OfferExtensionUIContainer", _offerExtensionUIContainer);
}

void AdCampaignPopup::OnShow() {
    // Must be set before Init, because RefreshSliders divides by it to place the gauge.
    _maxDuration = Repositories().PlayFabTitle->DboCollection().Title->AdCampaign_Duration_Max;
    _offerExtensionUIContainer->Show();
    Init();
    AddEvents();
    Layout::Rebuild(*_container);

    // Reported before the step check below, since this action can move the tutorial on to the
    // claim step. With the order reversed, the check would still see the step before.
    if (CoreTutorial::IsActive())
        Managers().Tutorial->InvokeStepAction(TutorialActionDataPopupShow(PopupName::AdCampaignPopup));
    if (CoreTutorial::IsStepInProgress(CLAIM_STEP)) {
        CoreTutorial::SendMainEvent(ZAnalyticEventNameParam::TutorialMainV2AdCampaignPopupOpen);
        CoreTutorial::SendStepCompleted(CoreTutorialStepId::Step_16, "AdCampaignPopupOpen");
        // The step has only just begun, and the arrow already points at its button.
        RefreshChilds();
    }
    Analytics().Firebase->AdCampaignOpen({.ActiveAdCampaignAmount = ActiveAmount()});
}

// The offer container is shown in OnShow but initialised here, once the opening animation is over.
// Its content can change the window's size, hence the second layout pass.
void AdCampaignPopup::OnPopupShowAnimationFinished() {
    _offerExtensionUIContainer->Init();
    Layout::Rebuild(*_container);
}

void AdCampaignPopup::OnHide() {
    Analytics().Firebase->AdCampaignExit({.ActiveAdCampaignAmount = ActiveAmount()});
    Managers().Tutorial->InvokeStepAction(TutorialActionDataPopupHide(PopupName::AdCampaignPopup));
    // Every closing, in the tutorial or long after it.
    CoreTutorial::SendStepCompleted(CLOSE_STEP, "AdCampaignComplete");
    _offerExtensionUIContainer->Hide();
    IncreaseRewardedAdCounter();
    RemoveEvents();
}

void AdCampaignPopup::OnAddEvents() {
    _btnHide->AddOnClickListener(this, &AdCampaignPopup::OnBtnHideClick);
    _btnWatchAd->AddOnClickListener(this, &AdCampaignPopup::OnBtnWatchAdClick);
    // Shares its handler with the watch button, so a player without ads also goes through
    // ShowRewardedAd and gets the booster from the success callback.
    _btnAdsFree->AddOnClickListener(this, &AdCampaignPopup::OnBtnWatchAdClick);
    _btnClaim->AddOnClickListener(this, &AdCampaignPopup::OnBtnClaimClick);
    _btnWatchDisable->AddOnClickListener(this, &AdCampaignPopup::OnBtnWatchDisableClick);
    Managers().Booster->OnBoostersCheckEvent.Add(this, &AdCampaignPopup::OnBoostersChecked);
    Managers().Booster->OnBoosterActivatedEvent.Add(this, &AdCampaignPopup::RefreshChilds);
    Managers().Booster->OnBoosterFinishedEvent.Add(this, &AdCampaignPopup::RefreshChilds);
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.Add(this, &AdCampaignPopup::RefreshChilds);
}

void AdCampaignPopup::OnRemoveEvents() {
    for (const Ref<ZButton>& button : {_btnHide, _btnWatchAd, _btnAdsFree, _btnClaim, _btnWatchDisable})
        button->RemoveOnClickListener();
    // Covers the three BoosterManager events. The RemoveAds event belongs to another manager and
    // has to be removed separately, or it would go on calling a hidden popup.
    BoosterScreens::StopListening(this);
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.RemoveAll(this);
}

// Drawing.

void AdCampaignPopup::Init() {
    // The order matters. The counter and stars are first put in place without a sweep,
    // RefreshChilds then starts the animated moves, and the last call sets the time gauge with
    // zero seconds, so it opens at its value instead of sliding there.
    AdCounterAnimSet();
    RefreshChilds();
    RefreshSliders(false);
}

void AdCampaignPopup::OnBoostersChecked() {
    RefreshChilds();
    RefreshSliders(false);
}

// Redraws everything that depends on time, tutorial step or ad state. Before the claim step has
// begun neither branch below applies, and the claim button and the state nodes stay as they were.
void AdCampaignPopup::RefreshChilds() {
    const double timeLeft = TimeLeft();
    _txtTimeLeft->SetText(timeLeft > 0 ? ZTimeUtil::Format(timeLeft, ZTimeFormatStyle::HH_MM_SS) : "EMPTY");
    AdCounterSliderPlay();
    RefreshSliders(true);

    if (CoreTutorial::IsStepInProgress(CLAIM_STEP)) {
        // SetState has no node for this value, so all four state nodes go dark and the claim
        // button stands alone.
        SetState(AdVisibilityState::DisableForTutorial);
        _btnClaim->Node().SetActive(true);
    }
    if (CoreTutorial::IsStepComplete(CLAIM_STEP)) {
        _btnClaim->Node().SetActive(false);
        SetState(Managers().Ad->GetAdVisibilityState(PLACEMENT));
        RefreshAdCountText();
    }

    const bool isAdFree = Managers().RemoveAds->IsActive();
    _txtTitle->SetText(isAdFree ? "Claim to boost your sector cash <color=#FADA0B> x2"
                                : "Start an AD Campaign to boost your sector cash by <color=#FADA0B> x2");
    _btnWatchAd->SetText(isAdFree ? "Claim" : timeLeft > 0 ? "Add Duration" : "GET X2");
}

// The time is spread over two bars, the first filling before the second starts. With a maximum of
// 7200 seconds and 5400 left, halves is 1.5, so the first bar gets 1 and the second 0.5. With 1800
// left it is 0.5, which gives 0.5 and 0. A maximum of zero leaves both bars empty instead of
// dividing by it.
void AdCampaignPopup::RefreshSliders(bool withAnim) {
    const double halves = _maxDuration > 0 ? 2 * TimeLeft() / _maxDuration : 0;
    const float seconds = withAnim ? GAUGE_SECONDS : 0;
    BoosterScreens::MoveBar(*_slider_1, std::min(halves, 1.0), seconds);
    BoosterScreens::MoveBar(*_slider_2, std::max(halves - 1, 0.0), seconds);
}

// At most one of the four nodes is active afterwards, because each is compared with the same
// state.
void AdCampaignPopup::SetState(AdVisibilityState state) {
    using enum AdVisibilityState;
    _stateEnable->SetActive(state == Enable);
    _stateAdsFree->SetActive(state == AdsFree);
    _stateDisableForNotAvailable->SetActive(state == DisableForNotAvailable);
    _stateDisableForAdCount->SetActive(state == DisableForAdCount);
}

void AdCampaignPopup::RefreshAdCountText() {
    const AdManager& ads = *Managers().Ad;
    // The first number is the videos still left, not those watched: with 2 left out of 5 the text
    // is "2/5".
    const std::string counter = fmt::format("{}/{}", ads.GetAdsLeftCount(PLACEMENT), ads.GetMaxAdCount(PLACEMENT));
    if (Managers().RemoveAds->IsActive()) {
        // While RemoveAds is active, the count is shown just for the kind that is not durable.
        // Without RemoveAds this node is left alone.
        _adCountContainer->SetActive(!Repositories().RemoveAds->IsRemoveAdsDurable());
        _txtAdsFreePercentage->SetText(counter);
    }
    _txtPercentage->SetText(counter);
    _txtPercentageForAdNotAvailable->SetText(counter);
    _txtRemainingTime->SetText(ZTimeUtil::Format(ads.RemainingTime().TotalSeconds(), ZTimeFormatStyle::HH_MM_SS));
}

// Puts the counter in place without animation. With a count of 2 the bar goes to 1, the index of
// the second star; stars 0 and 1 open and the rest close.
void AdCampaignPopup::AdCounterAnimSet() {
    const int count = AdCount();
    BoosterScreens::MoveBar(*_adCounterSlider, count - 1);
    for (int i = 0; const Ref<Animator>& star : _starAnimators)
        star->Play(i++ < count ? "AdCampaignStarOpened" : "AdCampaignStarClosed");
}

// The star waits for the bar: AdCounterStarPlay runs when the move completes and reads the count
// again, so it draws the count of that moment and not the one the move began with.
void AdCampaignPopup::AdCounterSliderPlay() {
    BoosterScreens::MoveBar(*_adCounterSlider, AdCount() - 1, COUNTER_SECONDS)
        .OnComplete(this, &AdCampaignPopup::AdCounterStarPlay);
}

void AdCampaignPopup::AdCounterStarPlay() {
    // The other stars too: quick claims skip one, and a new day puts them all out.
    AdCounterAnimSet();
    const int latest = AdCount() - 1;
    // A count of 0 gives -1 and no star to play. The upper bound covers a count larger than the
    // number of stars in the scene.
    if (latest >= 0 && latest < std::ssize(_starAnimators))
        _starAnimators[static_cast<size_t>(latest)]->Play("AdCampaignStarAnimation");
}

// The buttons.

void AdCampaignPopup::OnBtnHideClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Hide();
}

void AdCampaignPopup::OnBtnWatchAdClick() {
    Managers().Audio->PlayCommonButtonAudio();
    ShowRewardedAd();
    RefreshChilds();
}

// The tutorial's free claim: it calls the success handler directly, without showing an ad, and so
// gets the same booster, count and analytics as a watched video.
void AdCampaignPopup::OnBtnClaimClick() {
    RefreshChilds();
    Managers().Audio->PlayCommonButtonAudio();
    OnRewardedAdSuccess();
}

void AdCampaignPopup::OnBtnWatchDisableClick() {
    RefreshChilds();
    Managers().Offer->ShowRandomPopup(OfferType::RemoveAds, OfferPopupOpenSource::Home);
    Hide();
}

void AdCampaignPopup::ShowRewardedAd() {
    Analytics().Firebase->AdCampaignWatchAdStart({.ActiveAdCampaignAmount = ActiveAmount()});
    Managers().Ad->ShowRewardedAd(PLACEMENT, Callback(this, &AdCampaignPopup::OnRewardedAdSuccess),
                                  Callback(this, &AdCampaignPopup::OnRewardedAdClosed));
}

// Reached from the ad's success callback and from the claim button. The steps depend on their
// order: the tutorial is told first, the analytics record the amount before the new booster is
// added, and the ad count is reported before the streak is checked.
void AdCampaignPopup::OnRewardedAdSuccess() {
    Managers().Tutorial->InvokeStepAction(TutorialActionDataRewardClaimAdCampaign());
    // The report above can finish the claim step. If the closing step is now in progress, the
    // claim has just been made and its completion is sent.
    if (CoreTutorial::IsStepInProgress(CLOSE_STEP))
        CoreTutorial::SendStepCompleted(CLAIM_STEP, "AdCampaignClaim");
    Analytics().Firebase->AdCampaignWatchAdComplete({.ActiveAdCampaignAmount = ActiveAmount()});

    AddCampaignBooster();
    // The backend pays for a streak only when it has heard of the videos, and all of them may fall in one showing.
    IncreaseRewardedAdCounter();
    // The streak is asked for when the count stands exactly at the maximum, and not while
    // RemoveAds is active.
    if (AdCount() == Managers().Ad->GetMaxAdCount(PLACEMENT) && !Managers().RemoveAds->IsActive())
        Managers().Reward->RequestCommand_WatchAdStreakRewardGive(PLACEMENT);
    RefreshChilds();
}

// Adds no booster and leaves the ad count alone; it logs the unfinished video and redraws.
void AdCampaignPopup::OnRewardedAdClosed() {
    Analytics().Firebase->AdCampaignWatchAdNonComplete({.ActiveAdCampaignAmount = ActiveAmount()});
    RefreshChilds();
}

} // namespace vantrel
