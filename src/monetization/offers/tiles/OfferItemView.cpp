/*
 * Draws and runs the offer tiles of the store. SetData finds the offer through the kind's
 * FindOffer and then its listing; Begin draws the title and price, lets the kind's OnBegin draw
 * the rest and name the frame, and attaches the buttons; End detaches them. SetData therefore has
 * to come before Begin, and a FindOffer must return the type that its OnBegin casts to. The
 * purchase button buys the listing directly, while the info button asks for the offer's popup.
 */
#include "monetization/offers/tiles/OfferItemView.h"

#include "data/RepositoryManager.h"
#include "data/store/OfferRepository.h"
#include "data/store/StoreDbo.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "monetization/offers/OfferCountdown.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/offers/boxes/OfferInfoBoxView.h"
#include "monetization/offers/boxes/OfferRewardRow.h"
#include "monetization/purchase/PurchaseManager.h"
#include "monetization/store/items/StoreItemFaces.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(StarterOfferItemView);
REGISTER_COMPONENT(SuperDealOfferItemView);
REGISTER_COMPONENT(RemoveAdsOfferItemView);
REGISTER_COMPONENT(OfflineCashManagerOfferItemView);

namespace {

constexpr std::string_view TIMER_ID = "IOfferItemView";

} // namespace

void IOfferItemView::BindBase(Binder& scene) {
    scene("ImgFrame", _imgFrame)("TxtOfferTitle", _txtTitle)("BtnInfo", _btnInfo);
    scene("BtnPurchaseOffer", _btnPurchase)("BtnPurchaseOffer/Label", _txtPrice);
}

// The listing is looked up from the offer just found, so the two are replaced together and stay
// matched.
void IOfferItemView::SetData(const OfferItemDbo& entry) {
    _offerData = FindOffer(entry.Id);
    _listing = OfferListing::Find(_offerData);
}

void IOfferItemView::Begin() {
    // This also switches the node on again, since a tile hidden by an earlier Begin may have been
    // given a live offer.
    Node().SetActive(static_cast<bool>(_listing.Entry));
    if (!_listing.Entry)
        return;
    _txtTitle->SetText(ToUpper(_offerData->Name));
    _txtPrice->SetText(_listing.Entry->LocalizedPriceText);
    // OnBegin runs after the title is set, so that a kind can replace it, as the ad removal tile
    // does.
    SetCommonSprite(*_imgFrame, OnBegin());
    // The listener reads _listing when clicked, so a later SetData changes what the button buys.
    _btnPurchase->AddOnClickListener(this,
                                     [this] { Managers().Purchase->Purchase(_listing.Entry, SourceUI::StoreMenu); });
    _btnInfo->AddOnClickListener(this, &IOfferItemView::OnBtnInfoClick);
}

void IOfferItemView::End() {
    // End does not look at the listing, so OnEnd can run for a tile that Begin hid before anything
    // was drawn.
    OnEnd();
    _btnPurchase->RemoveOnClickListener();
    _btnInfo->RemoveOnClickListener();
}

void IOfferItemView::OnBtnInfoClick() const {
    // When the offer manager refuses, the click does nothing.
    if (Managers().Offer->AllowShowOfferPopup(*_offerData, OfferPopupOpenSource::Store))
        Managers().Offer->ShowPopup(_offerData->Type, _offerData->Id, OfferPopupOpenSource::Store);
}

void TimedOfferItemView::Bind(Binder& scene) {
    scene("TxtSplash", _txtSplashInfo)("Rewards", _rewards)("Countdown", _countdown);
}

void TimedOfferItemView::OnEnd() {
    _countdown->End();
}

// The id plays no part: the repository is asked for its one starter offer, whichever entry the
// tile was given.
Shared<OfferDbo> StarterOfferItemView::FindOffer(const std::string& /*id*/) const {
    return Repositories().Offer->GetStarterOfferDbo();
}

std::string StarterOfferItemView::OnBegin() {
    const StarterOfferDbo& offer = *_offerData.As<StarterOfferDbo>();
    _rewards->Fill(*_listing.Entry);
    _txtSplashInfo->SetText(offer.SplashInformation);
    _countdown->Begin(TIMER_ID, offer, _btnPurchase);
    return "Image_StarterOffer_OfferItem_Background";
}

Shared<OfferDbo> SuperDealOfferItemView::FindOffer(const std::string& id) const {
    return Repositories().Offer->GetSuperDealOfferDbo(id);
}

std::string SuperDealOfferItemView::OnBegin() {
    const SuperDealOfferDbo& offer = *_offerData.As<SuperDealOfferDbo>();
    _rewards->Fill(*_listing.Entry);
    _txtSplashInfo->SetText(fmt::format("x{}", offer.MultiplierValue));
    // Unlike the starter tile, this one hands the countdown no purchase button.
    _countdown->Begin(TIMER_ID, offer, {});
    return "Image_Background_Offer_SuperDeal_Default";
}

void RemoveAdsOfferItemView::Bind(Binder& scene) {
    scene("Rewards", _rewards)("ForeverInfo", _foreverInfoContainer);
}

Shared<OfferDbo> RemoveAdsOfferItemView::FindOffer(const std::string& id) const {
    return Repositories().Offer->GetRemoveAdsOfferDbo(id);
}

std::string RemoveAdsOfferItemView::OnBegin() {
    const bool isPermanent = _offerData.As<RemoveAdsOfferDbo>()->IsPermanent();
    _rewards->Fill(*_listing.Entry, PlusMarkers::AfterEach);
    _foreverInfoContainer->SetActive(isPermanent);
    _txtTitle->SetText(isPermanent ? "REMOVE ADS FOREVER" : "REMOVE ADS");
    // Fractions are dropped, so 48.5 hours still picks TwoDays. 24 or 72 hours fall to Limited,
    // and a permanent offer uses neither.
    const char* timed = static_cast<int>(_listing.AdFreeHours()) == 48 ? "TwoDays" : "Limited";
    return fmt::format("Image_Background_Offer_RemoveAds_{}", isPermanent ? "Forever" : timed);
}

void RemoveAdsOfferItemView::OnEnd() {
    _rewards->Clear();
}

void OfflineCashManagerOfferItemView::Bind(Binder& scene) {
    scene("ManagerBox", _offlineCashManagerOfferInfoBoxView)("TxtInfo", _txtInfo);
}

Shared<OfferDbo> OfflineCashManagerOfferItemView::FindOffer(const std::string& id) const {
    return Repositories().Offer->GetOfflineCashManagerOfferDbo(id);
}

std::string OfflineCashManagerOfferItemView::OnBegin() {
    _txtInfo->SetText(_offerData->OfferInformation);
    // Without a Manager item the box is left as it was.
    if (const Shared<StoreItemDbo> item = _listing.FirstItem(RewardType::Manager)) {
        _offlineCashManagerOfferInfoBoxView->SetDbo(item);
        _offlineCashManagerOfferInfoBoxView->Init();
    }
    return "Image_OfflineCashManager_OfferItem_Background_" + _offerData->AssetType;
}

} // namespace vantrel
