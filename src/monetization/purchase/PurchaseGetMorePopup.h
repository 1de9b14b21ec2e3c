#pragma once

#include "engine/core/Callback.h"
#include "framework/ui/ZPopup.h"
#include "monetization/purchase/SourceUI.h"

namespace vantrel {

class OfferPopupNotEnoughGemView;
class ZButton;

NAMED_ENUM(PurchaseGetMorePopupType, NotEnoughGem);

struct PurchaseGetMorePopupData {
    PurchaseGetMorePopupType OfferPopupType{};
    int RequiredAmount = 0; ///< The gems that the action costs.
    vantrel::SourceUI SourceUI{};
    Action OnHide{}; ///< May be empty.
};

/// Opens when the player has too few gems for something.
class PurchaseGetMorePopup final : public ZPopup<PurchaseGetMorePopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    Ref<OfferPopupNotEnoughGemView> _notEnoughGemView;
    Ref<ZButton> _btnHide;
};

} // namespace vantrel
