#pragma once

#include "screens/galaxy/SectorMenuItemStateUI.h"

namespace vantrel {

class SectorCashIconComponent;
class ZButton;

/// A sector that is for sale, in the cash of the one before it.
class SectorMenuItemAvailableStateUI final : public SectorMenuItemStateUI {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void SetState();
    void InitText();
    void SoftCurrencyChange();
    void UnlockSector();

    Ref<vantrel::Node> _unlock; ///< The look for a player who can pay, and for one who cannot.
    Ref<vantrel::Node> _lock;
    Ref<ZButton> _btnUnlock;
    Ref<Text> _txtPriceValue;
    Ref<Text> _txtLockedPriceValue;
    Ref<SectorCashIconComponent> _imgSectorCash;
    Ref<SectorCashIconComponent> _imgLockedSectorCash;
    Ref<vantrel::Node> _goBtnLoadingAnim;
    Ref<TooltipInvokerComponent> _tooltipInvoker;
};

} // namespace vantrel
