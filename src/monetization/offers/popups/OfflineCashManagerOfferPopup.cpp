/*
 * Fills the popup that sells an offline cash manager. On show it writes the offer's text, takes
 * the duration and info box from the listing's first Manager item, and returns the background's
 * name. Buying goes through the base class, and closing calls the hide callback if there is one.
 */
#include "monetization/offers/popups/OfflineCashManagerOfferPopup.h"

#include "data/store/StoreDbo.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "monetization/offers/boxes/OfferInfoBoxView.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(OfflineCashManagerOfferPopup);

void OfflineCashManagerOfferPopup::OnBind(Binder& scene) {
    scene("TxtSplash", _txtDurationInfo)("TxtInfo", _txtInfo)("ManagerBox", _offlineCashManagerOfferInfoBoxView);
}

std::string OfflineCashManagerOfferPopup::OnShowOffer() {
    const OfflineCashManagerOfferDbo& offer = *Data().OfferData;
    _txtInfo->SetText(offer.OfferInformation);
    if (const Shared<StoreItemDbo> item = _listing.FirstItem(RewardType::Manager)) {
        // Amount counts minutes. Below 60 it is shown as it stands, so 45 reads 45 mins; from 60
        // up it is divided as an integer, so 120 reads 2 hours.
        _txtDurationInfo->SetText(item->Amount >= 60 ? fmt::format("{}\nhours</size>", item->Amount / 60)
                                                     : fmt::format("{}\nmins", item->Amount));
        _offlineCashManagerOfferInfoBoxView->SetDbo(item);
        _offlineCashManagerOfferInfoBoxView->Init();
    }
    return fmt::format("Image_RemoveAdsOffer_PopupBackground_{}", offer.IsPermanent() ? "Forever" : "");
}

void OfflineCashManagerOfferPopup::OnClose() {
    if (Data().OnOfflineCashManagerOfferPopupHide)
        Data().OnOfflineCashManagerOfferPopupHide();
}

void OfflineCashManagerOfferPopup::OnPurchase() {
    Managers().Audio->PlayCommonButtonAudio();
    Purchase(SourceUI::OfferPopup);
}

} // namespace vantrel
