/*
 * Shows a sector's unlock countdown with two ways to skip it, then a waiting view while the end of
 * the countdown is being checked. OnShow subscribes to SectorManager's timer and skip events, and
 * OnHide undoes that. The handlers either move _state or go straight to RefreshChilds, which
 * redraws from _state and the sector's current data. A tap on a skip button goes through Skip to
 * SectorManager, and a refusal can come back later as an event.
 */
#include "screens/galaxy/SectorMenuItemProcessingStateUI.h"

#include "backend/ServiceContainer.h"
#include "data/line/SectorDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/sectors/SectorManager.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "monetization/purchase/PurchaseGetMorePopup.h"
#include "screens/galaxy/SectorTutorial.h"
#include "services/analytics/AnalyticService.h"
#include "services/haptics/HapticService.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "ui/PopupManager.h"

namespace vantrel {

REGISTER_COMPONENT(SectorMenuItemProcessingStateUI);

namespace {

using Self = SectorMenuItemProcessingStateUI;

void ShowGetMoreGalaxyGemPopup(int requiredGems) {
    Services().Haptic->PlayWarningHaptic();
    PopupManager::ShowModal(PopupName::PurchaseGetMorePopup,
                            PurchaseGetMorePopupData{.RequiredAmount = requiredGems, .SourceUI = SourceUI::OfferPopup});
}

} // namespace

void SectorMenuItemProcessingStateUI::Bind(Binder& scene) {
    scene("Countdown", _goProcessingState)("TxtProgress", _txtRemainingTime)("Fill", _fillImage);
    scene("BtnSkip_SectorUnlock", _btnSkip)("BtnSkip_SectorUnlock/TxtAmount", _txtHardCurrencyForSkip);
    scene("BtnSkipForFree_SectorUnlock", _btnSkipForFree)("LoadingAnim", _goBtnLoadingAnim);
    scene("WaitingForServer", _goWaitingServerResponseState);
}

// The loading animation is switched off first because Skip leaves it running after an accepted
// request. Which skip button appears is decided once per show, so a change in the tutorial does
// not swap them while the look is open.
void SectorMenuItemProcessingStateUI::OnShow() {
    InitPlanet(PlanetLook::Lit);
    _goBtnLoadingAnim->SetActive(false);
    RefreshChilds();
    AddEvents();

    const bool isFree = TutorialHelper::IsPartActive(TutorialPartId::Sector);
    _btnSkip->Node().SetActive(!isFree);
    _btnSkipForFree->Node().SetActive(isFree);
}

void SectorMenuItemProcessingStateUI::AddEvents() {
    _btnSkip->AddOnClickListener(this, [this] { Skip(false); });
    _btnSkipForFree->AddOnClickListener(this, &Self::OnBtnSkipForFree);
    SectorManager& sectors = *Managers().Sector;
    sectors.OnProcessingTimerStartEvent.Add(this, &Self::OnProcessingTimerStart);
    sectors.OnProcessingTimerTickEvent.Add(this, &Self::RefreshChilds);
    // Tick and completion share RefreshChilds, so a completed timer does not by itself leave the
    // countdown view. That takes OnIsSectorUnlockProcessCompletedRequested.
    sectors.OnProcessingTimerCompleteEvent.Add(this, &Self::RefreshChilds);
    sectors.OnUnlockProcessSkipWithHardCurrencyFailedEvent.Add(this, &Self::OnUnlockProcessSkipWithHardCurrencyFailed);
    sectors.OnIsSectorUnlockProcessCompletedRequestedEvent.Add(this, &Self::OnIsSectorUnlockProcessCompletedRequested);
}

void SectorMenuItemProcessingStateUI::OnHide() {
    _btnSkip->RemoveOnClickListener();
    _btnSkipForFree->RemoveOnClickListener();
    SectorManager& sectors = *Managers().Sector;
    sectors.OnProcessingTimerStartEvent.RemoveAll(this);
    sectors.OnProcessingTimerTickEvent.RemoveAll(this);
    sectors.OnProcessingTimerCompleteEvent.RemoveAll(this);
    sectors.OnUnlockProcessSkipWithHardCurrencyFailedEvent.RemoveAll(this);
    sectors.OnIsSectorUnlockProcessCompletedRequestedEvent.RemoveAll(this);
}

void SectorMenuItemProcessingStateUI::RefreshChilds() {
    const bool isCounting = _state == SectorMenuItemProcessingStateUIState::Processing;
    _goProcessingState->SetActive(isCounting);
    _goWaitingServerResponseState->SetActive(!isCounting);
    // Price, bar and clock belong to the countdown view and are not updated while it is hidden.
    if (!isCounting)
        return;

    _txtHardCurrencyForSkip->SetText(std::to_string(Sector().SkipWithHCCount));
    _btnSkip->SetDisable(!Managers().Currency->AllowBuyWithHardCurrency(Sector().SkipWithHCCount));
    // The bar shows the part still to go: an UnlockPercentage of 0.25 gives a fill of 0.75.
    _fillImage->FillAmount = static_cast<float>(1 - Sector().UnlockPercentage());
    _txtRemainingTime->SetText(ZTimeUtil::Format(Sector().UnLockTimeLeft, ZTimeFormatStyle::HH_MM_SS));
}

void SectorMenuItemProcessingStateUI::Skip(bool isFree) {
    // The animation starts before the request, so that a failure event raised during the call can
    // still switch it off. A false return takes it down at once.
    _goBtnLoadingAnim->SetActive(true);
    if (!Managers().Sector->UnlockProcessSkipWithHardCurrencyRequest(Data().SectorDbo, isFree))
        _goBtnLoadingAnim->SetActive(false);
}

void SectorMenuItemProcessingStateUI::OnBtnSkipForFree() {
    Skip(true);
    if (SectorTutorial::IsAtStep(4))
        Analytics().SendEvent(
            TutorialSectorV2AnalyticEvent{.NameParam = ZAnalyticEventNameParam::TutorialSectorV2TimerSkip});
}

// The animation stops for every reason, but only NotEnoughHC offers more gems, for the amount that
// the event carries.
void SectorMenuItemProcessingStateUI::OnUnlockProcessSkipWithHardCurrencyFailed(
    const SectorUnlockProcessSkipWithHardCurrencyFailedEventArgs& e) {
    _goBtnLoadingAnim->SetActive(false);
    if (e.Reason == SectorUnlockFailReason::NotEnoughHC)
        ShowGetMoreGalaxyGemPopup(e.RequiredHC);
}

// With time left, say 30 seconds, a waiting look returns to the countdown. With 0 left, _state
// stays as it was and the look is just redrawn.
void SectorMenuItemProcessingStateUI::OnProcessingTimerStart() {
    // Also when the backend has said that a countdown which ran out here goes on.
    if (Sector().UnLockTimeLeft > 0)
        _state = SectorMenuItemProcessingStateUIState::Processing;
    RefreshChilds();
}

void SectorMenuItemProcessingStateUI::OnIsSectorUnlockProcessCompletedRequested() {
    _state = SectorMenuItemProcessingStateUIState::WaitingServerResponse;
    RefreshChilds();
}

} // namespace vantrel
