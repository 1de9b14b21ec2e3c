/*
 * Handles the starter offers, of which one at a time is held in _offerDbo. The visibility checks,
 * the popups and the analytics event all read that field, and only OnRefreshActiveOfferList
 * replaces it. OnRequestOffers and OnOfferPurchased merely send commands; the handlers set in
 * OnBegin receive the outcome and dispatch the base class events, which also refresh the offers.
 */
#include "monetization/offers/modules/OfferModuleStarter.h"

#include "backend/ServiceContainer.h"
#include "data/RepositoryManager.h"
#include "data/store/OfferRepository.h"
#include "economy/player/PlayerManager.h"
#include "framework/log/ZLog.h"
#include "framework/ui/ZData.h"
#include "framework/util/RemoveFromAll.h"
#include "monetization/offers/OfferService.h"
#include "monetization/offers/popups/StarterOfferPopup.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupName.h"

namespace vantrel {
namespace {

bool HasSequenceBegun() {
    return Repositories().Offer->GetStarterOfferStatusInfo()->Initialized;
}

} // namespace

OfferModuleStarter::OfferModuleStarter() : OfferModule(OfferType::Starter, ZLogName::Offer_Starter) {}

// Reaching the required count is enough: with 3 required, 2 sessions answer false and 3 answer
// true.
bool OfferModuleStarter::HasPlayedEnoughSessions() {
    return Managers().Player->GetSessionCountAfterProductTutorial() >=
           Repositories().Offer->DboCollection().StarterOfferRequiredSessionsForInitialization;
}

SharedList<OfferDbo> OfferModuleStarter::Offers() const {
    return _offerDbo ? SharedList<OfferDbo>{_offerDbo} : SharedList<OfferDbo>{};
}

void OfferModuleStarter::OpenPopup(const Shared<OfferDbo>& offer) const {
    ShowPopup(PopupName::StarterOfferPopup, StarterOfferPopupData{offer.As<StarterOfferDbo>()});
}

void OfferModuleStarter::OnBegin() {
    OfferService& service = *Services().Offer;
    service.OnInitializeStarterOfferSuccessEvent.Add(this, [this] {
        Log("OnInitializeStarterOfferSuccess");
        DispatchInitializeOfferRequestSuccessEvent();
    });
    service.OnInitializeStarterOfferFailedEvent.Add(this, [this] { Log("OnInitializeStarterOfferFailed"); });
    // The purchase is announced here, once the backend has recorded it, and not when
    // OnOfferPurchased sends the command.
    service.OnUpdateStarterOfferPurchaseStatusSuccessEvent.Add(this, [this] {
        Log("OnUpdateStarterOfferPurchaseStatusSuccess");
        DispatchOfferPurchasedEvent();
    });
    service.OnUpdateStarterOfferPurchaseStatusFailedEvent.Add(
        this, [this] { Log("OnUpdateStarterOfferPurchaseStatusFailed"); });
}

void OfferModuleStarter::OnEnd() {
    OfferService& service = *Services().Offer;
    RemoveFromAll(this, service.OnInitializeStarterOfferSuccessEvent, service.OnInitializeStarterOfferFailedEvent,
                  service.OnUpdateStarterOfferPurchaseStatusSuccessEvent,
                  service.OnUpdateStarterOfferPurchaseStatusFailedEvent);
}

void OfferModuleStarter::OnRefreshActiveOfferList() {
    // The comparison needs the old offer, so it comes before the assignment. Going from offer A to
    // B makes B Ready, while a first load or a reload of A leaves the saved popup state alone.
    const Shared<StarterOfferDbo> stored = Repositories().Offer->GetStarterOfferDbo();
    // The next offer of the sequence opens by itself too.
    if (_offerDbo && stored && stored->Id != _offerDbo->Id)
        SetOfferPopupState(OfferPopupState::Ready, stored->Id);
    _offerDbo = stored;
}

void OfferModuleStarter::OnRequestOffers() {
    Log("RequestCommand_InitializeStarterOffer");
    Services().Offer->RequestCommand_InitializeStarterOffer(false);
}

bool OfferModuleStarter::OnAllowRequest() const {
    // Before the sequence begins, only the session count matters. After that, the next offer is
    // requested once the held one has expired, and never after the last.
    return HasSequenceBegun() ? _offerDbo && !_offerDbo->IsLast() && _offerDbo->IsExpired() : HasPlayedEnoughSessions();
}

bool OfferModuleStarter::OnAllowShowOffer() const {
    return _offerDbo && (_offerDbo->IsLast() || !_offerDbo->IsExpired());
}

bool OfferModuleStarter::OnAllowShowOfferPopupAutomatic() const {
    // OnAllowShowOffer goes first because it also proves that _offerDbo is not empty.
    return OnAllowShowOffer() && AllowShowOfferPopupAutomatic(_offerDbo->Id);
}

// The id passed in is ignored, and the offer held now is opened instead.
void OfferModuleStarter::OnShowOfferPopup(const std::string& /*offerId*/, OfferPopupOpenSource source) {
    if (!_offerDbo)
        return;
    // The qualified name reaches the base version; a plain call would come back to this override
    // without end.
    OfferModule::OnShowOfferPopup(_offerDbo->Id, source);
    ReportPopup(source);
}

void OfferModuleStarter::OnShowOfferPopup(OfferPopupOpenSource source) {
    // The order matters: the automatic pick marks the offer as seen, so other sources skip it, and
    // RequireBackend may show a popup, so it is asked only when there is an offer to open.
    if (!_offerDbo || (source == OfferPopupOpenSource::Auto && !PickAutomaticOffer()) || !RequireBackend())
        return;
    Launch(_offerDbo);
    ReportPopup(source);
}

bool OfferModuleStarter::OnSetManualInitialize() const {
    return HasSequenceBegun();
}

void OfferModuleStarter::OnOfferPurchased(const std::string& /*offerId*/) {
    Log("RequestCommand_OfferPurchasedSet");
    Services().Offer->RequestCommand_UpdateStarterOfferPurchaseStatus(false);
}

// Needs an offer in _offerDbo, which both callers check beforehand.
void OfferModuleStarter::ReportPopup(OfferPopupOpenSource source) const {
    Analytics().SendEvent(OfferPopupOpenAnalyticEvent{.OfferId = _offerDbo->Id, .OpenSource = ToString(source)});
}

} // namespace vantrel
