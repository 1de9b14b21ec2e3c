#pragma once

#include "data/booster/BoosterDbo.h"

namespace vantrel {

struct FreeBoosterRewardPopupData {
    FreeBoosterRewardData RewardData;
};

// TODO(#10): the popup.

} // namespace vantrel
