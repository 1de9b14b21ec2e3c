/*
 * Decides when ad removal may be offered, and opens its popup. Offers are read from the repository
 * on each call, while requests go to the offer service and come back through the events that
 * OnBegin subscribes to and OnEnd releases. A success is dispatched through the base class, which
 * refreshes the offers as well.
 */
#include "monetization/offers/modules/OfferModuleRemoveAds.h"

#include "backend/ServiceContainer.h"
#include "data/RepositoryManager.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/store/OfferRepository.h"
#include "framework/log/ZLog.h"
#include "framework/ui/ZData.h"
#include "monetization/offers/OfferService.h"
#include "monetization/offers/popups/RemoveAdsOfferPopup.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupName.h"

namespace vantrel {

OfferModuleRemoveAds::OfferModuleRemoveAds() : OfferModule(OfferType::RemoveAds, ZLogName::Offer_RemoveAds) {}

SharedList<OfferDbo> OfferModuleRemoveAds::Offers() const {
    const auto& offers = Repositories().Offer->GetRemoveAdsOfferDboList();
    return {offers.begin(), offers.end()};
}

// Expects an offer from Offers(), since the popup's data takes the derived type.
void OfferModuleRemoveAds::OpenPopup(const Shared<OfferDbo>& offer) const {
    ShowPopup(PopupName::RemoveAdsOfferPopup, RemoveAdsOfferPopupData{offer.As<RemoveAdsOfferDbo>()});
}

void OfferModuleRemoveAds::OnBegin() {
    OfferService& service = *Services().Offer;
    service.OnRemoveAdsOfferListInitSuccessEvent.Add(this, [this] {
        Log("OnRemoveAdsOfferListInitRequestSuccess");
        DispatchInitializeOfferRequestSuccessEvent();
    });
    service.OnRemoveAdsOfferListInitFailedEvent.Add(this, [this] { Log("OnRemoveAdsOfferListInitRequestFail"); });
}

void OfferModuleRemoveAds::OnEnd() {
    Services().Offer->OnRemoveAdsOfferListInitSuccessEvent.RemoveAll(this);
    Services().Offer->OnRemoveAdsOfferListInitFailedEvent.RemoveAll(this);
}

void OfferModuleRemoveAds::OnRequestOffers() {
    Log("RequestCommand_RemoveAdsOfferListInit");
    Services().Offer->RequestCommand_RemoveAdsOfferListInit(false);
}

// Every condition must hold. A player whose free reward was granted but is still running passes
// IsFreeRewardGranted and fails IsFreeRewardExpired, so nothing shows yet.
bool OfferModuleRemoveAds::OnAllowShowOffer() const {
    const RemoveAdsRepository& removeAds = *Repositories().RemoveAds;
    return Services().AppBuildConfig.RemoveAdsEnable && !Offers().empty() && removeAds.IsFreeRewardGranted() &&
           removeAds.IsFreeRewardExpired() && RemoveAdsManager::IsABTestEnabled();
}

bool OfferModuleRemoveAds::OnAllowShowOfferPopup() const {
    return !Managers().RemoveAds->IsActive();
}

// Durable removal leaves nothing more to sell, so the store drops the offer.
bool OfferModuleRemoveAds::OnAllowShowOfferStore() const {
    return !Repositories().RemoveAds->IsRemoveAdsDurable();
}

void OfferModuleRemoveAds::OnShowOfferPopup(OfferPopupOpenSource source) {
    // Picking marks the running offers as seen, so it is done for Auto alone; any other source
    // ends in the log line. RequireBackend comes after the check for an offer because it shows the
    // no-internet popup when it answers false.
    const Shared<OfferDbo> offer = source == OfferPopupOpenSource::Auto ? PickAutomaticOffer() : nullptr;
    if (!offer)
        ZLog::Log("There are no removeAds offers! - (EMPTY)", ZLogName::Offer_RemoveAds);
    else if (RequireBackend())
        Launch(offer);
}

} // namespace vantrel
