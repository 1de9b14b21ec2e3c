/*
 * Offers the player sector cash for watching an advertisement, or a multiple of it for gems. Both
 * ways lock the buttons, wait for an answer and end in Pay, which credits the cash, saves, tells
 * the offer's owner and closes the popup. An answer can arrive after the popup has closed or moved
 * on, so each request carries the offer it was made for. SetAdVisibilityState derives the looks
 * and locks of the buttons from the advertisement state, _showAd and the gem claim, and has to run
 * after any of these changes.
 */
#include "screens/rocket/RocketPopup.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/render/Text.h"
#include "engine/ui/Layout.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "monetization/ads/AdManager.h"
#include "monetization/offers/OfferExtensionUIContainer.h"
#include "monetization/purchase/PurchaseGetMorePopup.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "screens/CurrentSectorArt.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "ui/PopupManager.h"
#include "ui/components/SectorCashIconComponent.h"

namespace vantrel {

REGISTER_COMPONENT(RocketPopup);

namespace {

constexpr AdPlacementName PLACEMENT = AdPlacementName::ROCKET_AD;
// Paying with gems doubles the offer: 500 cash becomes 1000.
constexpr double GEM_MULTIPLIER = 2;

} // namespace

void RocketPopup::Bind(Binder& scene) {
    scene("BtnHide", _btnHide)("BtnAd", _btnAd)("BtnAdsFree", _btnAdsFree)("LoadingAnim", _loadingAnim);
    scene("BtnUseGem", _btnUseGem)("BtnUseGem/TxtAmount", _txtUseGem)("BtnUseGemDisable", _btnUseGemDisable);
    scene("BtnUseGemLoadingAnimIcon", _btnUseGemLoadingAnimIcon)("ImgSectorCash", _imgSectorCash);
    scene("TxtCashAmount", _txtCashAmount)("TxtRemainingTime", _txtRemainingTime)("TxtInfo", _txtInfo);
    scene("StateEnable", _stateEnable)("StateDisableForAdCount", _stateDisableForAdCount);
    scene("StateAdsFree", _stateAdsFree)("StateDisableForNotAvailable", _stateDisableForNotAvailable);
    scene("OfferExtensionUIContainer", _offerExtensionUIContainer);
}

void RocketPopup::OnShow() {
    // The counter is raised before it is sent, and OnClaimAnswer later reports the same number for
    // this showing.
    Analytics().Firebase->RocketAdOpen({.Count = ++_showCount});
    _offerExtensionUIContainer->Show();
    // Cleared before Refresh, which passes it on to the button states; a leftover value would show
    // the popup as if a video were running.
    _showAd = false;
    _txtCashAmount->SetText(ZDoubleExtension::FormatDouble(Data().CashAmount));
    _txtUseGem->SetText(std::to_string(GemClaim::Price(PLACEMENT)));
    CurrentSectorArt::ShowCoin(*_imgSectorCash, false);
    RefreshRemainingTimeText();
    Refresh();
    AddEvents();
}

void RocketPopup::OnRefresh() {
    const bool isAdFree = Managers().RemoveAds->IsActive();
    // Both buttons get the same label, because SetAdVisibilityState decides which of their states
    // is on view.
    for (const Ref<ZButton>& button : {_btnAd, _btnAdsFree})
        button->SetText(isAdFree ? "Claim" : "COLLECT");
    _txtInfo->SetText(isAdFree ? "Claim and get\n<color=#00FF12>sector cash</color> from aliens"
                               : "Watch a video to get <color=#00FF12>sector cash</color>\nfrom aliens ");
    // The gem button's disabled look stays on until step 7 of the tutorial's Product part is
    // complete.
    _btnUseGemDisable->SetActive(
        !TutorialHelper::IsStepComplete(TutorialPartId::Product, ProductTutorialStepId::Step_7));
    SetAdVisibilityState();
}

void RocketPopup::OnPopupShowAnimationFinished() {
    _offerExtensionUIContainer->Init();
    // The layout is rebuilt after the offer container has been initialised, so that its content is
    // measured too.
    Layout::Rebuild(Node());
}

void RocketPopup::OnHide() {
    Analytics().Firebase->RocketAdExit({.Count = ++_exitCount});
    _offerExtensionUIContainer->Hide();
    if (Managers().Ad->AllowRequestCommand_IncreaseAdCount())
        Managers().Ad->RequestCommand_IncreaseAdCount(PLACEMENT);
    if (!_showAd)
        Data().OnDecline(SpaceShipType::Rocket);
    RemoveEvents();
}

void RocketPopup::OnAddEvents() {
    _btnHide->AddOnClickListener(this, &RocketPopup::OnBtnHideClick);
    _btnAd->AddOnClickListener(this, &RocketPopup::ShowRewardedAd);
    _btnAdsFree->AddOnClickListener(this, &RocketPopup::ShowRewardedAd);
    _btnUseGem->AddOnClickListener(this, &RocketPopup::OnBtnUseGemClick);
    // Availability can change while the popup is open, so the states follow the manager's event as
    // well as the player's taps.
    Managers().Ad->OnRewardedAdStateChangedEvent.Add(this, &RocketPopup::SetAdVisibilityState);
    Managers().Ad->OnAdCountTimerTick.Add(this, &RocketPopup::RefreshRemainingTimeText);
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.Add(this, &RocketPopup::Refresh);
}

void RocketPopup::OnRemoveEvents() {
    for (const Ref<ZButton>& button : {_btnHide, _btnAd, _btnAdsFree, _btnUseGem})
        button->RemoveOnClickListener();
    Managers().Ad->OnRewardedAdStateChangedEvent.RemoveAll(this);
    Managers().Ad->OnAdCountTimerTick.RemoveAll(this);
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.RemoveAll(this);
}

void RocketPopup::SetAdVisibilityState() {
    using enum AdVisibilityState;
    const AdVisibilityState state = Managers().Ad->GetAdVisibilityState(PLACEMENT);
    _stateEnable->SetActive(state == Enable);
    _stateAdsFree->SetActive(state == AdsFree);
    _stateDisableForAdCount->SetActive(state == DisableForAdCount);
    _stateDisableForNotAvailable->SetActive(state == DisableForNotAvailable);
    // The spinner stands for two things: no video is available yet, or one has been requested from
    // here.
    _loadingAnim->SetActive(state == DisableForNotAvailable || _showAd);
    _btnAd->SetDisable(_showAd);

    _btnUseGemLoadingAnimIcon->SetActive(_gemClaim.IsPending());
    for (const Ref<ZButton>& button : {_btnAd, _btnAdsFree, _btnUseGem})
        button->SetInteractible(!IsClaiming());
    // Only a pending gem claim locks the close button; waiting for a video does not.
    _btnHide->SetInteractible(!_gemClaim.IsPending());
    _btnHide->SetDisable(_gemClaim.IsPending());
}

void RocketPopup::RefreshRemainingTimeText() {
    _txtRemainingTime->SetText(
        ZTimeUtil::Format(Managers().Ad->RemainingTime().TotalSeconds(), ZTimeFormatStyle::HH_MM_SS));
}

// A button calls back a moment after its tap, so each of them may find that another has been quicker.

void RocketPopup::OnBtnHideClick() {
    // The button's lock alone is not enough, as a gem claim may have started between the tap and
    // this call.
    if (_gemClaim.IsPending())
        return;
    Managers().Audio->PlayCommonButtonAudio();
    // Clearing the flag before Hide makes OnHide report the offer as declined, even if a video had
    // been requested.
    _showAd = false;
    Hide();
}

void RocketPopup::ShowRewardedAd() {
    if (IsClaiming())
        return;
    Managers().Audio->PlayCommonButtonAudio();
    // Set and drawn before the video is requested, so the buttons are locked by the time either
    // callback can run.
    _showAd = true;
    SetAdVisibilityState();
    Analytics().Firebase->RocketAdWatchStart();
    Managers().Ad->ShowRewardedAd(PLACEMENT,
                                  Callback(this, [this, offer = SharedData()] { OnRewardedAdSuccess(offer); }),
                                  Callback(this, &RocketPopup::OnRewardedAdClosed));
}

// Takes the amount from the captured offer and not from Data(), which may be gone or belong to
// another offer by the time the video ends.
void RocketPopup::OnRewardedAdSuccess(const Shared<RocketPopupData>& offer) {
    Analytics().Firebase->RocketAdWatchComplete({.SectorCashEarn = offer->CashAmount});
    Pay(offer, offer->CashAmount);
}

void RocketPopup::OnRewardedAdClosed() {
    // The popup may have lost its data before the video closes; the event is then left out, but
    // the waiting state is still cleared.
    if (HasData())
        Analytics().Firebase->RocketAdWatchNonComplete();
    _showAd = false;
    SetAdVisibilityState();
}

void RocketPopup::OnBtnUseGemClick() {
    if (IsClaiming())
        return;
    Managers().Audio->PlayCommonButtonAudio();
    _gemClaim.Request(PLACEMENT,
                      [this, offer = SharedData()](GemClaim::Answer answer) { OnClaimAnswer(answer, offer); });
    // Drawn after the request, because the claim's pending state, which the spinner and the locks
    // depend on, starts there.
    SetAdVisibilityState();
}

void RocketPopup::OnClaimAnswer(GemClaim::Answer answer, const Shared<RocketPopupData>& offer) {
    // Runs for every answer, so a refused or failed claim gives the buttons back. Answers other
    // than the two below need nothing more.
    SetAdVisibilityState();
    const int price = GemClaim::Price(PLACEMENT);
    if (answer == GemClaim::Answer::Paid) {
        Pay(offer, offer->CashAmount * GEM_MULTIPLIER);
        // The shop is offered only while the popup is on view, whereas a paid claim is honoured
        // either way.
        Analytics().Firebase->RocketAdWithGem({.Count = _showCount, .GemPrice = static_cast<double>(price)});
    } else if (answer == GemClaim::Answer::NotEnoughGems && Visible()) {
        PopupManager::ShowModal(PopupName::PurchaseGetMorePopup,
                                PurchaseGetMorePopupData{.RequiredAmount = price, .SourceUI = SourceUI::OfferPopup});
    }
}

// Credits the cash whether or not the popup still shows this offer. The comparison at the end
// keeps a late answer from closing a popup that has since opened for another one.
void RocketPopup::Pay(const Shared<RocketPopupData>& offer, double cash) {
    Managers().Currency->IncreaseSoftCurrency(cash);
    // Saved before the callback runs, so the credited cash does not depend on what the offer's
    // owner does next.
    Repositories().Sector->Save();
    offer->OnRewardedAdResultCallback(SpaceShipType::Rocket, cash);
    // A pause closes the popup without waiting for the answer.
    if (SharedData() == offer)
        Hide();
}

} // namespace vantrel
