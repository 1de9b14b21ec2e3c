/*
 * Words the error for a failed cast; needs a record, since `_type` is dereferenced.
 */
#include "framework/ui/ZData.h"

#include <fmt/format.h>

namespace vantrel {

void ZData::ThrowInvalidCast(const std::type_info& wanted) const {
    throw Error(fmt::format("Invalid cast from {} to {}", TypeName(*_type), TypeName(wanted)));
}

} // namespace vantrel
