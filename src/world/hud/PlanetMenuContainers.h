#pragma once

#include "framework/ui/ZBehaviour.h"
#include "world/hud/PlanetMenuModel.h"

namespace vantrel {

// Each of these decides whether one banner of the head-up menu is to be seen.

class AdFreeModeCounterUI;
class BlackFridayCampaignView;
class RemoveAdsOfferInfoUI;
class StarterOfferInfoUI;

/// The starter offer's banner, which is made anew whenever the offers change.
class PlanetMenuOfferContainerUI final : public ZBehaviour<PlanetMenuPartData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnRefresh() override;

    void ActivateOfferInfo();
    void EndOfferInfoUI();
    void SetOfferState();
    void OnRefreshOfferUI();

    Ref<vantrel::Node> _parentOfferInfoUI;
    Ref<StarterOfferInfoUI> _starterOfferInfoUI;
};

/// The banner that sells the permanent ad-free mode.
class PlanetMenuRemoveAdsOfferContainerUI final : public ZBehaviour<> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void RefreshRemoveAdsInfoUIVisibility();

    Ref<RemoveAdsOfferInfoUI> _removeAdsOfferInfoUI;
};

/// The counter of a running ad-free mode.
class PlanetMenuActiveRemoveAdsContainerUI final : public ZBehaviour<> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void RefreshRemoveAdsInfo();

    Ref<AdFreeModeCounterUI> _adfreeModeCounterUI;
};

/// The season's banner. Only Black Friday has one.
class PlanetMenuCampaignContainerUI final : public ZBehaviour<PlanetMenuPartData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void ActivateCampaign();

    Ref<BlackFridayCampaignView> _blackFridayCampaignView;
};

} // namespace vantrel
