#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

/// How a change is spread over its time. Flash darts most of the way at once; Step waits, then jumps at the end.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           OutQuint, InCirc, InBack, OutBack, OutElastic, OutBounce, Flash, Step);

/// The share of the way at a share of the time. Exactly 0 at 0 and 1 at 1; between them it may overshoot.
float Eased(Ease ease, float t);

} // namespace vantrel
