/*
 * Holds what the kinds of offer have in common: their state, requests, popups and events. Begin
 * loads the active list and reaches InitialDataAcquired, from which RequestOffers may send a
 * request. A successful reply makes the module Ready, and InitOffers makes it Initialized. Public
 * steps do the shared part and call hooks for what differs by kind. The events are raised after
 * the list and state are up to date, so listeners can read them at once.
 */
#include "monetization/offers/modules/OfferModule.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/Lookup.h"
#include "data/RepositoryManager.h"
#include "data/store/OfferRepository.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "ui/PopupManager.h"

#include <algorithm>

namespace vantrel {
namespace {

// An offer that is not timed gives a null cast here, and so never counts as expired.
bool IsExpired(const Shared<OfferDbo>& offer) {
    const Shared<TimedOfferDbo> timed = offer.As<TimedOfferDbo>();
    return timed && timed->IsExpired();
}

} // namespace

OfferModule::OfferModule(OfferType type, ZLogName channel) : Type(type), _channel(channel) {
    LogShared("Constructor");
}

bool OfferModule::AreOffersOpen() {
    return Services().PlayFab->CheckAllowRequest() && TutorialHelper::IsPartComplete(TutorialPartId::Store);
}

// The list is refreshed before the kind's own OnBegin, which can therefore rely on it. The state
// moves on last, so RequestOffers sends nothing on the strength of a half-finished start.
void OfferModule::Begin() {
    Log("OnBegin");
    RefreshActiveOfferList();
    OfferPopupState = OfferPopupState::Shown;
    SetManualInitialize();
    OnBegin();
    State = OfferModuleState::InitialDataAcquired;
    LogShared("Begin");
}

void OfferModule::End() {
    LogShared("End");
    Log("OnEnd");
    OnEnd();
}

// Asks the kind only while the backend can be reached and the tutorial's store part is still open.
// In the other cases the flag is false, whatever it was before.
void OfferModule::SetManualInitialize() {
    ManualInitialize = false;
    if (!Services().PlayFab->CheckAllowRequest() || TutorialHelper::IsPartComplete(TutorialPartId::Store))
        return;
    ManualInitialize = OnSetManualInitialize();
    Log("OnSetManualInitialize", fmt::format(" (ManuelInitialize: {})", ToString(ManualInitialize)));
}

// The state becomes Initialized even if InitOffer returns early because the offer may not be
// shown.
void OfferModule::InitOffers(OfferPopupOpenSource /*source*/) {
    LogShared("Init: Enter");
    InitOffer();
    State = OfferModuleState::Initialized;
    LogShared("Init: Exit");
}

void OfferModule::InitOffer() {
    Log("OnInitOffer");
    if (!AllowShowOffer())
        return;
    for (const Shared<OfferDbo>& offer : Offers())
        if (offer->SeenState != OfferSeenState::SeenFromPopup)
            offer->SeenState = OfferSeenState::SeenFromUI;
    DispatchOfferInitializedEvent();
}

// A kind that may not request is Ready at once, so nothing waits for a reply that will not come.
// Otherwise a request goes out only from InitialDataAcquired, and in another state the call does
// nothing.
void OfferModule::RequestOffers() {
    if (!OnAllowRequest()) {
        State = OfferModuleState::Ready;
        LogShared("RequestOffers");
    } else if (State == OfferModuleState::InitialDataAcquired) {
        OnRequestOffers();
    }
}

bool OfferModule::IsActiveOfferExpired() const {
    return std::ranges::any_of(Offers(), IsExpired);
}

// True for an offer whose status is known and not yet launched. Without a status the answer is no.
bool OfferModule::AllowShowOfferPopupAutomatic(const std::string& offerId) {
    const Shared<OfferStatusDbo> status = Repositories().Offer->GetOfferStatusDbo(offerId);
    return status && !status->IsLaunched;
}

bool OfferModule::OnAllowShowOfferPopupAutomatic() const {
    return std::ranges::any_of(Offers(), [](const auto& offer) { return AllowShowOfferPopupAutomatic(offer->Id); });
}

void OfferModule::ShowOfferPopup(const std::string& offerId, OfferPopupOpenSource source) {
    LogPopup(offerId, "Single");
    OnShowOfferPopup(offerId, source);
}

// An id that is not in the active list opens nothing. This default changes the module's popup
// state but, unlike Launch, writes no status to the repository.
void OfferModule::OnShowOfferPopup(const std::string& offerId, OfferPopupOpenSource /*source*/) {
    if (const Shared<OfferDbo> offer = Find(offerId)) {
        offer->SeenState = OfferSeenState::SeenFromPopup;
        OpenPopup(offer);
        OfferPopupState = OfferPopupState::Shown;
    }
}

void OfferModule::ShowOfferPopup(OfferPopupOpenSource source) {
    LogShared("ShowOfferPopup:Default");
    OnShowOfferPopup(source);
}

// Changes the module's own state and the stored status together. Only Shown is stored as true;
// another state stores false.
void OfferModule::SetOfferPopupState(vantrel::OfferPopupState popupState, const std::string& offerId) {
    OfferPopupState = popupState;
    Repositories().Offer->SetOfferStatus(offerId, popupState == OfferPopupState::Shown);
}

void OfferModule::SetPurchasedState(const std::string& offerId) {
    LogShared("SetPurchasedState");
    Log("OnSetPurchasedState");
    // Looks in the active list, so a purchase must be reported while its offer is still there.
    // Otherwise it is only logged.
    if (Find(offerId))
        OnOfferPurchased(offerId);
    else
        Log("SetPurchasedState", " Return -> Offer is not exist.");
}

Shared<OfferDbo> OfferModule::Find(const std::string& offerId) const {
    return FindById(Offers(), offerId);
}

// Marks each unexpired, unlaunched offer as seen from a popup, but returns only the first in list
// order, or null if there is none.
Shared<OfferDbo> OfferModule::PickAutomaticOffer() {
    Shared<OfferDbo> first;
    for (const Shared<OfferDbo>& offer : Offers()) {
        if (IsExpired(offer)) {
            LogPopup(offer->Id, "Default", " -> Return: Expired!");
        } else if (AllowShowOfferPopupAutomatic(offer->Id)) {
            offer->SeenState = OfferSeenState::SeenFromPopup;
            first = first ? first : offer;
        }
    }
    return first;
}

// Opens the popup and then stores it as shown, in the same repository where
// AllowShowOfferPopupAutomatic looks up the status. The offer must not be null, so the result of
// PickAutomaticOffer needs a check first.
void OfferModule::Launch(const Shared<OfferDbo>& offer) {
    LogPopup(offer->Id, "Default", " -> Shown ");
    OpenPopup(offer);
    SetOfferPopupState(OfferPopupState::Shown, offer->Id);
}

void OfferModule::ShowAnyOfferPopup(OfferPopupOpenSource source) {
    if (!AllowShowOfferPopup())
        return;
    // The list is taken once, so the size that bounds the draw and the element picked belong to
    // the same list.
    const SharedList<OfferDbo> offers = Offers();
    OnShowOfferPopup(offers.at(App().Random().Range(0, static_cast<int>(offers.size())))->Id, source);
}

void OfferModule::ShowPopup(PopupName name, const ZData& data) {
    // When the waiting queue answers true, nothing is opened from here.
    if (!Managers().Popup->ControlWaitingQueue(name))
        PopupManager::ShowDefault(name, data);
}

// Tells the player as well as the caller: without a connection it opens the no-internet popup and
// returns false.
bool OfferModule::RequireBackend() {
    const bool isReachable = Services().PlayFab->CheckAllowRequest();
    if (!isReachable)
        PopupManager::ShowDefault(PopupName::NoInternetPopup);
    return isReachable;
}

void OfferModule::DispatchOfferPurchasedEvent() {
    // Refreshed before the event, so that listeners no longer see the list from before the
    // purchase.
    RefreshActiveOfferList();
    LogShared("DispatchEvent:OfferPurchased");
    ZEventExtension::Raise(OnOfferPurchaseSuccessEvent, this);
}

void OfferModule::DispatchInitializeOfferRequestSuccessEvent() {
    RefreshActiveOfferList();
    // Set before the event is raised, so a listener that checks the state finds the module Ready.
    State = OfferModuleState::Ready;
    LogShared("DispatchEvent:InitializeOfferRequestSuccess");
    ZEventExtension::Raise(OnInitializeOfferRequestSuccessEvent, this);
}

void OfferModule::DispatchOfferInitializedEvent() {
    LogShared("DispatchEvent:OfferInitialized");
    ZEventExtension::Raise(OnOfferInitializedEvent, this);
}

std::string OfferModule::Describe(std::string_view step) const {
    return fmt::format("Module: {} - ({}) (State: {})", Type, step, State);
}

// Writes to the module's own channel, while LogShared writes the same form of line to the channel
// common to all offers.
void OfferModule::Log(std::string_view step, std::string_view suffix) const {
    ZLog::Log(Describe(step).append(suffix), _channel);
}

void OfferModule::LogShared(std::string_view step) const {
    ZLog::Log(Describe(step), ZLogName::Offer);
}

void OfferModule::LogPopup(std::string_view offerId, std::string_view kind, std::string_view suffix) const {
    ZLog::Log(
        fmt::format("Module: {} - (Id: {}) (ShowOfferPopup:{}) (State: {}){}", Type, offerId, kind, State, suffix),
        ZLogName::Offer);
}

} // namespace vantrel
