/*
 * Decides when offers are requested from the backend and whether they may be shown, with one
 * module per offer type doing the type's own work. OnRegister needs the modules and the timer that
 * OnBuild makes. The first offers come in two steps, the starter offer and then the other types;
 * once all modules are Ready, the timer starts and the offers appear. Timer ticks then ask for the
 * list again when a module wants it, and _onSentRequest holds back further ticks until an answer
 * arrives, good or bad.
 */
#include "monetization/offers/OfferManager.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorDataHelper.h"
#include "data/line/WorkerRepository.h"
#include "data/store/OfferRepository.h"
#include "economy/player/PlayerManager.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "framework/util/RemoveFromAll.h"
#include "monetization/offers/OfferConfig.h"
#include "monetization/offers/OfferService.h"
#include "monetization/offers/modules/OfferModuleOfflineCashManager.h"
#include "monetization/offers/modules/OfferModuleRemoveAds.h"
#include "monetization/offers/modules/OfferModuleStarter.h"
#include "services/abtesting/ABStrategySelectors.h"
#include "services/abtesting/ABTestingService.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>

namespace vantrel {
namespace {

void Log(std::string_view text) {
    ZLog::Log(fmt::format("OfferManager.{}", text), ZLogName::OfferManager);
}

OfferRepository& Offers() {
    return *Repositories().Offer;
}

} // namespace

void OfferManager::OnBuild() {
    Log("OnBuild");
    CreateModules();
    _timer = TimerContainer::Instance().CreateTimer("OfferManager");
}

// AllowOffer refuses a type that has no entry here. Each entry also counts in
// OnInitializeOfferRequestSuccess, which waits until every module is Ready.
void OfferManager::CreateModules() {
    _offerModuleDictionary[OfferType::Starter] = Share<OfferModuleStarter>();
    _offerModuleDictionary[OfferType::RemoveAds] = Share<OfferModuleRemoveAds>();
    _offerModuleDictionary[OfferType::OfflineCashManager] = Share<OfferModuleOfflineCashManager>();
}

void OfferManager::OnBegin() {
    Log("OnBegin");
    // A player whom the tutorial test spares the tutorial is offered the first offers after another worker.
    ABStrategySelectorFactory::Create<ABTutorialStrategySelector>().InitOfferRemoteConfig();
}

void OfferManager::OnRegister() {
    Log("OnRegister");
    _timer->OnTick.Add(this, &OfferManager::OnTimerTick);
    for (const auto& [type, module] : _offerModuleDictionary) {
        module->OnOfferPurchaseSuccessEvent.Add(this, [this] {
            ZEventExtension::Raise(OnOfferPurchaseSuccessEvent, this);
            RefreshOfferUI();
        });
        module->OnOfferInitializedEvent.Add(this, &OfferManager::RefreshOfferUI);
        // The handler keeps its own copy of the type, because the loop's binding is gone by the
        // time the event is raised.
        module->OnInitializeOfferRequestSuccessEvent.Add(
            this, [this, type = type] { OnInitializeOfferRequestSuccess(type); });
    }

    OfferService& service = *Services().Offer;
    // Both answers are handled alike, except that an updated list also brings up the automatic
    // popups.
    service.OnGetOfferListSuccessEvent.Add(this, [this] { OnOfferListSuccess(false); });
    service.OnUpdateOfferListSuccessEvent.Add(this, [this] { OnOfferListSuccess(true); });
    // A failure has to clear the flag too, or OnTimerTick would keep returning at its first check.
    service.OnGetOfferListFailedEvent.Add(this, [this] { _onSentRequest = false; });
    service.OnUpdateOfferListFailedEvent.Add(this, [this] { _onSentRequest = false; });

    // The worker that the first offers wait for may still be locked at this moment.
    // OnOfferListSuccess therefore asks the same question again after each list.
    Managers().Tutorial->OnTutorialPartCompleteEvent.Add(this, [this](const TutorialPartCompleteEventArgs& args) {
        if (args.PartId == TutorialPartId::Product && AllowRequestInitialOffers())
            RequestInitialOffers(true);
    });
}

void OfferManager::OnReBegin() {
    Log("OnReBegin");
    Offers().InitNotificationStateForAllOffers(MobileNotificationType::OfferFinishing,
                                               OfferNotificationState::Notified);
}

void OfferManager::OnEnd() {
    Log("OnEnd");
    _timer->StopTimer(true);
    for (const auto& [type, module] : _offerModuleDictionary) {
        module->End();
        // Together with the call below, this must name every event that OnRegister added a handler
        // to, as those handlers use this object.
        RemoveFromAll(this, module->OnOfferPurchaseSuccessEvent, module->OnOfferInitializedEvent,
                      module->OnInitializeOfferRequestSuccessEvent);
    }
    OfferService& service = *Services().Offer;
    RemoveFromAll(this, _timer->OnTick, service.OnGetOfferListSuccessEvent, service.OnGetOfferListFailedEvent,
                  service.OnUpdateOfferListSuccessEvent, service.OnUpdateOfferListFailedEvent,
                  Managers().Tutorial->OnTutorialPartCompleteEvent);
}

void OfferManager::Init() {
    Log("Init");
    for (const auto& [type, module] : _offerModuleDictionary)
        module->Begin();
    // Refused while the starter offer is not initialized; OnInitializeOfferRequestSuccess then
    // starts the timer later.
    if (AllowStartTimer())
        StartTimer();
    RequestCommand_UpdateOfferList();
    if (Offers().GetStarterOfferStatusInfo()->Purchased)
        Managers().Player->FIAPInitalize();
}

Shared<StarterOfferDbo> OfferManager::StarterActiveOffer() const {
    return Offers().GetStarterOfferDbo();
}

const SharedList<RemoveAdsOfferDbo>& OfferManager::RemoveAdsActiveOfferList() const {
    return Offers().GetRemoveAdsOfferDboList();
}

const SharedList<OfflineCashManagerOfferDbo>& OfferManager::OfflineCashManagerActiveOfferList() const {
    return Offers().GetOfflineCashManagerOfferDboList();
}

// Returned by value, since a missing list is replaced by a temporary empty one.
SharedList<SuperDealOfferDbo> OfferManager::SuperDealActiveOfferList() const {
    return Offers().GetSuperDealOfferDboList().value_or(SharedList<SuperDealOfferDbo>());
}

// The common gate before the popup, banner and store checks. RemoveAds and Starter also need a
// live offer here, while OfflineCashManager takes the default case and leaves that question to its
// module.
bool OfferManager::AllowOffer(OfferType type) const {
    Log("AllowOffer");
    if (!_offerModuleDictionary.contains(type) || !OfferModule::AreOffersOpen())
        return false;
    switch (type) {
    case OfferType::RemoveAds: return !RemoveAdsActiveOfferList().empty();
    case OfferType::Starter: return static_cast<bool>(StarterActiveOffer());
    default: return true;
    }
}

bool OfferManager::AllowShowOfferPopup(OfferType type) const {
    Log("AllowShowOfferPopup");
    return AllowOffer(type) && GetOfferModule(type).AllowShowOfferPopup();
}

// Passes the same gate as the check by type, but asks the module about this one Id. The source
// does not affect the answer.
bool OfferManager::AllowShowOfferPopup(const OfferDbo& offer, OfferPopupOpenSource /*source*/) const {
    return AllowOffer(offer.Type) && GetOfferModule(offer.Type).AllowShowOfferPopup(offer.Id);
}

bool OfferManager::AllowOfferBanner(OfferType type) const {
    Log("AllowOfferBanner");
    return AllowOffer(type) && GetOfferModule(type).AllowShowOfferBanner();
}

bool OfferManager::AllowOfferBanner(const OfferDbo& offer) const {
    return AllowOffer(offer.Type) && GetOfferModule(offer.Type).AllowShowOfferBanner(offer.Id);
}

bool OfferManager::AllowOfferStore(OfferType type) const {
    Log("AllowOfferStore");
    return AllowOffer(type) && GetOfferModule(type).AllowShowOfferStore();
}

bool OfferManager::AllowOfferStore(const OfferDbo& offer) const {
    return AllowOffer(offer.Type) && GetOfferModule(offer.Type).AllowShowOfferStore(offer.Id);
}

// The type must have a module. The Allow methods make sure of it through AllowOffer; ShowPopup and
// ShowRandomPopup rely on their caller.
OfferModule& OfferManager::GetOfferModule(OfferType type) const {
    return *_offerModuleDictionary.at(type);
}

void OfferManager::ShowPopup(OfferType type, const std::string& offerId, OfferPopupOpenSource source) {
    GetOfferModule(type).ShowOfferPopup(offerId, source);
}

void OfferManager::ShowRandomPopup(OfferType type, OfferPopupOpenSource source) {
    GetOfferModule(type).ShowRandomOfferPopup(source);
}

void OfferManager::ShowOffersPopupsAutomatic() {
    // A popup would hide what the tutorial points at, and could not be closed. The offers wait for the next occasion.
    if (TutorialHelper::IsTutorialActive())
        return;
    // No popup comes by itself before the first worker of the planet's first factory is unlocked.
    // Both lists must have at least one element.
    if (SectorDataHelper::GetCurrentSector()->PlanetDbo->FactoryDboList.at(0)->WorkerDboList.at(0)->Locked)
        return;
    for (const auto& [type, module] : _offerModuleDictionary) {
        // The loop does not stop at the first module that agrees, so one call may ask for several
        // popups.
        if (module->AllowShowOfferPopup())
            module->ShowOfferPopup(OfferPopupOpenSource::Auto);
        else
            ZLog::Log(module->Describe("ShowOffersPopupsAutomatic") + " -> Return !AllowShowOffer()",
                      ZLogName::OfferManager);
    }
}

// The Id does not tell its type here, so every module gets it, including those it does not belong
// to.
void OfferManager::SetPurchasedState(const std::string& offerId) {
    for (const auto& [type, module] : _offerModuleDictionary)
        module->SetPurchasedState(offerId);
}

void OfferManager::RequestCommand_UpdateOfferList() {
    Log("RequestCommand_UpdateOfferList");
    Services().Offer->RequestCommand_UpdateOfferList(false);
}

void OfferManager::RequestCommand_OfferListGet() {
    Log("RequestCommand_OfferListGet");
    Services().Offer->RequestCommand_GetOfferList(false);
}

// Gives the first reason that applies. The null check has to stay ahead of IsWorking, which uses
// the timer.
bool OfferManager::AllowStartTimer() const {
    const auto refuse = [](std::string_view reason) {
        Log(fmt::format("AllowStartTimer: Return False - Reason: {}", reason));
        return false;
    };
    if (!_timer)
        return refuse("_timer is NULL!");
    if (_timer->IsWorking())
        return refuse("_timer is already working!");
    if (!Services().PlayFab->CheckAllowRequest())
        return refuse("PlayFab.CheckAllowRequest()");
    if (!Offers().GetStarterOfferStatusInfo()->Initialized)
        return refuse("StarterOffer is not initialized.");
    Log("AllowStartTimer: Return True");
    return true;
}

void OfferManager::StartTimer() {
    _timer->StartTimer(Config::TIMER_DEFAULT_INTERVAL, Config::TIMER_DEFAULT_INTERVAL, true);
}

void OfferManager::OnTimerTick() {
    if (_onSentRequest)
        return;
    // An expired starter offer refreshes the screens once, not at every tick: the first tick sets
    // _refreshInProgress, and later ones skip this until a request goes out and clears it.
    if (const Shared<StarterOfferDbo> starter = StarterActiveOffer();
        starter && starter->IsExpired() && !_refreshInProgress) {
        _refreshInProgress = true;
        RefreshOfferUI();
    }
    if (std::ranges::any_of(_offerModuleDictionary, [](const auto& entry) { return entry.second->AllowRequest(); })) {
        // Set before the request is sent. The other way round, an answer that came at once would
        // clear the flag too early, and the ticks would stay blocked.
        _onSentRequest = true;
        RequestCommand_UpdateOfferList();
        _refreshInProgress = false;
    }
}

// _initialRequestSent keeps the first request from being repeated. With the default index of 1,
// the worker in slot 1 must be unlocked.
bool OfferManager::AllowRequestInitialOffers() const {
    return OfferModule::AreOffersOpen() && TutorialHelper::IsPartComplete(TutorialPartId::Product) &&
           !_initialRequestSent &&
           Repositories().Worker->IsUnlocked(OfferConfig::Instance().INITIAL_OFFER_REQUEST_WORKER_UNLOCK_INDEX);
}

void OfferManager::RequestInitialOffers(bool allowShowPopups) {
    Log("RequestInitialOffers");
    _allowShowPopups = allowShowPopups;
    _initialRequestSent = true;

    OfferModule& starter = GetOfferModule(OfferType::Starter);
    // A starter offer that is already initialized needs no request, so its module is made Ready by
    // hand and the other types follow at once. Otherwise they wait for the starter's success
    // event.
    if (Offers().GetStarterOfferStatusInfo()->Initialized) {
        starter.State = OfferModuleState::Ready;
        RequestOffersAfterStarter();
    } else if (OfferModuleStarter::HasPlayedEnoughSessions()) {
        starter.RequestOffers();
    }

    if (const auto test = Services().ABTesting->GetABTestingDbo<ABOfferDelayDbo>(ABTestingId::OfferDelay))
        test->InitialOfferSeen = true;
}

void OfferManager::RequestOffersAfterStarter() {
    GetOfferModule(OfferType::RemoveAds).RequestOffers();
    GetOfferModule(OfferType::OfflineCashManager).RequestOffers();
}

// Runs once for each module's success, and expects the module to have set its State before raising
// the event. Example: the starter's answer sends the other two requests, the first of their
// answers finds one module not Ready and returns, and the second gets through to start the timer.
void OfferManager::OnInitializeOfferRequestSuccess(OfferType type) {
    if (type == OfferType::Starter)
        RequestOffersAfterStarter();
    if (!std::ranges::all_of(_offerModuleDictionary,
                             [](const auto& entry) { return entry.second->State == OfferModuleState::Ready; }))
        return;
    StartTimer();
    ShowOffersUI();
    if (_allowShowPopups)
        ShowOffersPopupsAutomatic();
}

void OfferManager::ShowOffersUI() {
    for (const auto& [type, module] : _offerModuleDictionary)
        module->InitOffers(OfferPopupOpenSource::Auto);
}

void OfferManager::OnOfferListSuccess(bool showPopups) {
    // The modules take over the new list first, because the popups and the refreshed screens below
    // depend on it.
    for (const auto& [type, module] : _offerModuleDictionary)
        module->RefreshActiveOfferList();
    _offerManagerInitialized = true;
    if (AllowRequestInitialOffers())
        RequestInitialOffers(true);
    if (showPopups)
        ShowOffersPopupsAutomatic();
    _onSentRequest = false;
    RefreshOfferUI();
}

void OfferManager::RefreshOfferUI() {
    ZEventExtension::Raise(OnRefreshOfferUIEvent, this);
}

} // namespace vantrel
