/*
 * Names the features that serve as Id in GameFeatureDbo.
 */
#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

NAMED_ENUM(GameFeatureName, None, BaseStation, Store);

} // namespace vantrel
