/*
 * Shows a currency pack on its card, in one of two layouts that depend on whether it is paid for
 * with gems or with money. OnInit sets what follows from the item alone. SetDiscountState and
 * SetFreeAmount then go over the same badges and texts, so they have to run after it. SetIsFree
 * stores its flag and refreshes, which lets both of them take it into account.
 */
#include "monetization/store/items/StoreCurrencyItemView.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "data/reward/RewardConfig.h"
#include "data/store/StoreDbo.h"
#include "economy/rewards/RewardHelper.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"

namespace vantrel {

REGISTER_COMPONENT(StoreCurrencyItemView);

void StoreCurrencyItemView::Bind(Binder& scene) {
    _face.Bind(scene);
    scene("ImgPricePlate", _imgPricePlate)("ImgPriceIcon", _imgPriceIcon);
    scene("DescriptionBanner", _descriptionBanner)("DescriptionBanner/TxtBanner", _txtDescription);
    scene("MostPopularBanner", _mostPopularBanner)("BestValueBanner", _bestValueBanner);
    scene("SaleBadge", _saleBadge)("TxtSale", _txtSale);
    scene("DiscountBubble", _imgDiscountBubble)("TxtDiscountValue", _txtDiscountValue);
    scene("TxtDiscountWord", _txtDiscountWord);
}

void StoreCurrencyItemView::OnInit() {
    _face.Draw(*Dbo);
    // A price in gems gives the violet plate, the price icon and the description. Another price
    // gives the green plate, and each of the three badges shows if its own flag is set.
    const bool costsGems = Dbo->PriceType == PriceType::HC;
    _imgPricePlate->SetSprite(costsGems ? "Kit_Button_Violet" : "Kit_Button_Green");
    _imgPriceIcon->Node().SetActive(costsGems);
    _descriptionBanner->SetActive(costsGems);
    _txtDescription->SetText(Dbo->Description);
    _mostPopularBanner->SetActive(!costsGems && Dbo->MostPopular);
    _bestValueBanner->SetActive(!costsGems && Dbo->BestValue);
    _saleBadge->SetActive(!costsGems && Dbo->Sale);
    // SaleValue is text without the sign: "20" is shown as "20%". It is set even while the badge
    // is hidden.
    _txtSale->SetText(Dbo->SaleValue + "%");
    _txtPrice->SetText(Dbo->LocalizedPriceText);
}

void StoreCurrencyItemView::OnRefresh() {
    SetDiscountState();
    SetFreeAmount();
}

void StoreCurrencyItemView::SetIsFree(bool isFree) {
    _isFree = isFree;
    if (isFree) {
        // The tutorial finds what it points at by these names.
        _btnPurchase->Node().SetName("BtnPurchase_StoreItem");
        _face.ImgFrame->Node().SetName("Img_Frame_Store_Item");
        _face.ImgItem->Node().SetName("Img_Item_Store_Item");
    }
    _txtPrice->SetText(isFree ? "FREE!" : Dbo->LocalizedPriceText);
    // The badges and the amount depend on the flag too, so they are brought up to date at once.
    OnRefresh();
}

void StoreCurrencyItemView::SetDiscountState() {
    // A gift has no price to advertise, so this hides the badges that OnInit may have switched on.
    if (_isFree)
        for (const Ref<vantrel::Node>& badge : {_saleBadge, _mostPopularBanner, _bestValueBanner, _descriptionBanner})
            badge->SetActive(false);
    // Set before the early return, so an item without a discount always loses its bubble. The
    // sprite and the words below are for currency only.
    _imgDiscountBubble->Node().SetActive(Dbo->Discount);
    if (!Dbo->Discount || Dbo->Type != RewardType::Currency)
        return;
    const bool isGems = Dbo->SubType == RewardSubType::HC;
    SetCommonSprite(*_imgDiscountBubble, isGems ? "Image_DiscountBubble_GalaxyGem" : "Image_DiscountBubble_SectorCash");
    // The same number reads differently by kind: a DiscountValue of 20 becomes "20% OFF" on gems
    // and "20% MORE" on cash.
    _txtDiscountWord->SetText(isGems ? "OFF" : "MORE");
    _txtDiscountValue->SetText(fmt::format("{}%", Dbo->DiscountValue));
}

void StoreCurrencyItemView::SetFreeAmount() {
    if (!_isFree)
        return;
    // Replaces the amount that the face has drawn with the gift's amount for the current sector.
    // If the sector has no reward config, or the config has no reward for this step, the drawn
    // amount stays.
    const Shared<RewardConfig> rewards = RewardHelper::GetRewardConfig(Repositories().Sector->CurrentSector()->Id);
    if (const auto gift =
            rewards ? rewards->GetTutorialRewardConfig(TutorialPartId::Store, FREE_PURCHASE_STEP) : nullptr)
        _face.TxtValue->SetText(fmt::format("{}", gift->Reward->Amount));
}

} // namespace vantrel
