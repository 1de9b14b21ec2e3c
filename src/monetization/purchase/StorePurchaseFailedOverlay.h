#pragma once

#include "engine/core/Callback.h"
#include "framework/ui/ZOverlay.h"
#include "monetization/purchase/SourceUI.h"

namespace vantrel {

class RefusalText;
class ZButton;

/// Real money, or gems.
NAMED_ENUM(PurchaseType, IAP, VCP);

struct StorePurchaseFailedOverlayData {
    vantrel::PurchaseType PurchaseType{};
    bool ShowPreviousPopup = false;
    vantrel::SourceUI SourceUI{};
    Action PurchaseFailOverlayHide{};
};

/// Closes every popup, says that the purchase has failed, and leaves by itself.
class StorePurchaseFailedOverlay final : public ZOverlay<StorePurchaseFailedOverlayData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;

    Routine HideLater();

    Ref<RefusalText> _txtFailReason;
    Ref<vantrel::Node> _supportBlock;
    Ref<ZButton> _btnSupport;
};

} // namespace vantrel
