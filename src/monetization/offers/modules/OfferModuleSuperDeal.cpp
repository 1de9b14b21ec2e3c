/*
 * Handles super deals by sending its own backend commands rather than through the offer service.
 * Each request carries its own success and failure handlers, so there is nothing to subscribe in
 * OnBegin or release in OnEnd. A success is logged and dispatched through the base class, which
 * refreshes the offers; a failure is only logged.
 */
#include "monetization/offers/modules/OfferModuleSuperDeal.h"

#include "backend/PlayFabDataStore.h"
#include "backend/commands/offers/SuperDealCommands.h"
#include "data/RepositoryManager.h"
#include "data/store/OfferRepository.h"
#include "framework/log/ZLog.h"
#include "framework/ui/ZData.h"
#include "monetization/offers/popups/SuperDealOfferPopup.h"
#include "ui/PopupName.h"

namespace vantrel {

OfferModuleSuperDeal::OfferModuleSuperDeal() : OfferModule(OfferType::SuperDeal, ZLogName::Offer_SuperDeal) {}

SharedList<OfferDbo> OfferModuleSuperDeal::Offers() const {
    // The list itself may be absent, which counts as no offers.
    const auto& offers = Repositories().Offer->GetSuperDealOfferDboList();
    return offers ? SharedList<OfferDbo>(offers->begin(), offers->end()) : SharedList<OfferDbo>();
}

void OfferModuleSuperDeal::OpenPopup(const Shared<OfferDbo>& offer) const {
    ShowPopup(PopupName::SuperDealOfferPopup, SuperDealOfferPopupData{offer.As<SuperDealOfferDbo>()});
}

void OfferModuleSuperDeal::OnRequestOffers() {
    Log("RequestCommand_InitialOfferGet");
    const auto onSuccess = [this](const PFCommand_InitialSuperDealOfferGet::Reply& data) {
        LogReply("OnRequestSuccessInitialOfferGet", static_cast<bool>(data));
        // Dispatched for a reply without data too; LogReply only notes the lack.
        DispatchInitializeOfferRequestSuccessEvent();
    };
    Command<PFCommand_InitialSuperDealOfferGet>()
        .Subscribe(this, onSuccess, [this] { Log("OnRequestFailInitialOfferGet"); })
        .Request();
}

// One expired deal whose wait is over is enough. With a NextDate of 12:00 UTC the answer is false
// at 12:00 exactly and true just after. Without a list of expired deals it is false, and since
// OnAllowRequest forwards here, no request is allowed either.
bool OfferModuleSuperDeal::OnIsNextOfferReady() const {
    const auto& expired = PlayFabDataStore::Instance().ExpiredSuperDealOfferList;
    return expired && FirstWhere(*expired, [](const SuperDealOfferDbo& deal) {
               return deal.Type == OfferType::SuperDeal && deal.NextDate < DateTime::UtcNow();
           });
}

// Looks up this very deal and its expiry, where the version without an id asks only for a list
// that is not empty.
bool OfferModuleSuperDeal::OnAllowShowOffer(const std::string& offerId) const {
    const Shared<SuperDealOfferDbo> deal = Repositories().Offer->GetSuperDealOfferDbo(offerId);
    return deal && !deal->IsExpired();
}

// Only Auto can open a popup here; for other sources the offer stays empty and nothing happens.
void OfferModuleSuperDeal::OnShowOfferPopup(OfferPopupOpenSource source) {
    if (const Shared<OfferDbo> offer = source == OfferPopupOpenSource::Auto ? PickAutomaticOffer() : nullptr)
        Launch(offer);
}

void OfferModuleSuperDeal::OnOfferPurchased(const std::string& offerId) {
    Log("RequestCommand_OfferPurchasedSet");
    const auto onSuccess = [this](const PFCommand_SuperDealOfferPurchasedSet::Reply& data) {
        LogReply("OnRequestSuccessOfferPurchasedSet", static_cast<bool>(data));
        // Listeners hear of the purchase only after the backend has answered.
        DispatchOfferPurchasedEvent();
    };
    Command<PFCommand_SuperDealOfferPurchasedSet>()
        .Subscribe(this, onSuccess, [this] { Log("OnRequestFailOfferPurchasedSet"); })
        .Request({offerId});
}

void OfferModuleSuperDeal::LogReply(std::string_view step, bool hasData) const {
    Log(step);
    if (!hasData)
        Log(step, " DATA IS NULL");
}

} // namespace vantrel
