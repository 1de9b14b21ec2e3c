#pragma once

#include "framework/lifecycle/ZService.h"

namespace vantrel {

/// A part of the backend service, which builds, begins and ends it. Beginning one again subscribes nothing twice.
class PlayFabModule : public ZService {};

} // namespace vantrel
