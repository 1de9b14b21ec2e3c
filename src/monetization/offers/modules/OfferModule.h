#pragma once

#include "data/store/OfferDbo.h"
#include "engine/core/Event.h"
#include "monetization/offers/OfferPopupOpenSource.h"

namespace vantrel {

class ZData;
enum class PopupName;
enum class ZLogName;

NAMED_ENUM(OfferModuleState, Waiting, InitialDataAcquired, Ready, Initialized);
NAMED_ENUM(OfferPopupState, Waiting, Ready, Shown);

/// One kind of offer. A question without an id is about the kind as a whole.
class OfferModule : public Object {
public:
    Event<> OnOfferInitializedEvent;
    Event<> OnOfferPurchaseSuccessEvent;
    Event<> OnInitializeOfferRequestSuccessEvent;

    const OfferType Type;
    OfferModuleState State = OfferModuleState::Waiting;
    vantrel::OfferPopupState OfferPopupState{};
    bool ManualInitialize = false;

    /// No offer shows without the backend, or before the tutorial has shown the store.
    static bool AreOffersOpen();

    void Begin();
    void End();
    void RefreshActiveOfferList() { OnRefreshActiveOfferList(); }
    /// Marks the offers as seen, and announces them.
    void InitOffers(OfferPopupOpenSource source);
    /// Has the backend begin this kind. A module that needs nothing is ready at once, without an event.
    void RequestOffers();
    /// Whether it waits for something from the backend.
    bool AllowRequest() const { return OnAllowRequest(); }
    bool IsNextOfferReady() const { return OnIsNextOfferReady(); }
    bool IsActiveOfferExpired() const;

    bool AllowShowOffer() const { return AreOffersOpen() && OnAllowShowOffer(); }
    bool AllowShowOffer(const std::string& offerId) const { return AreOffersOpen() && OnAllowShowOffer(offerId); }
    bool AllowShowOfferPopup() const { return AllowShowOffer() && OnAllowShowOfferPopup(); }
    bool AllowShowOfferPopup(const std::string& id) const { return AllowShowOffer(id) && OnAllowShowOfferPopup(); }
    bool AllowShowOfferStore() const { return AllowShowOffer() && OnAllowShowOfferStore(); }
    bool AllowShowOfferStore(const std::string& id) const { return AllowShowOffer(id) && OnAllowShowOfferStore(); }
    bool AllowShowOfferBanner() const { return AllowShowOffer() && OnAllowShowOfferBanner(); }
    bool AllowShowOfferBanner(const std::string& id) const { return AllowShowOffer(id) && OnAllowShowOfferBanner(id); }
    bool AllowShowOfferPopupAutomatic() const { return OnAllowShowOfferPopupAutomatic(); }
    /// Whether that offer has yet to open its popup by itself.
    static bool AllowShowOfferPopupAutomatic(const std::string& offerId);

    void ShowOfferPopup(const std::string& offerId, OfferPopupOpenSource source);
    void ShowOfferPopup(OfferPopupOpenSource source);
    void ShowRandomOfferPopup(OfferPopupOpenSource source) { OnRandomShowOfferPopup(source); }
    /// Saves whether the offer has opened by itself.
    void SetOfferPopupState(vantrel::OfferPopupState popupState, const std::string& offerId);
    /// Every module hears of every purchase, and passes over those of another kind.
    void SetPurchasedState(const std::string& offerId);

    /// The module and the step, for the log.
    std::string Describe(std::string_view step) const;

protected:
    OfferModule(OfferType type, ZLogName channel);

    /// The live offers of this kind.
    virtual SharedList<OfferDbo> Offers() const = 0;
    /// Asks for the popup of one of them.
    virtual void OpenPopup(const Shared<OfferDbo>& offer) const = 0;

    virtual void OnBegin() {}
    virtual void OnEnd() {}
    virtual void OnRefreshActiveOfferList() {}
    virtual void OnRequestOffers() = 0;
    virtual bool OnAllowRequest() const = 0;
    virtual bool OnIsNextOfferReady() const { return false; }
    virtual bool OnAllowShowOffer() const = 0;
    virtual bool OnAllowShowOffer(const std::string& offerId) const { return OnAllowShowOffer() && Find(offerId); }
    virtual bool OnAllowShowOfferPopup() const { return true; }
    virtual bool OnAllowShowOfferPopupAutomatic() const;
    virtual bool OnAllowShowOfferStore() const { return true; }
    virtual bool OnAllowShowOfferBanner() const { return true; }
    virtual bool OnAllowShowOfferBanner(const std::string& /*offerId*/) const { return OnAllowShowOfferBanner(); }
    virtual void OnShowOfferPopup(const std::string& offerId, OfferPopupOpenSource source);
    virtual void OnShowOfferPopup(OfferPopupOpenSource source) = 0;
    virtual void OnRandomShowOfferPopup(OfferPopupOpenSource /*source*/) {}
    virtual bool OnSetManualInitialize() const { return true; }
    /// For an offer that is live.
    virtual void OnOfferPurchased(const std::string& /*offerId*/) { DispatchOfferPurchasedEvent(); }

    /// Empty for an offer that is not live.
    Shared<OfferDbo> Find(const std::string& offerId) const;
    /// Marks every running offer that has yet to open by itself as seen, and returns the first; it may be empty.
    Shared<OfferDbo> PickAutomaticOffer();
    /// Opens the popup, after which the offer will not open by itself.
    void Launch(const Shared<OfferDbo>& offer);
    void ShowAnyOfferPopup(OfferPopupOpenSource source);
    /// Does nothing when that popup is already waiting its turn.
    static void ShowPopup(PopupName name, const ZData& data);
    /// Shows the no-internet popup when it answers false.
    static bool RequireBackend();

    // The first two also refresh the offers.
    void DispatchOfferPurchasedEvent();
    void DispatchInitializeOfferRequestSuccessEvent();
    void DispatchOfferInitializedEvent();

    /// On the module's own channel.
    void Log(std::string_view step, std::string_view suffix = {}) const;

private:
    void InitOffer();
    void SetManualInitialize();
    void LogShared(std::string_view step) const;
    void LogPopup(std::string_view offerId, std::string_view kind, std::string_view suffix = {}) const;

    ZLogName _channel;
};

} // namespace vantrel
