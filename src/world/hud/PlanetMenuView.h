/*
 * Declares the menu's view, which holds references to the nodes and parts of its template and
 * leaves the work inside each part to that part. The parts are only forward declared, so their
 * headers are needed just where the view's methods are defined.
 */
#pragma once

#include "framework/mvc/ZView.h"
#include "world/hud/PlanetMenuModel.h"

namespace vantrel {

class CoinSpreadAnimView;
class PlanetMenuActiveRemoveAdsContainerUI;
class PlanetMenuCampaignContainerUI;
class PlanetMenuMiniGameLaunchUI;
class PlanetMenuNavigationBarUI;
class PlanetMenuOfferContainerUI;
class PlanetMenuRemoveAdsOfferContainerUI;
class SectorPlanetView;
class WorldClickIndicator;
class ZButton;
struct FinishWorldClickEventRequestedEventArgs;
struct StartWorldClickEventRequestedEventArgs;

/// What floats over the production line: the navigation bar, the banners, the way to the claw machine, and the
/// world-click event with its offer of a second reward. Its template is "PlanetMenu".
class PlanetMenuView final : public ZView<PlanetMenuModel> {
public:
    // Public because PlanetMenuController hands it to the planet's own controller. The type is
    // qualified since the member bears the same name.
    Ref<vantrel::SectorPlanetView> SectorPlanetView;

    void Bind(Binder& scene) override;

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnRefresh() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void InitContainers();
    void EndContainers();
    void InitMiniGameLaunchUI();
    void OnMiniGameLaunchButtonClicked();

    void InitWorldClick();
    void OnStartWorldClickEventRequested(const StartWorldClickEventRequestedEventArgs& e);
    void OnFinishWorldClickEventRequested(const FinishWorldClickEventRequestedEventArgs& e);
    // Waits between bursts, so it has to be started through StartRoutine.
    Routine PlaySpreadAnimation();
    void HideSpreadAnimation();
    void ShowWorldClickGet2xRewardedAd();
    void HideWorldClickGet2xRewardedAd();
    void OnGet2xButtonClicked();
    void OnRewardedAdSuccess();
    void OnRewardedAdClosed();

    // Shown only when no campaign is active as the menu begins; otherwise _campaignContainerUI is.
    Ref<PlanetMenuOfferContainerUI> _offerContainerUI;
    Ref<PlanetMenuActiveRemoveAdsContainerUI> _removeAdsContainerUI;
    Ref<PlanetMenuRemoveAdsOfferContainerUI> _removeAdsOfferContainerUI;
    Ref<PlanetMenuNavigationBarUI> _navigationBarUI;
    Ref<PlanetMenuCampaignContainerUI> _campaignContainerUI;
    Ref<PlanetMenuMiniGameLaunchUI> _miniGameLaunchUI;
    Ref<WorldClickIndicator> _worldClickIndicator;
    Ref<vantrel::Node> _worldClickGet2x;
    Ref<ZButton> _btnPrestige;
    Ref<ZButton> _btnWikiPlanet;
    Ref<ZButton> _btnEvents;
    Ref<ZButton> _btnGet2x;
    Ref<CoinSpreadAnimView> _coinSpreadAnimView;
    // Lies below _worldClickGet2x in the scene, and is switched on from the click on the button
    // until the offer is hidden.
    Ref<vantrel::Node> _loadingAnimIcon;
};

} // namespace vantrel
