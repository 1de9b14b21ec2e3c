/*
 * Declares the service that stands between the offer code and the backend commands. A caller
 * subscribes to a pair of events, sends the matching request, and learns the outcome from
 * whichever of the two is raised. The events carry no data, so a listener has to read the result
 * elsewhere.
 */
#pragma once

#include "engine/core/Event.h"
#include "framework/lifecycle/ZService.h"

namespace vantrel {

/// Sends the offers' cloud functions and tells how each ended. At a success the offer repository holds the reply.
class OfferService final : public ZService {
public:
    // The events are members because the relays keep references to them for as long as the
    // subscriptions last.
    Event<> OnGetOfferConfigSuccessEvent, OnGetOfferConfigFailedEvent;
    Event<> GetOfferStatusInfoDataSuccessEvent, GetOfferStatusInfoDataFailedEvent;
    Event<> OnGetOfferListSuccessEvent, OnGetOfferListFailedEvent;
    Event<> OnUpdateOfferListSuccessEvent, OnUpdateOfferListFailedEvent;
    Event<> OnInitializeStarterOfferSuccessEvent, OnInitializeStarterOfferFailedEvent;
    Event<> OnUpdateStarterOfferPurchaseStatusSuccessEvent, OnUpdateStarterOfferPurchaseStatusFailedEvent;
    Event<> OnRemoveAdsOfferListInitSuccessEvent, OnRemoveAdsOfferListInitFailedEvent;
    Event<> OnOfflineCashManagerOfferListInitSuccessEvent, OnOfflineCashManagerOfferListInitFailedEvent;

    void RequestCommand_GetOfferConfig(bool forceUpdate);
    void RequestCommand_GetOfferStatusInfoData(bool forceUpdate);
    void RequestCommand_GetOfferList(bool forceUpdate);
    void RequestCommand_UpdateOfferList(bool forceUpdate);
    void RequestCommand_InitializeStarterOffer(bool forceUpdate);
    void RequestCommand_UpdateStarterOfferPurchaseStatus(bool forceUpdate);
    void RequestCommand_RemoveAdsOfferListInit(bool forceUpdate);
    void RequestCommand_OfflineCashManagerOfferListInit(bool forceUpdate);

private:
    void OnBuild() override;
    void OnBegin() override;
    void OnEnd() override;

    // Defined in the source file, which is enough as long as OnBegin there is what uses it.
    template <class TCommand>
    void Relay(std::string_view name, const Event<>& onSuccess, const Event<>& onFailed);

    // The command events that this service listens to. They belong to the commands; here they are
    // only borrowed between OnBegin and OnEnd.
    std::vector<EventBase*> _subscriptions;
};

} // namespace vantrel
