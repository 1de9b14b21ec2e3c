#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

NAMED_ENUM(StoreManagerState, Ready = 1, NotReady, Failed);

struct StoreManagerPurchaseVCPItemSuccessEventArgs {
    std::string Id;
};

// TODO(#11): the manager itself.
class StoreManager final : public ZManager {
public:
    Event<StoreManagerPurchaseVCPItemSuccessEventArgs> OnPurchaseVCPItemSuccessEvent;

    StoreManagerState State() const { return StoreManagerState::NotReady; }
};

} // namespace vantrel
