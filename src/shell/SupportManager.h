#pragma once

#include "backend/ServiceContainer.h"
#include "backend/support/SupportService.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

/// Starts the support chat's polling, which every end of the layers stops.
class SupportManager final : public ZManager {
    void OnBegin() override { Services().Support->Begin(); }
};

} // namespace vantrel
