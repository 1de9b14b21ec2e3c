/*
 * Fills a popup with a product's price now, the gain from the worker's next upgrade, the boosts
 * and a total. OnShow reads these figures once from the popup's data and the booster helper, and
 * no event here redraws them. The product and its worker must therefore be in the data before the
 * popup shows. The malfunction marker watches the worker from OnAddEvents until OnRemoveEvents.
 */
#include "screens/research/ProductInfoPopup.h"

#include "data/line/ProductDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/boosters/BoosterHelper.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/widgets/ZButton.h"
#include "screens/research/ResearchScreens.h"
#include "screens/research/WorkerMalfunctionMarker.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "world/product/ProductHelper.h"
#include "world/worker/WorkerModel.h"

namespace vantrel {

REGISTER_COMPONENT(ProductInfoPopup);

namespace {

// A multiplier of 1 or less hides the label, since 1 leaves the price as it is; 1.5 shows "x1.5".
void SetMultiplierText(Text& text, double multiplier) {
    text.Node().SetActive(multiplier > 1);
    text.SetText(fmt::format("x{}", multiplier));
}

} // namespace

void ProductInfoPopup::Bind(Binder& scene) {
    scene("TxtCurrentValue", _txtProductCurrentValue)("TxtNextLevelValue", _txtProductNextLevelValue);
    scene("TxtTotalValue", _txtProductTotalValue)("TxtTotalMultiplier", _txtProductTotalMultiplier);
    scene("CashBoost/TxtMultiplier", _txtCashBoostMultiplier)("AdCampaign/TxtMultiplier", _txtAdCampaignMultiplier);
    scene("ImgProduct", _imgProduct)("BtnHide", _btnHide)("Malfunction", _workerMalfunctionContainer);
}

void ProductInfoPopup::OnShow() {
    AddEvents();
    InitProduct();
    InitBoosts();
}

void ProductInfoPopup::OnHide() {
    RemoveEvents();
}

void ProductInfoPopup::OnAddEvents() {
    _btnHide->AddOnClickListener(this, &ProductInfoPopup::OnBtnHideClick);
    _workerMalfunctionContainer->Watch(*Data().ProductDbo->WorkerDbo);
}

void ProductInfoPopup::OnRemoveEvents() {
    _btnHide->RemoveOnClickListener();
    _workerMalfunctionContainer->Unwatch();
}

void ProductInfoPopup::InitProduct() {
    using ZDoubleExtension::FormatDouble;
    const ProductDbo& product = *Data().ProductDbo;
    const WorkerDbo& worker = *product.WorkerDbo;
    const double unit = ProductHelper::GetUnitPrice(product, false);

    _imgProduct->SetSprite(ResearchScreens::ProductSprite(product, product.Level));
    _txtProductCurrentValue->SetText(FormatDouble(unit));
    // At the top level there is no next value to show, so the label is hidden and the level past
    // the end is not looked up.
    _txtProductNextLevelValue->Node().SetActive(!worker.IsMaxLevel());
    if (!worker.IsMaxLevel()) {
        const double next = WorkerHelper::GetProductSoftCurrencyValue(worker, worker.Level + Data().UpgradeIncLevel);
        // The label holds the gain and not the new price: with 10 now and 14 after the upgrade it
        // reads as 4.
        _txtProductNextLevelValue->SetText(FormatDouble(next - unit));
    }
    _txtProductTotalValue->SetText(FormatDouble(ProductHelper::GetUnitPrice(product, true)));
}

void ProductInfoPopup::InitBoosts() {
    SetMultiplierText(*_txtCashBoostMultiplier, BoosterHelper::GetTotal_Multiplier(BoosterType::Cash_Multiplier));
    SetMultiplierText(*_txtAdCampaignMultiplier, BoosterHelper::GetTotal_Multiplier(BoosterType::Ad_Campaign));
    SetMultiplierText(*_txtProductTotalMultiplier, BoosterHelper::GetTotal_Multiplier());
}

void ProductInfoPopup::OnBtnHideClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Hide();
}

} // namespace vantrel
