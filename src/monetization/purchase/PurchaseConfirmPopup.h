/*
 * Declares the popup that asks before a store purchase. Its data carries the item, which must be
 * set, and a callback that may be empty and is run with that item only when the player confirms.
 */
#pragma once

#include "framework/ui/ZPopup.h"
#include "monetization/rewards/RewardPopupStoreItemView.h"

namespace vantrel {

class ZButton;

struct PurchaseConfirmPopupData {
    // The type is qualified because the member takes the same name.
    Shared<vantrel::StoreItemDbo> StoreItemDbo;
    std::function<void(const Shared<vantrel::StoreItemDbo>&)> OnConfirmPurchase{};
    // Changes only the price text; confirming runs the callback just the same.
    bool IsFree = false;
};

/// Asks before gems are spent in the store.
class PurchaseConfirmPopup final : public ZPopup<PurchaseConfirmPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void Close(bool isConfirmed);

    StoreItemTiles _tiles;
    Ref<Image> _imgBackground;
    Ref<Text> _txtOffer;
    Ref<ZButton> _btnHide;
    Ref<ZButton> _btnOk;
};

} // namespace vantrel
