/*
 * Holds four independent containers of the planet's menu: the starter offer, the offer to remove
 * ads, the ad-free counter and the campaign. Each subscribes to manager events in OnShow and
 * unsubscribes in OnHide, and in between it decides anew, from the managers' current answers,
 * whether its content should be seen. The starter banner is created and replaced at run time,
 * while the other three switch a child that is bound from the scene.
 */
#include "world/hud/PlanetMenuContainers.h"

#include "data/RepositoryManager.h"
#include "data/line/FactoryDataHelper.h"
#include "data/line/SectorRepository.h"
#include "data/store/OfferRepository.h"
#include "data/title/CampaignDbo.h"
#include "economy/campaigns/CampaignManager.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "framework/util/ZExtensions.h"
#include "monetization/campaigns/CampaignViews.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/offers/banners/OfferInfoUI.h"
#include "monetization/removeads/AdFreeModeCounterUI.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"

namespace vantrel {

namespace {

// Takes the first permanent offer in the repository's order; an empty result makes the caller
// treat the banner as not allowed.
Shared<RemoveAdsOfferDbo> FindPermanentRemoveAdsOffer() {
    for (const auto& offer : Repositories().Offer->GetRemoveAdsOfferDboList())
        if (offer->IsPermanent())
            return offer;
    return {};
}

} // namespace

REGISTER_COMPONENT(PlanetMenuOfferContainerUI);
REGISTER_COMPONENT(PlanetMenuRemoveAdsOfferContainerUI);
REGISTER_COMPONENT(PlanetMenuActiveRemoveAdsContainerUI);
REGISTER_COMPONENT(PlanetMenuCampaignContainerUI);

// The starter offer.

void PlanetMenuOfferContainerUI::Bind(Binder& scene) {
    scene("OfferBanners", _parentOfferInfoUI);
}

void PlanetMenuOfferContainerUI::OnShow() {
    ActivateOfferInfo();
    SetOfferState();
    Managers().Offer->OnRefreshOfferUIEvent.Add(this, &PlanetMenuOfferContainerUI::OnRefreshOfferUI);
}

void PlanetMenuOfferContainerUI::OnHide() {
    // Ends the banner and forgets it, so the next OnShow builds a new one.
    EndOfferInfoUI();
    Managers().Offer->OnRefreshOfferUIEvent.RemoveAll(this);
}

void PlanetMenuOfferContainerUI::OnRefresh() {
    SetOfferState();
    // There is no banner while the offer is missing or not allowed.
    if (_starterOfferInfoUI)
        _starterOfferInfoUI->Refresh();
}

void PlanetMenuOfferContainerUI::ActivateOfferInfo() {
    // Comes before the early return, so the parent is cleared even when no new banner follows.
    ZExtensions::Clear(*_parentOfferInfoUI);
    const Shared<StarterOfferDbo> offer = Repositories().Offer->GetStarterOfferDbo();
    if (!offer || !Managers().Offer->AllowOfferBanner(OfferType::Starter))
        return;
    _starterOfferInfoUI = Instantiate<StarterOfferInfoUI>("StarterOfferInfoUI", *_parentOfferInfoUI);
    _starterOfferInfoUI->Show({.OfferData = offer});
}

void PlanetMenuOfferContainerUI::EndOfferInfoUI() {
    // The member is emptied before Hide runs, so a second call finds nothing to hide.
    if (const Ref<StarterOfferInfoUI> banner = std::exchange(_starterOfferInfoUI, {}))
        banner->Hide();
}

void PlanetMenuOfferContainerUI::SetOfferState() {
    // This depends on the player's progress in the current sector and not on the offer, so a
    // banner can exist while its parent is switched off. OnRefresh asks again.
    _parentOfferInfoUI->SetActive(
        FactoryDataHelper::HasUnlockedWorker(Repositories().Sector->CurrentSector()->Id, 0, 0));
}

void PlanetMenuOfferContainerUI::OnRefreshOfferUI() {
    // The old banner is ended first; activation overwrites the reference, and its Hide could no
    // longer be called.
    EndOfferInfoUI();
    ActivateOfferInfo();
}

// The offer to remove the ads.

void PlanetMenuRemoveAdsOfferContainerUI::Bind(Binder& scene) {
    scene("RemoveAdsOfferInfoUI", _removeAdsOfferInfoUI);
}

void PlanetMenuRemoveAdsOfferContainerUI::OnShow() {
    // The same check answers offer, ad-removal and tutorial events, and compares with what is on
    // screen, so it can run at any of them.
    constexpr auto refresh = &PlanetMenuRemoveAdsOfferContainerUI::RefreshRemoveAdsInfoUIVisibility;
    Managers().Offer->OnRefreshOfferUIEvent.Add(this, refresh);
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.Add(this, refresh);
    Managers().Tutorial->OnTutorialPartCompleteEvent.Add(this, refresh);
}

void PlanetMenuRemoveAdsOfferContainerUI::OnHide() {
    Managers().Offer->OnRefreshOfferUIEvent.RemoveAll(this);
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.RemoveAll(this);
    Managers().Tutorial->OnTutorialPartCompleteEvent.RemoveAll(this);
}

void PlanetMenuRemoveAdsOfferContainerUI::RefreshRemoveAdsInfoUIVisibility() {
    const Shared<RemoveAdsOfferDbo> offer = FindPermanentRemoveAdsOffer();
    // The manager is asked only when there is an offer to show.
    const bool allowed = offer && Managers().Offer->AllowOfferBanner(OfferType::RemoveAds);
    // Nothing happens when the banner already matches: allowed and visible, or neither. A visible
    // banner therefore keeps the offer that it was shown with.
    if (allowed == _removeAdsOfferInfoUI->Visible())
        return;
    if (allowed)
        _removeAdsOfferInfoUI->Show({.OfferData = offer});
    else
        _removeAdsOfferInfoUI->Hide();
}

// The ad-free counter.

void PlanetMenuActiveRemoveAdsContainerUI::Bind(Binder& scene) {
    scene("AdFreeModeCounterUI", _adfreeModeCounterUI);
}

void PlanetMenuActiveRemoveAdsContainerUI::OnShow() {
    // Brings the counter up to date at once; the events below only report later changes.
    RefreshRemoveAdsInfo();
    constexpr auto refresh = &PlanetMenuActiveRemoveAdsContainerUI::RefreshRemoveAdsInfo;
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.Add(this, refresh);
    Managers().Tutorial->OnTutorialPartCompleteEvent.Add(this, refresh);
}

void PlanetMenuActiveRemoveAdsContainerUI::OnHide() {
    // The counter may never have been shown, so Hide is called only to answer a Show.
    if (_adfreeModeCounterUI->Visible())
        _adfreeModeCounterUI->Hide();
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.RemoveAll(this);
    Managers().Tutorial->OnTutorialPartCompleteEvent.RemoveAll(this);
}

void PlanetMenuActiveRemoveAdsContainerUI::RefreshRemoveAdsInfo() {
    // Both conditions must hold, and each has its event in OnShow: an ad-free mode that starts
    // during the core tutorial shows its counter only once that part is complete.
    const bool allowed = Managers().RemoveAds->IsActive() && TutorialHelper::IsPartComplete(TutorialPartId::Core);
    if (allowed == _adfreeModeCounterUI->Visible())
        return;
    if (allowed)
        _adfreeModeCounterUI->Show();
    else
        _adfreeModeCounterUI->Hide();
}

// The campaign.

void PlanetMenuCampaignContainerUI::Bind(Binder& scene) {
    scene("BlackFridayCampaignView", _blackFridayCampaignView);
}

void PlanetMenuCampaignContainerUI::OnShow() {
    // Covers a campaign that was initialized before this container was shown; the event covers one
    // that comes later.
    ActivateCampaign();
    Managers().Campaign->OnInitializeActiveCampaignEvent.Add(this, &PlanetMenuCampaignContainerUI::ActivateCampaign);
}

void PlanetMenuCampaignContainerUI::OnHide() {
    Managers().Campaign->OnInitializeActiveCampaignEvent.RemoveAll(this);
}

void PlanetMenuCampaignContainerUI::ActivateCampaign() {
    const CampaignManager& campaigns = *Managers().Campaign;
    // There are three outcomes. Without an allowed campaign the view is switched off and ended; a
    // Black Friday campaign switches it on and begins it; a campaign of another type leaves the
    // view untouched. The permission is tested first, so the active campaign is read only when one
    // is allowed.
    if (!campaigns.AllowCampaign()) {
        _blackFridayCampaignView->Node().SetActive(false);
        _blackFridayCampaignView->End();
    } else if (campaigns.ActiveCampaign()->CampaignType() == CampaignType::BlackFriday) {
        // The node is made active before the view begins.
        _blackFridayCampaignView->Node().SetActive(true);
        _blackFridayCampaignView->Begin();
    }
}

} // namespace vantrel
