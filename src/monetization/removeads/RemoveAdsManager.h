#pragma once

#include "framework/lifecycle/ZManager.h"

namespace vantrel {

// TODO(#11): the manager itself.
class RemoveAdsManager final : public ZManager {
public:
    void RemoveAdsUserDataUpdated() {}
    bool AllowSetFreeRewardExpired() const { return false; }
    void SetFreeRewardExpired() {}
};

} // namespace vantrel
