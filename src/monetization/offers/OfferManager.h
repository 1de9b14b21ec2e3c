#pragma once

#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"
#include "monetization/offers/OfferPopupOpenSource.h"

#include <map>

namespace vantrel {

class OfferModule;
class ZTimer;
enum class OfferType;
struct OfferDbo;
struct OfflineCashManagerOfferDbo;
struct RemoveAdsOfferDbo;
struct StarterOfferDbo;
struct SuperDealOfferDbo;

/// Runs the offers, through one module for each kind: asks for the first, keeps them fresh, opens each new one's popup
/// once, and answers the screens. Super deals have no module here, so every answer about them is no.
class OfferManager final : public ZManager {
public:
    Event<> OnRefreshOfferUIEvent;
    Event<> OnOfferPurchaseSuccessEvent;

    /// At every start of the game screen.
    void Init();
    /// False until the first list of offers has come.
    bool OfferManagerInitialized() const { return _offerManagerInitialized; }

    /// May be empty.
    Shared<StarterOfferDbo> StarterActiveOffer() const;
    const SharedList<RemoveAdsOfferDbo>& RemoveAdsActiveOfferList() const;
    const SharedList<OfflineCashManagerOfferDbo>& OfflineCashManagerActiveOfferList() const;
    SharedList<SuperDealOfferDbo> SuperDealActiveOfferList() const;

    bool AllowOffer(OfferType type) const;
    bool AllowShowOfferPopup(OfferType type) const;
    bool AllowShowOfferPopup(const OfferDbo& offer, OfferPopupOpenSource source) const;
    bool AllowOfferBanner(OfferType type) const;
    bool AllowOfferBanner(const OfferDbo& offer) const;
    bool AllowOfferStore(OfferType type) const;
    bool AllowOfferStore(const OfferDbo& offer) const;
    /// Throws for a type without one.
    OfferModule& GetOfferModule(OfferType type) const;

    // Ask AllowShowOfferPopup first.
    void ShowPopup(OfferType type, const std::string& offerId, OfferPopupOpenSource source);
    void ShowRandomPopup(OfferType type, OfferPopupOpenSource source);
    /// Opens the popups of the offers that have not yet opened by themselves.
    void ShowOffersPopupsAutomatic();
    void SetPurchasedState(const std::string& offerId);

    void RequestCommand_UpdateOfferList();
    void RequestCommand_OfferListGet();

private:
    void OnBuild() override;
    void OnBegin() override;
    void OnRegister() override;
    void OnReBegin() override;
    void OnEnd() override;

    void CreateModules();
    bool AllowStartTimer() const;
    void StartTimer();
    void OnTimerTick();

    bool AllowRequestInitialOffers() const;
    void RequestInitialOffers(bool allowShowPopups);
    void RequestOffersAfterStarter();
    void OnInitializeOfferRequestSuccess(OfferType type);
    void ShowOffersUI();
    void OnOfferListSuccess(bool showPopups);
    void RefreshOfferUI();

    /// Every pass over them runs in the order of their types.
    std::map<OfferType, Shared<OfferModule>> _offerModuleDictionary;
    Shared<ZTimer> _timer;
    bool _offerManagerInitialized = false;
    bool _allowShowPopups = false;
    bool _initialRequestSent = false;
    bool _onSentRequest = false;     ///< A refresh that the timer sent waits for its reply.
    bool _refreshInProgress = false; ///< The starter offer's expiry has been announced since the last refresh.
};

} // namespace vantrel
