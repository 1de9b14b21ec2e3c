#pragma once

#include "data/ads/AdPlacementName.h"
#include "engine/core/Callback.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

// TODO(#8): the manager itself.
class AdManager final : public ZManagerBehaviour {
public:
    bool OnAdShowing() const { return false; }
    void UpdateAdPlacementData() {}
    bool IsRewardedAdAvailable(AdPlacementName /*placement*/) const { return false; }
    int GetAdCount(AdPlacementName /*placement*/) const { return 0; }
    int GetMaxAdCount(AdPlacementName /*placement*/) const { return 0; }
    void ShowRewardedAd(AdPlacementName /*placement*/, const Action& /*onSuccess*/, const Action& /*onClosed*/) {}
};

} // namespace vantrel
