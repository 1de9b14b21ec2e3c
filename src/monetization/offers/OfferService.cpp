/*
 * Passes requests on to the backend's offer commands and turns their replies into the service's
 * own events, so that listeners need not know the commands. OnBegin ties the success and failure
 * events of each command to a matching pair here, and OnEnd unties them. A request method only
 * logs and starts its command; the outcome comes back later through the relay. Requests made
 * before OnBegin therefore have no relay to report their end.
 */
#include "monetization/offers/OfferService.h"

#include "backend/commands/offers/OfferCommands.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"

namespace vantrel {
namespace {

void Log(std::string_view method, std::string_view name = {}) {
    ZLog::Log(fmt::format("OfferService.{}{}", method, name), ZLogName::OfferService);
}

} // namespace

void OfferService::OnBuild() {
    Log("Build");
}

// Subscribes to one command, so that its two outcomes raise the two given events. Both events are
// held by reference and the name as a view, so they must outlive the subscription: the callers
// pass members of this service and string literals.
template <class TCommand>
void OfferService::Relay(std::string_view name, const Event<>& onSuccess, const Event<>& onFailed) {
    // Builds one listener for each outcome. For GetOfferConfig the log reads
    // "OfferService.OnRequestSuccess_GetOfferConfig" or
    // "OfferService.OnRequestFail_GetOfferConfig", and the line is written before the event is
    // raised.
    const auto handler = [this, name](std::string_view outcome, const Event<>& event) {
        return [this, name, outcome, &event] {
            Log(outcome, name);
            ZEventExtension::Raise(event, this);
        };
    };
    TCommand& command = Command<TCommand>();
    command.Subscribe(this, handler("OnRequestSuccess_", onSuccess), handler("OnRequestFail_", onFailed));
    // Remembers the command's events, so that OnEnd can detach from them without naming the
    // command types again.
    _subscriptions.insert(_subscriptions.end(), {&command.OnRequestSuccessEvent, &command.OnRequestFailEvent});
}

// A restart begins it again without an end.
void OfferService::OnBegin() {
    Log("Begin");
    // Pointers left from an earlier run are dropped without being followed. Without this the list
    // would grow by sixteen entries at each restart.
    _subscriptions.clear();
    Relay<PFCommand_GetOfferConfig>("GetOfferConfig", OnGetOfferConfigSuccessEvent, OnGetOfferConfigFailedEvent);
    Relay<PFCommand_GetOfferStatusInfoData>("GetOfferStatusInfoData", GetOfferStatusInfoDataSuccessEvent,
                                            GetOfferStatusInfoDataFailedEvent);
    Relay<PFCommand_OfferListGet>("GetOfferList", OnGetOfferListSuccessEvent, OnGetOfferListFailedEvent);
    Relay<PFCommand_UpdateOfferList>("UpdateOfferList", OnUpdateOfferListSuccessEvent, OnUpdateOfferListFailedEvent);
    Relay<PFCommand_InitializeStarterOffer>("InitializeStarterOffer", OnInitializeStarterOfferSuccessEvent,
                                            OnInitializeStarterOfferFailedEvent);
    Relay<PFCommand_UpdateStarterOfferPurchaseStatus>("UpdateStarterOfferPurchaseStatus",
                                                      OnUpdateStarterOfferPurchaseStatusSuccessEvent,
                                                      OnUpdateStarterOfferPurchaseStatusFailedEvent);
    Relay<PFCommand_RemoveAdsOfferListInit>("RemoveAdsOfferListInit", OnRemoveAdsOfferListInitSuccessEvent,
                                            OnRemoveAdsOfferListInitFailedEvent);
    Relay<PFCommand_OfflineCashManagerOfferListInit>("OfflineCashManagerOfferListInit",
                                                     OnOfflineCashManagerOfferListInitSuccessEvent,
                                                     OnOfflineCashManagerOfferListInitFailedEvent);
}

// Takes the list out before walking it, so a second call finds it empty and does nothing.
// RemoveAll gets the same owner that Relay gave to Subscribe.
void OfferService::OnEnd() {
    Log("End");
    for (EventBase* event : std::exchange(_subscriptions, {}))
        event->RemoveAll(this);
}

// The flag goes unchanged to the command, as in the other request methods; nothing here decides
// whether a request is needed.
void OfferService::RequestCommand_GetOfferConfig(bool forceUpdate) {
    Log("RequestCommand_GetOfferConfig");
    Command<PFCommand_GetOfferConfig>().Request(forceUpdate);
}

void OfferService::RequestCommand_GetOfferStatusInfoData(bool forceUpdate) {
    Log("RequestCommand_GetOfferPlayerTitleData");
    Command<PFCommand_GetOfferStatusInfoData>().Request(forceUpdate);
}

void OfferService::RequestCommand_GetOfferList(bool forceUpdate) {
    Log("RequestCommand_GetOfferList");
    Command<PFCommand_OfferListGet>().Request(forceUpdate);
}

// Unlike the plain requests, this command takes a data object as well, which is sent with its
// default values.
void OfferService::RequestCommand_UpdateOfferList(bool forceUpdate) {
    Log("RequestCommand_UpdateOfferList");
    Command<PFCommand_UpdateOfferList>().Request(UpdateOfferListRequestData{}, forceUpdate);
}

void OfferService::RequestCommand_InitializeStarterOffer(bool forceUpdate) {
    Log("RequestCommand_InitializeStarterOffer");
    Command<PFCommand_InitializeStarterOffer>().Request(forceUpdate);
}

void OfferService::RequestCommand_UpdateStarterOfferPurchaseStatus(bool forceUpdate) {
    Log("RequestCommand_UpdateStarterOfferPurchaseStatus");
    Command<PFCommand_UpdateStarterOfferPurchaseStatus>().Request(forceUpdate);
}

// The list is asked for by store, so the store's id travels with the request. The offline cash
// manager's request works in the same way with its own id.
void OfferService::RequestCommand_RemoveAdsOfferListInit(bool forceUpdate) {
    Log("RequestCommand_RemoveAdsOfferListInit");
    Command<PFCommand_RemoveAdsOfferListInit>().Request({.StoreId = REMOVE_ADS_STORE_ID}, forceUpdate);
}

void OfferService::RequestCommand_OfflineCashManagerOfferListInit(bool forceUpdate) {
    Log("RequestCommand_OfflineCashManagerOfferListInit");
    Command<PFCommand_OfflineCashManagerOfferListInit>().Request({.StoreId = OFFLINE_CASH_MANAGER_STORE_ID},
                                                                 forceUpdate);
}

} // namespace vantrel
