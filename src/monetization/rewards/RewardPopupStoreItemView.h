#pragma once

#include "framework/ui/ZBehaviour.h"
#include "monetization/store/items/StoreItemFaces.h"

namespace vantrel {

struct RewardPopupStoreItemViewData {
    Shared<vantrel::StoreItemDbo> StoreItemDbo;
};

/// A pack, as the popups show it: without a price.
class RewardPopupCurrencyStoreItemView final : public ZBehaviour<RewardPopupStoreItemViewData> {
public:
    void Bind(Binder& scene) override { _face.Bind(scene); }

private:
    void OnShow() override;

    CurrencyPackFace _face;
};

/// The same for a booster.
class RewardPopupBoostStoreItemView final : public ZBehaviour<RewardPopupStoreItemViewData> {
public:
    void Bind(Binder& scene) override { _face.Bind(scene); }

private:
    void OnShow() override;

    BoosterFace _face;
};

/// One tile of each kind, of which an entry shows its own. Their template is "StoreItemTiles".
struct StoreItemTiles {
    Ref<RewardPopupCurrencyStoreItemView> Currency;
    Ref<RewardPopupBoostStoreItemView> Boost;

    void Bind(Binder& scene);
    void Show(const Shared<StoreItemDbo>& item) const;
    void Hide() const;
};

} // namespace vantrel
