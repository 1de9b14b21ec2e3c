/*
 * Defines the named enum that tells soft from hard currency items.
 */
#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

NAMED_ENUM(ScoreboardItemType, SoftCurrency, HardCurrency);

} // namespace vantrel
