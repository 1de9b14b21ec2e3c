/*
 * Fills the overlay with the reason that fits real money or gems, then takes it down after a short
 * wait or at a tap on the support button. Both ways go through Hide, and OnHide passes control
 * back to the offer popup's callback.
 */
#include "monetization/purchase/StorePurchaseFailedOverlay.h"

#include "backend/ServiceContainer.h"
#include "backend/support/SupportService.h"
#include "data/RepositoryManager.h"
#include "data/title/PlayFabTitleRepository.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"
#include "ui/components/RefusalText.h"

namespace vantrel {

REGISTER_COMPONENT(StorePurchaseFailedOverlay);

namespace {

constexpr double SHOW_SECONDS = 3;

} // namespace

void StorePurchaseFailedOverlay::Bind(Binder& scene) {
    scene("TxtFailReason", _txtFailReason)("SupportBlock", _supportBlock)("BtnSupport", _btnSupport);
}

void StorePurchaseFailedOverlay::OnShow() {
    _btnSupport->AddOnClickListener(this, [this] {
        Services().Support->ShowConversation();
        Hide();
    });
    Managers().Popup->HideAll();
    const PlayFabTitleDbo& texts = *Repositories().PlayFabTitle->DboCollection().Title;
    const bool isRealMoney = Data().PurchaseType == PurchaseType::IAP;
    _txtFailReason->SetUsual(isRealMoney ? texts.StorePurchaseFailPopup_IAP_Reason
                                         : texts.StorePurchaseFailPopup_VCP_Reason);
    // Support is offered for real money only; a failed purchase with gems shows just the reason.
    _supportBlock->SetActive(isRealMoney);
    StartRoutine(HideLater());
}

void StorePurchaseFailedOverlay::OnHide() {
    _btnSupport->RemoveOnClickListener();
    // A callback that comes with another source, such as StoreMenu, is not called.
    if (Data().SourceUI == SourceUI::OfferPopup && Data().PurchaseFailOverlayHide)
        Data().PurchaseFailOverlayHide();
}

Routine StorePurchaseFailedOverlay::HideLater() {
    co_await Seconds(SHOW_SECONDS);
    Hide();
}

} // namespace vantrel
