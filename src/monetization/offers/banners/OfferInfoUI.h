#pragma once

#include "data/store/OfferDbo.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

template <class TOffer>
struct OfferInfoUIData {
    Shared<TOffer> OfferData;
};

// TODO(#11): the banners themselves, and their templates.
class StarterOfferInfoUI final : public ZBehaviour<OfferInfoUIData<StarterOfferDbo>> {};
class RemoveAdsOfferInfoUI final : public ZBehaviour<OfferInfoUIData<RemoveAdsOfferDbo>> {};

} // namespace vantrel
