/*
 * Offers the cash a sector earned while the player was away: the plain amount, or a multiple of it
 * for an ad or for gems. _isLoading locks the buttons while an ad or a claim is under way.
 * _giveRewardOnHide decides whether OnHide still pays the plain amount, so a path that settles the
 * reward in another way clears it before hiding. A gem claim can outlast the showing that began
 * it, so its answer is matched with the data it was made for.
 */
#include "screens/idlecash/IdleCashPopup.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/idle/OfflineManager.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Slider.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "monetization/ads/AdManager.h"
#include "monetization/purchase/PurchaseGetMorePopup.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "screens/CurrentSectorArt.h"
#include "services/analytics/AnalyticService.h"
#include "services/haptics/HapticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "ui/PopupManager.h"
#include "ui/components/SectorCashIconComponent.h"

namespace vantrel {

REGISTER_COMPONENT(IdleCashPopup);

namespace {

constexpr AdPlacementName PLACEMENT = AdPlacementName::IDLE_CASH_AD;
constexpr Color FILLING{0.9764706f, 0.78039217f, 0.07450981f, 1};
constexpr Color FULL{1, 0, 0, 1};

// Loading blocks taps without giving the disabled look, while an unavailable button gets both. An
// available button that is loading is therefore neither interactible nor disabled.
void SetAvailable(ZButton& button, bool isAvailable, bool isLoading) {
    button.SetInteractible(isAvailable && !isLoading);
    button.SetDisable(!isAvailable);
}

} // namespace

void IdleCashPopup::Bind(Binder& scene) {
    scene("BtnHide", _btnHide)("BtnCollectWithAd", _btnCollectWithAd)("BtnCollectWithHC", _btnCollectWithHC);
    scene("TxtIdleCash", _txtIdleCash)("ImgSectorCash", _iconSectorCashComponent)("ImgCashPile", _imgCashPile);
    scene("BtnCollectWithHC/TxtAmount", _txtCollectWithHCPrice)("LoadingIcon", _loadingIcon)("BtnHire", _btnHire);
    scene("TxtOfflineTimeInfo", _txtOfflineTimeInfo)("TxtAdRemainingTime", _txtAdRemainingTime);
    scene("SliderAvailable", _sliderAvailable)("SliderAvailable/Fill", _imageAvailableSliderValue);
    scene("SliderHired", _sliderHired);
    scene("EnabledDefault", _cntEnabledDefault)("EnabledAdsFree", _cntEnabledAdsFree);
    scene("DisableForAdCount", _cntDisableForAdCount)("DisableForNotAvailable", _cntDisableForNotAvailable);
    scene("ManagerAvailable", _cntOfflineCashManagerAvailable)("ManagerHired", _cntOfflineCashManagerHired);
}

void IdleCashPopup::OnShow() {
    // A claim from an earlier showing may still be waiting for its answer, and the buttons then
    // start out locked.
    _isLoading = _gemClaim.IsPending();
    Init();
    AddEvents();
}

void IdleCashPopup::OnHide() {
    Analytics().Firebase->IdleCashPopupExit();
    // Covers a close that no handler below has settled: the flag is still up, so the plain amount
    // is paid here.
    if (_giveRewardOnHide)
        CollectReward();
    if (Managers().Ad->AllowRequestCommand_IncreaseAdCount())
        Managers().Ad->RequestCommand_IncreaseAdCount(PLACEMENT);
    RemoveEvents();
    // May be empty, unlike the callbacks for the offer and result popups, which are called without
    // a test and so must be set.
    if (Data().OnPopupHide)
        Data().OnPopupHide();
}

// Each subscription needs its match in OnRemoveEvents, or the managers would go on calling this
// popup after it is hidden.
void IdleCashPopup::OnAddEvents() {
    Managers().IdleCash->OnIdleCashRewardedAdSuccessEvent.Add(this, &IdleCashPopup::OnRewardedAdSuccess);
    Managers().IdleCash->OnIdleCashRewardedAdClosedEvent.Add(this, &IdleCashPopup::OnRewardedAdClosed);
    Managers().Ad->OnRewardedAdStateChangedEvent.Add(this, &IdleCashPopup::InitButtonStates);
    Managers().Ad->OnAdCountTimerTick.Add(this, &IdleCashPopup::RefreshRemainingTimeText);
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.Add(this, &IdleCashPopup::Refresh);
    _btnHide->AddOnClickListener(this, &IdleCashPopup::OnHideButtonClicked);
    _btnCollectWithAd->AddOnClickListener(this, &IdleCashPopup::OnCollectWithAdButtonClicked);
    _btnCollectWithHC->AddOnClickListener(this, &IdleCashPopup::OnCollectWithHCButtonClicked);
    _btnHire->AddOnClickListener(this, &IdleCashPopup::OnHireButtonClicked);
}

void IdleCashPopup::OnRemoveEvents() {
    Managers().IdleCash->OnIdleCashRewardedAdSuccessEvent.RemoveAll(this);
    Managers().IdleCash->OnIdleCashRewardedAdClosedEvent.RemoveAll(this);
    Managers().Ad->OnRewardedAdStateChangedEvent.RemoveAll(this);
    Managers().Ad->OnAdCountTimerTick.RemoveAll(this);
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.RemoveAll(this);
    for (const Ref<ZButton>& button : {_btnHide, _btnCollectWithAd, _btnCollectWithHC, _btnHire})
        button->RemoveOnClickListener();
}

void IdleCashPopup::Init() {
    const SectorDbo& sector = *Data().SectorDbo;
    _giveRewardOnHide = true;
    _txtIdleCash->SetText(ZDoubleExtension::FormatDouble(sector.IdleCashValue));
    _txtCollectWithHCPrice->SetText(std::to_string(GemClaim::Price(PLACEMENT)));
    _iconSectorCashComponent->Show({.SectorId = sector.Id});
    _imgCashPile->SetSprite(CurrentSectorArt::GetSprite("Image_SectorCash_L"));
    InitOfflineTime();
    RefreshRemainingTimeText();
    InitButtonStates();
}

void IdleCashPopup::InitOfflineTime() {
    const bool hasManager = Managers().Offline->IsActive();
    // Both limits are in seconds. Were the limit 7200 and the time away 3600, the text would give
    // a 2h limit and the slider would stand at 0.5.
    const int limit = hasManager ? Config::MAX_OFFLINE_MANAGER_TIME_DURATION : Config::MAX_OFFLINE_TIME_DURATION;
    const double away = Data().SectorDbo->IdleDuration;
    _txtOfflineTimeInfo->SetText(fmt::format("{}h Limit!\nOffline Time: {}", ZTimeUtil::ConvertSecondsToHours(limit),
                                             ZTimeUtil::FormatClockAlternate(away)));
    (hasManager ? _sliderHired : _sliderAvailable)->SetValue(static_cast<float>(away / limit));
    // Reaching the limit exactly already counts as full. Only the slider for players without the
    // manager has its fill coloured.
    _imageAvailableSliderValue->Color = away >= limit ? FULL : FILLING;
    _cntOfflineCashManagerHired->SetActive(hasManager);
    _cntOfflineCashManagerAvailable->SetActive(!hasManager);
}

void IdleCashPopup::InitButtonStates() {
    using enum AdVisibilityState;
    const AdVisibilityState state = Managers().Ad->GetAdVisibilityState(PLACEMENT);
    _cntEnabledDefault->SetActive(state == Enable);
    _cntEnabledAdsFree->SetActive(state == AdsFree);
    _cntDisableForAdCount->SetActive(state == DisableForAdCount);
    _cntDisableForNotAvailable->SetActive(state == DisableForNotAvailable);

    // With ads removed the state has to be AdsFree, and otherwise Enable. A state of Enable while
    // ads are removed leaves the button disabled, as do the two Disable states in either case.
    SetAvailable(*_btnCollectWithAd, state == (Managers().RemoveAds->IsActive() ? AdsFree : Enable), _isLoading);
    SetAvailable(*_btnHire, TutorialHelper::IsPartComplete(TutorialPartId::Product), _isLoading);
    _btnCollectWithHC->SetInteractible(!_isLoading);
    _btnHide->SetInteractible(!_isLoading);
    _loadingIcon->SetActive(_isLoading);
}

void IdleCashPopup::RefreshRemainingTimeText() {
    _txtAdRemainingTime->SetText(
        ZTimeUtil::Format(Managers().Ad->RemainingTime().TotalSeconds(), ZTimeFormatStyle::HH_MM_SS));
}

void IdleCashPopup::SetLoading(bool isLoading) {
    _isLoading = isLoading;
    InitButtonStates();
}

// A button calls back a moment after its tap, so each of them may find that another has been quicker.

void IdleCashPopup::OnHideButtonClicked() {
    if (_isLoading)
        return;
    Managers().Audio->PlayCommonButtonAudio();
    Services().Haptic->PlaySelectionHaptic();
    // CollectReward pays right here, so with the flag left up OnHide would pay a second time.
    _giveRewardOnHide = false;
    CollectReward();
    Hide();
}

void IdleCashPopup::OnHireButtonClicked() {
    if (_isLoading)
        return;
    // Keeps OnHide from paying the plain amount when the manager's offer takes over.
    _giveRewardOnHide = false;
    Data().OnShowOfflineCashManagerOfferPopup();
    Hide();
}

// Takes the lock for a collect by ad or gems, and returns false if another tap already holds it.
// After a true, the caller has to see to it that each outcome either releases the lock or hides
// the popup.
bool IdleCashPopup::BeginBonusCollect() {
    if (_isLoading)
        return false;
    SetLoading(true);
    Managers().Audio->PlayCommonButtonAudio();
    Services().Haptic->PlaySuccessHaptic();
    return true;
}

void IdleCashPopup::CollectReward() {
    const SectorDbo& sector = *Data().SectorDbo;
    Analytics().Firebase->IdleCashPopupCollect({.SectorCashEarn = sector.IdleCashValue});
    Managers().IdleCash->GiveIdleCashReward(sector, IdleCashCollectType::Default, "IdleCashPopup.CollectReward()",
                                            true);
}

void IdleCashPopup::OnCollectWithAdButtonClicked() {
    if (!BeginBonusCollect())
        return;
    // Lowered before the ad starts, so that a hide while it runs does not pay the plain amount as
    // well.
    _giveRewardOnHide = false;
    Managers().IdleCash->ShowRewardedAd();
    Analytics().Firebase->IdleCashPopupWatchAdStart();
}

// Reports and closes, but adds no cash itself. With 100 idle cash and a multiplier of 3, the event
// would carry 300.
void IdleCashPopup::OnRewardedAdSuccess() {
    _giveRewardOnHide = false;
    Analytics().Firebase->IdleCashPopupWatchAdComplete(
        {.SectorCashEarn = Data().SectorDbo->IdleCashValue * Config::IDLE_CASH_REWARDED_AD_MULTIPLIER});
    Hide();
}

void IdleCashPopup::OnRewardedAdClosed() {
    Analytics().Firebase->IdleCashPopupWatchAdNonComplete();
    _isLoading = false;
    Refresh();
}

void IdleCashPopup::OnCollectWithHCButtonClicked() {
    if (!BeginBonusCollect())
        return;
    // The connection is tested before the balance, and either refusal releases the lock. A claim
    // that may already have been paid skips the balance test, since its gems may be gone from the
    // balance.
    if (!Services().PlayFab->CheckAllowRequest()) {
        SetLoading(false);
        PopupManager::ShowDefault(PopupName::NoInternetPopup);
    } else if (!_gemClaim.MayBePaid() && !Managers().Currency->AllowBuyWithHardCurrency(GemClaim::Price(PLACEMENT))) {
        ShowPurchaseGetMorePopup();
    } else {
        // The amount is copied now, so a later change to the sector cannot alter what is owed. The
        // captured data stays alive for the comparison in OnClaimAnswer.
        _gemClaim.Request(PLACEMENT, [this, claimed = SharedData(), idleCash = Data().SectorDbo->IdleCashValue](
                                         GemClaim::Answer answer) { OnClaimAnswer(answer, claimed, idleCash); });
    }
}

// Unlocks first whatever the answer, as a late one also has to free the buttons of a newer
// showing. Data other than claimed means that the popup has moved on since the claim was made.
void IdleCashPopup::OnClaimAnswer(GemClaim::Answer answer, const Shared<IdleCashPopupData>& claimed, double idleCash) {
    SetLoading(false);
    if (SharedData() != claimed) {
        // A pause has closed the popup and collected the plain amount. The rest of what was bought is still owed.
        if (answer == GemClaim::Answer::Paid) {
            // The plain amount is already one share of the multiple, hence the minus 1: with 100
            // idle cash and a multiplier of 3, 200 would still be owed.
            Managers().Currency->IncreaseSoftCurrency(claimed->SectorDbo->Id,
                                                      idleCash * (Config::IDLE_CASH_HC_MULTIPLIER - 1), true);
            Repositories().Sector->Save();
        }
    } else if (answer == GemClaim::Answer::Paid) {
        // Lowered so that the Hide below does not pay the plain amount on top of the bought
        // reward. HardCurrencyPaid is set before the result popup is asked for, so it is already
        // up when that callback runs.
        _giveRewardOnHide = false;
        Managers().IdleCash->HardCurrencyPaid = true;
        claimed->OnShowIdleCashResultPopup(IdleCashCollectType::HC);
        Hide();
    } else if (answer == GemClaim::Answer::NotEnoughGems) {
        ShowPurchaseGetMorePopup();
    }
}

void IdleCashPopup::ShowPurchaseGetMorePopup() {
    _giveRewardOnHide = false;
    // It covers the buttons for as long as it is open.
    SetLoading(false);
    PopupManager::ShowModal(
        PopupName::PurchaseGetMorePopup,
        PurchaseGetMorePopupData{.RequiredAmount = GemClaim::Price(PLACEMENT), .SourceUI = SourceUI::IdleCashPopup});
}

} // namespace vantrel
