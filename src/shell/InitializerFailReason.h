#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

/// Why the start-up cannot go on. StepFail is for data or assets that cannot be loaded.
NAMED_ENUM(InitializerFailReason, ForceUpdate = 1, TutorialV3DataManipulatorFail, StepFail);

} // namespace vantrel
