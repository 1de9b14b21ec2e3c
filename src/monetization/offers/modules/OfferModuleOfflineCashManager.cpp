/*
 * Ties the offline cash manager offers of the repository to the shared logic of OfferModule.
 * OnRequestOffers sends the request, and its outcome arrives at the handlers set in OnBegin, where
 * a success is passed on through the base class, which also refreshes the offers. The module keeps
 * no offers of its own: each check reads the repositories and managers again.
 */
#include "monetization/offers/modules/OfferModuleOfflineCashManager.h"

#include "backend/ServiceContainer.h"
#include "data/RepositoryManager.h"
#include "data/player/OfflineCashManagerRepository.h"
#include "data/store/OfferRepository.h"
#include "economy/idle/OfflineManager.h"
#include "framework/log/ZLog.h"
#include "framework/ui/ZData.h"
#include "monetization/offers/OfferService.h"
#include "monetization/offers/popups/OfflineCashManagerOfferPopup.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupName.h"

namespace vantrel {

OfferModuleOfflineCashManager::OfferModuleOfflineCashManager()
    : OfferModule(OfferType::OfflineCashManager, ZLogName::Offer_OfflineCashManager) {}

SharedList<OfferDbo> OfferModuleOfflineCashManager::Offers() const {
    const auto& offers = Repositories().Offer->GetOfflineCashManagerOfferDboList();
    return {offers.begin(), offers.end()};
}

void OfferModuleOfflineCashManager::OpenPopup(const Shared<OfferDbo>& offer) const {
    // The cast relies on the offer being of this kind, as those from Offers() are.
    ShowPopup(PopupName::OfflineCashManagerOfferPopup,
              OfflineCashManagerOfferPopupData{offer.As<OfflineCashManagerOfferDbo>()});
}

void OfferModuleOfflineCashManager::OnBegin() {
    OfferService& service = *Services().Offer;
    // The handlers capture this, so OnEnd has to run before the module goes away.
    service.OnOfflineCashManagerOfferListInitSuccessEvent.Add(this, [this] {
        Log("OnOfflineCashManagerOfferListInitSuccess");
        DispatchInitializeOfferRequestSuccessEvent();
    });
    // A failure is only logged. OnAllowRequest still answers true while the list is empty, so
    // another request may follow.
    service.OnOfflineCashManagerOfferListInitFailedEvent.Add(
        this, [this] { Log("OnOfflineCashManagerOfferListInitFailed"); });
}

void OfferModuleOfflineCashManager::OnEnd() {
    Services().Offer->OnOfflineCashManagerOfferListInitSuccessEvent.RemoveAll(this);
    Services().Offer->OnOfflineCashManagerOfferListInitFailedEvent.RemoveAll(this);
}

void OfferModuleOfflineCashManager::OnRequestOffers() {
    Log("RequestCommand_OfflineCashManagerOfferListInit");
    Services().Offer->RequestCommand_OfflineCashManagerOfferListInit(false);
}

bool OfferModuleOfflineCashManager::OnAllowShowOffer() const {
    return !Offers().empty();
}

bool OfferModuleOfflineCashManager::OnAllowShowOfferPopup() const {
    return !Managers().Offline->IsActive();
}

bool OfferModuleOfflineCashManager::OnAllowShowOfferStore() const {
    // An empty record counts as not durable: with no manager the store shows the offer, and only a
    // durable one hides it.
    const Shared<OfflineCashManagerDbo> hired = Repositories().OfflineCashManager->GetOfflineCashManagerDbo();
    return !hired || !hired->IsDurable();
}

// Opens nothing for any source. A popup of this kind is reached by offer id or through
// OnRandomShowOfferPopup.
void OfferModuleOfflineCashManager::OnShowOfferPopup(OfferPopupOpenSource source) {
    if (source != OfferPopupOpenSource::Auto)
        ZLog::Log("There are no offline cash manager offers! - (EMPTY)", ZLogName::Offer_OfflineCashManager);
}

} // namespace vantrel
