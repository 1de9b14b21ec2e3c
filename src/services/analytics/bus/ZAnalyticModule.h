#pragma once

#include "framework/lifecycle/ZService.h"

namespace vantrel {

/// Wraps one outside analytics service behind typed operations. A module has the life cycle of a service.
using IZAnalyticModule = IZService;
using ZAnalyticModule = ZService;
using ZAnalyticModuleBehaviour = ZServiceBehaviour;

} // namespace vantrel
