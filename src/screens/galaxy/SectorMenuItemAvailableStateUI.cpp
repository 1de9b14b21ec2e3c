/*
 * Draws a sector that can be unlocked, with its price, and switches between an affordable and a
 * locked look. The price is in the cash of the sector named by UnLockSectorId, so balance changes
 * count only while that sector is the current one. A tap starts the loading animation and requests
 * the unlock; a refusal on the spot or a later failure event stops the animation. Handlers live
 * from OnShow to OnHide.
 */
#include "screens/galaxy/SectorMenuItemAvailableStateUI.h"

#include "backend/ServiceContainer.h"
#include "data/line/SectorDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/sectors/SectorManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/widgets/ZButton.h"
#include "services/analytics/AnalyticService.h"
#include "services/haptics/HapticService.h"
#include "shell/ManagerContainer.h"
#include "ui/components/SectorCashIconComponent.h"
#include "ui/tooltips/TooltipInvokerComponent.h"

namespace vantrel {

REGISTER_COMPONENT(SectorMenuItemAvailableStateUI);

void SectorMenuItemAvailableStateUI::Bind(Binder& scene) {
    scene("Unlock", _unlock)("Unlock/TxtPrice", _txtPriceValue)("Unlock/Coin", _imgSectorCash);
    scene("Lock", _lock)("Lock/TxtPrice", _txtLockedPriceValue)("Lock/Coin", _imgLockedSectorCash);
    scene("BtnUnlock", _btnUnlock)("LoadingAnim", _goBtnLoadingAnim)("Lock", _tooltipInvoker);
}

void SectorMenuItemAvailableStateUI::OnShow() {
    // The id sets this button's node apart from those of other sectors: sector 3 gives
    // "BtnUnlock_GalaxyMenu_SectorItem_3".
    _btnUnlock->Node().SetName("BtnUnlock_GalaxyMenu_SectorItem_" + Sector().Id);
    SetState();
    InitPlanet(PlanetLook::Lit);
    InitText();
    // A request that succeeds leaves the animation on, so an item shown again has to start by
    // clearing it.
    _goBtnLoadingAnim->SetActive(false);

    _btnUnlock->AddOnClickListener(this, &SectorMenuItemAvailableStateUI::UnlockSector);
    Managers().Currency->OnSoftCurrencyChangedEvent.Add(this, &SectorMenuItemAvailableStateUI::SoftCurrencyChange);
    Managers().Sector->OnSectorUnlockProcessStartFailedEvent.Add(this, [this] { _goBtnLoadingAnim->SetActive(false); });
}

void SectorMenuItemAvailableStateUI::OnHide() {
    // Ends what InitText began on the tooltip at show.
    _tooltipInvoker->End();
    _btnUnlock->RemoveOnClickListener();
    Managers().Currency->OnSoftCurrencyChangedEvent.RemoveAll(this);
    Managers().Sector->OnSectorUnlockProcessStartFailedEvent.RemoveAll(this);
}

void SectorMenuItemAvailableStateUI::SetState() {
    const bool isAffordable = Managers().Currency->AllowBuyWithSoftCurrency(Sector());
    // Exactly one of the two nodes is active. Each has its own price and coin, so InitText fills
    // both and a switch here needs no new text.
    _unlock->SetActive(isAffordable);
    _lock->SetActive(!isAffordable);
}

void SectorMenuItemAvailableStateUI::InitText() {
    const std::string price = ZDoubleExtension::FormatDouble(Sector().UnLockPrice);
    const std::string& payerId = Sector().UnLockSectorId;
    _txtPriceValue->SetText(price);
    _txtLockedPriceValue->SetText(price);
    _imgSectorCash->Show({.SectorId = payerId, .OutlineVisible = true});
    _imgLockedSectorCash->Show({.SectorId = payerId, .OutlineVisible = true});
    _tooltipInvoker->Begin();
    _tooltipInvoker->SetData({.Info = fmt::format("You need {}\nSector {} Cash.", price, payerId)});
}

void SectorMenuItemAvailableStateUI::SoftCurrencyChange() {
    // Cash of any other sector cannot change whether this price is affordable, so such changes are
    // skipped.
    if (Visible() && Managers().Sector->IsCurrentSector(Sector().UnLockSectorId))
        SetState();
}

void SectorMenuItemAvailableStateUI::UnlockSector() {
    // Holds its own share of the sector, which stays valid to the end of the method even if the
    // request hides this item or changes its data.
    const Shared<SectorDbo> sector = Data().SectorDbo;
    // Turned on before the request, so that a refusal, returned or raised as an event during the
    // call, has the last word.
    _goBtnLoadingAnim->SetActive(true);
    Services().Haptic->PlaySuccessHaptic();
    if (!Managers().Sector->StartUnlockProcess_Request(sector))
        _goBtnLoadingAnim->SetActive(false);
    Analytics().Firebase->SectorUnlocked(
        {.SectorId = std::stoi(sector->UnLockSectorId),
         .SectorCashPrice = Managers().Currency->GetSoftCurrency(sector->UnLockSectorId)});
}

} // namespace vantrel
