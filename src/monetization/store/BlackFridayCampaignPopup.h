/*
 * Declares the campaign popup, whose caller supplies what the store button does.
 */
#pragma once

#include "framework/ui/ZPopup.h"

#include <functional>

namespace vantrel {

class Text;
class ZButton;

struct BlackFridayCampaignPopupData {
    // Must be set: the click handler calls it without a check, and an empty std::function throws
    // std::bad_function_call.
    std::function<void()> OnStoreButtonClick;
};

/// Announces the sale, and leads to the store.
class BlackFridayCampaignPopup final : public ZPopup<BlackFridayCampaignPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override { RemoveEvents(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    Ref<Text> _txtDiscountValue;
    Ref<Text> _txtExtraGalaxyGemValue;
    Ref<Text> _txtExtraSectorCashValue;
    Ref<ZButton> _btnStore;
    Ref<ZButton> _btnHide;
};

} // namespace vantrel
