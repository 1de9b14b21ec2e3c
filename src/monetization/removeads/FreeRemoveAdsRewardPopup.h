#pragma once

#include "data/ads/RemoveAdsRepository.h"

namespace vantrel {

struct FreeRemoveAdsRewardPopupData {
    FreeRemoveAdsRewardData RewardData;
};

} // namespace vantrel
