#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class Image;
class Text;
class WorkerMalfunctionMarker;
class ZButton;
struct ProductDbo;

struct ProductInfoPopupData {
    Shared<vantrel::ProductDbo> ProductDbo;
    int UpgradeIncLevel = 0; ///< The levels that the worker's next upgrade would add.
};

/// Explains what one product earns, as of the moment it opens.
class ProductInfoPopup final : public ZPopup<ProductInfoPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void InitProduct();
    void InitBoosts();
    void OnBtnHideClick();

    Ref<Text> _txtProductCurrentValue;
    Ref<Text> _txtProductNextLevelValue;
    Ref<Text> _txtProductTotalValue;
    Ref<Text> _txtCashBoostMultiplier;
    Ref<Text> _txtAdCampaignMultiplier;
    Ref<Text> _txtProductTotalMultiplier;
    Ref<Image> _imgProduct;
    Ref<ZButton> _btnHide;
    Ref<WorkerMalfunctionMarker> _workerMalfunctionContainer;
};

} // namespace vantrel
