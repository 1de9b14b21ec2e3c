#pragma once

#include "framework/lifecycle/ZService.h"

namespace vantrel {

/// The game's gateway to the backend.
class PlayFabService final : public ZServiceBehaviour {
public:
    /// Whether a request may be sent now: there is a network, and the player is logged in.
    bool CheckAllowRequest();
    /// The last answer of CheckAllowRequest.
    bool AllowRequest() const { return _allowRequest; }
    // TODO(#5): login, tags, configuration, cloud save and restore.

private:
    bool _allowRequest = false;
};

} // namespace vantrel
