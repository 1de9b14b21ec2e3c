/*
 * Names the four departments, numbered 1 to 4; 0 is none.
 */
#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

NAMED_ENUM(DepartmentType, Factory = 1, Transporter, Worker, BaseStation);

} // namespace vantrel
