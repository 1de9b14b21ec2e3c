/*
 * Declares the popup's three headers, each fed by its own data struct from RewardPopup.h; the
 * store item header leaves all its work to StoreItemTiles.
 */
#pragma once

#include "monetization/rewards/RewardPopup.h"
#include "monetization/rewards/RewardPopupStoreItemView.h"

namespace vantrel {

class RewardPopupDefaultHeader final : public ZBehaviour<RewardPopupDefaultHeaderData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;

    Ref<Text> _txtTitle;
};

/// The tile of what was bought.
class RewardPopupStoreItemPurchaseHeader final : public ZBehaviour<RewardPopupStoreItemPurchaseHeaderData> {
public:
    void Bind(Binder& scene) override { _tiles.Bind(scene); }

private:
    void OnShow() override { _tiles.Show(Data().StoreItemDbo); }
    // Hides both tiles, since Show never hides the one that an earlier item used.
    void OnHide() override { _tiles.Hide(); }

    StoreItemTiles _tiles;
};

/// A box for each thing that the offer held.
class RewardPopupOfferItemPurchaseHeader final : public ZBehaviour<RewardPopupOfferItemPurchaseHeaderData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;

    // Free of _plus once Bind has run; their number caps the boxes shown.
    std::vector<Ref<vantrel::Node>> _containers;
    Ref<vantrel::Node> _plus;
};

} // namespace vantrel
