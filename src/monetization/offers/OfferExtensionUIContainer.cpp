/*
 * Picks at most one offer strip, creates it from a template under this node and takes it away
 * again. Init clears the old strip before it decides anything, so a refused call leaves the place
 * empty.
 */
#include "monetization/offers/OfferExtensionUIContainer.h"

#include "data/Lookup.h"
#include "data/ads/RemoveAdsRepository.h"
#include "engine/scene/Templates.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/offers/banners/OfferExtensionUI.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"

namespace vantrel {

REGISTER_COMPONENT(OfferExtensionUIContainer);

void OfferExtensionUIContainer::Init() {
    End();
    if (TutorialHelper::IsTutorialActive() || !TutorialHelper::IsPartComplete(TutorialPartId::Product))
        return;
    const OfferManager& offers = *Managers().Offer;
    const RemoveAdsManager& removeAds = *Managers().RemoveAds;
    // While ads are not durably removed, only a permanent remove-ads offer will do. If the list
    // has none, nothing is shown; the starter offer is no fallback here.
    if (!removeAds.IsActive() || !removeAds.ActiveRemoveAds()->IsDurable()) {
        for (const Shared<RemoveAdsOfferDbo>& offer : offers.RemoveAdsActiveOfferList())
            if (offer->IsPermanent())
                return ShowStrip("RemoveAdsOfferExtensionUI", offer);
    } else if (offers.AllowShowOfferPopup(OfferType::Starter)) {
        ShowStrip("StarterOfferExtensionUI", offers.StarterActiveOffer());
    }
}

void OfferExtensionUIContainer::End() {
    // The exchange empties _strip first, so End may be called repeatedly or with no strip.
    if (const Ref<ZControl> strip = std::exchange(_strip, {})) {
        strip->Hide();
        strip->Node().Destroy();
    }
}

template <class TOffer>
void OfferExtensionUIContainer::ShowStrip(std::string_view name, const Shared<TOffer>& offer) {
    if (!OfferListing::Find(offer).Entry)
        return;
    auto& strip = Instantiate<OfferExtensionUI<TOffer>>(name, Node());
    _strip = &strip;
    strip.Show({.OfferData = offer});
}

} // namespace vantrel
