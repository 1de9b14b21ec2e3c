#include "monetization/offers/banners/OfferInfoUI.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(StarterOfferInfoUI);
REGISTER_COMPONENT(RemoveAdsOfferInfoUI);

} // namespace vantrel
