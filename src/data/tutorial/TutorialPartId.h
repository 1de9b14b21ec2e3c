/*
 * Numbers the tutorial's parts from 1, so 0 names none.
 */
#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

NAMED_ENUM(TutorialPartId, Core = 1, BaseStation, Store, Product, Sector);

} // namespace vantrel
