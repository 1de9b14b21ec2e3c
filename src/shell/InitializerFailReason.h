#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

/// Why the start-up cannot go on.
NAMED_ENUM(InitializerFailReason, ForceUpdate = 1, TutorialV3DataManipulatorFail);

} // namespace vantrel
