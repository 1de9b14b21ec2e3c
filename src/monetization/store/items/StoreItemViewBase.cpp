/*
 * Runs the purchase button of a store tile from Begin to End. A click becomes a request for the
 * tutorial's gift, a question in a popup or a direct purchase, chosen by the free flag and then by
 * the price type. Subclasses fill the tile in OnInit, which Begin and Refresh both call.
 */
#include "monetization/store/items/StoreItemViewBase.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/store/StoreDbo.h"
#include "economy/rewards/RewardManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "monetization/purchase/PurchaseConfirmPopup.h"
#include "monetization/purchase/PurchaseManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "ui/PopupManager.h"

namespace vantrel {

void StoreItemViewBase::BindBase(Binder& scene) {
    scene("BtnPurchase", _btnPurchase)("TxtPrice", _txtPrice)("LoadingIcon", _loadingIcon);
}

void StoreItemViewBase::Begin() {
    _isFree = false;
    HideLoadingAnim();
    OnInit();
    _btnPurchase->AddOnClickListener(this, &StoreItemViewBase::OnBtnPurchaseClick);
    OnBegin();
}

void StoreItemViewBase::End() {
    _btnPurchase->RemoveOnClickListener();
}

void StoreItemViewBase::Refresh() {
    // The listener is added in Begin alone, so a refresh cannot double it. OnInit must bear being
    // run repeatedly, and _isFree keeps its value.
    OnInit();
    OnRefresh();
}

void StoreItemViewBase::ShowLoadingAnim() {
    _loadingIcon->SetActive(true);
}

void StoreItemViewBase::HideLoadingAnim() {
    _loadingIcon->SetActive(false);
}

void StoreItemViewBase::OnBtnPurchaseClick() {
    if (_isFree && !Services().PlayFab->AllowRequest()) {
        PopupManager::ShowDefault(PopupName::NoInternetPopup);
        return;
    }
    if (_isFree) {
        OnFreePurchase();
    } else if (Dbo->PriceType == PriceType::HC) {
        // The store may rebuild its tiles while the question is open, so the answer must not need this one.
        const auto purchase = [source = SourceUI](const Shared<StoreItemDbo>& item) {
            Managers().Purchase->Purchase(item, source);
        };
        PopupManager::ShowDefault(PopupName::PurchaseConfirmPopup,
                                  PurchaseConfirmPopupData{.StoreItemDbo = Dbo, .OnConfirmPurchase = purchase});
    } else {
        Managers().Purchase->Purchase(Dbo, SourceUI);
    }
    // Raised last so that listeners can read OnWaitingForFreePurchase as this click left it. For
    // an HC price it does not wait for the player's answer.
    OnStoreItemBtnPurchaseClickEvent();
}

void StoreItemViewBase::OnFreePurchase() {
    // The exchange reads the old flag and raises it in one step, so a second click before the
    // answer sends no second request.
    if (std::exchange(OnWaitingForFreePurchase, true) ||
        !TutorialHelper::IsStepInProgress(TutorialPartId::Store, FREE_PURCHASE_STEP))
        return;
    ShowLoadingAnim();
    Managers().Reward->GiveRequest_TutorialReward(TutorialPartId::Store, FREE_PURCHASE_STEP, false);
}

} // namespace vantrel
