/*
 * Sells a refill for an ad or for gems, and waits for the outcome. A click locks its buttons,
 * turns on a spinner and hands the request to the mini-game manager; the manager's events then
 * unlock them. Success closes the popup, while failure leaves it open for another try. The two
 * ways have separate waits, so the outcome of one that fails does not release the other. Listeners
 * live from show to hide.
 */
#include "minigame/popups/MiniGameRefillPopup.h"

#include "engine/render/Text.h"
#include "engine/ui/Layout.h"
#include "framework/widgets/ZButton.h"
#include "minigame/MiniGameManager.h"
#include "minigame/popups/MiniGameAdArea.h"
#include "monetization/offers/OfferExtensionUIContainer.h"
#include "monetization/purchase/PurchaseGetMorePopup.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"

namespace vantrel {

REGISTER_COMPONENT(MiniGameRefillPopup);

void MiniGameRefillPopup::Bind(Binder& scene) {
    scene("TxtPopupTitle", _txtPopupTitle)("AdArea", _adArea)("BtnWatchAd", _btnWatchAd)("BtnClaim", _btnClaim);
    scene("BtnUseGem", _btnUseGem)("BtnUseGem/Label", _txtClawAmountBtnUseGem);
    scene("BtnUseGem/TxtAmount", _txtGemAmountBtnUseGem)("BtnHide", _btnHide);
    scene("AdSpinner", _btnWatchAdLoadingAnimIcon)("GemSpinner", _btnUseGemLoadingAnimIcon);
    scene("OfferExtensionUIContainer", _offerExtensionUIContainer);
}

void MiniGameRefillPopup::OnShow() {
    Analytics().Firebase->MiniGameRefillAdShown();
    InitTexts();
    InitButtons();
    _offerExtensionUIContainer->Show();
    AddEvents();
}

void MiniGameRefillPopup::OnHide() {
    _offerExtensionUIContainer->Hide();
    RemoveEvents();
}

// The offer area is shown with the popup but initialised only once the show animation is over. The
// layout is rebuilt after that, so that it takes in whatever Init has changed.
void MiniGameRefillPopup::OnPopupShowAnimationFinished() {
    _offerExtensionUIContainer->Init();
    Layout::Rebuild(Node());
}

void MiniGameRefillPopup::InitTexts() {
    // The ad button and the free claim carry the same text, as they give the same reward: with 5
    // claws both read "REFILL" and, on a second line, "+5 CLAWS".
    const std::string refill = fmt::format("REFILL\n+{} CLAWS", Data().ClawAmountWithAd);
    _txtPopupTitle->SetText(Data().TitleData);
    _btnWatchAd->SetText(refill);
    _btnClaim->SetText(refill);
    _txtClawAmountBtnUseGem->SetText(fmt::format("+{} CLAWS", Data().ClawAmountWithGem));
    _txtGemAmountBtnUseGem->SetText(std::to_string(Data().GemAmount));
}

// Clears both waits, so that a popup shown again does not keep a spinner or a locked button from
// last time. The state of the ad area is taken here, once per show.
void MiniGameRefillPopup::InitButtons() {
    SetWaitingForAd(false);
    SetWaitingForGems(false);
    _adArea->ShowStateOf(AdPlacementName::MINI_GAME_REFILL_TICKET_AD);
}

void MiniGameRefillPopup::OnAddEvents() {
    _btnWatchAd->AddOnClickListener(this, &MiniGameRefillPopup::OnWatchAd);
    _btnClaim->AddOnClickListener(this, &MiniGameRefillPopup::OnClaim);
    _btnUseGem->AddOnClickListener(this, &MiniGameRefillPopup::OnUseGem);
    _btnHide->AddOnClickListener(this, [this] {
        Managers().Audio->PlayCloseButtonAudio();
        Hide();
    });

    MiniGameManager& manager = *Managers().MiniGame;
    // Shared by both ways to a refill. It ends both waits, whichever of them succeeded, before the
    // popup closes.
    const auto onRefilled = [this] {
        SetWaitingForAd(false);
        SetWaitingForGems(false);
        Hide();
    };
    manager.OnMiniGameRefillTicketsWithAdSuccessEvent.Add(this, onRefilled);
    // Only the ad's own wait ends, so a gem request still under way keeps its spinner and its lock
    // on the close button.
    manager.OnMiniGameRefillTicketsWithAdFailedEvent.Add(this, [this] { SetWaitingForAd(false); });
    manager.OnMiniGameRefillTicketsWithHCSuccessEvent.Add(this, onRefilled);
    manager.OnMiniGameRefillTicketsWithHCFailedEvent.Add(this, [this] { SetWaitingForGems(false); });
    manager.OnMiniGameRefillTicketsWithHCNotEnoughEvent.Add(this, &MiniGameRefillPopup::OnNotEnoughGems);
}

// Has to mirror OnAddEvents. The manager's events do not belong to this popup, so a listener left
// behind would still be called after it is hidden, and would be there twice after the next show.
void MiniGameRefillPopup::OnRemoveEvents() {
    for (const Ref<ZButton>& button : {_btnWatchAd, _btnClaim, _btnUseGem, _btnHide})
        button->RemoveOnClickListener();

    MiniGameManager& manager = *Managers().MiniGame;
    manager.OnMiniGameRefillTicketsWithAdSuccessEvent.RemoveAll(this);
    manager.OnMiniGameRefillTicketsWithAdFailedEvent.RemoveAll(this);
    manager.OnMiniGameRefillTicketsWithHCSuccessEvent.RemoveAll(this);
    manager.OnMiniGameRefillTicketsWithHCFailedEvent.RemoveAll(this);
    manager.OnMiniGameRefillTicketsWithHCNotEnoughEvent.RemoveAll(this);
}

// Locks both ad buttons together, because they start the same request. The gem button and the
// close button stay as they are.
void MiniGameRefillPopup::SetWaitingForAd(bool isWaiting) {
    _btnWatchAdLoadingAnimIcon->SetActive(isWaiting);
    _btnWatchAd->SetInteractible(!isWaiting);
    _btnClaim->SetInteractible(!isWaiting);
}

// Unlike the wait for an ad, this one also locks the close button, so each outcome of the gem
// request has to end it: success, failure and too few gems all do.
void MiniGameRefillPopup::SetWaitingForGems(bool isWaiting) {
    _btnUseGemLoadingAnimIcon->SetActive(isWaiting);
    _btnUseGem->SetInteractible(!isWaiting);
    // A player who left before the answer would pay for nothing.
    _btnHide->SetInteractible(!isWaiting);
}

void MiniGameRefillPopup::OnWatchAd() {
    Managers().Audio->PlayCommonButtonAudio();
    // The lock comes before the request. Should the outcome arrive during the call itself, it
    // would otherwise be overwritten by the lock, and the buttons would stay dead.
    SetWaitingForAd(true);
    Managers().MiniGame->ShowRefillRewardedAd();
}

void MiniGameRefillPopup::OnClaim() {
    Managers().Audio->PlayCommonButtonAudio();
    SetWaitingForAd(true);
    // In ad-free mode the ad manager grants it without a video, and counts it as watched, as the backend expects.
    Managers().MiniGame->ShowRefillRewardedAd();
}

// Sends only the id of the running mini-game. The price and the number of claws on the button are
// for display and are not part of the call.
void MiniGameRefillPopup::OnUseGem() {
    Managers().Audio->PlayCommonButtonAudio();
    SetWaitingForGems(true);
    Managers().MiniGame->RequestCommand_MiniGameRefillTicketsWithHC(MiniGameManager::CurrentMiniGameId());
}

// Opens the shop popup for the amount the event reports, not for the price on the button. This
// popup is not hidden here, and with the wait ended the player can try again after a purchase.
void MiniGameRefillPopup::OnNotEnoughGems(const MiniGameRefillTicketsWithHCNotEnoughEventArgs& e) {
    SetWaitingForGems(false);
    PopupManager::ShowModal(PopupName::PurchaseGetMorePopup,
                            PurchaseGetMorePopupData{.OfferPopupType = PurchaseGetMorePopupType::NotEnoughGem,
                                                     .RequiredAmount = e.RequiredHC,
                                                     .SourceUI = SourceUI::OfferPopup});
}

} // namespace vantrel
