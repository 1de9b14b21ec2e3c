#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

/// How the player proves who they are. Custom is the device's own login id.
NAMED_ENUM(PlayFabLoginTypes, Custom, Facebook, Apple);

} // namespace vantrel
