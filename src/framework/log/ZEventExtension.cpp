/*
 * Writes the warning for both Raise templates, so that their header needs neither the console nor
 * the formatter.
 */
#include "framework/log/ZEventExtension.h"

#include "engine/core/Console.h"
#include "engine/core/Error.h"

#include <fmt/format.h>

namespace vantrel::ZEventExtension {

void WarnUnheard(const std::type_info& sender) {
    Console::Warning(fmt::format("Handler is NULL: (Sender: {0})", TypeName(sender)));
}

} // namespace vantrel::ZEventExtension
