#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class SectorCashIconComponent;
class Text;
class ZButton;

/// Celebrates an amount of the current sector's cash. Its template is "CashResultPopupFrame".
class CashResultPopup : public IZPopup {
public:
    void Bind(Binder& scene) final;

private:
    virtual double Amount() const = 0;
    /// However the popup is closed.
    virtual void OnCollect() = 0;

    void OnShow() final;
    void OnHide() final;
    void OnAddEvents() final;
    void OnRemoveEvents() final;
    void OnBtnOkClick();

    Ref<Text> _txtValue;
    Ref<ZButton> _btnOk;
    Ref<Image> _imgCashPile;
    Ref<SectorCashIconComponent> _imgSectorCash;
};

} // namespace vantrel
