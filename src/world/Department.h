#pragma once

#include <fmt/format.h>

#include <limits>
#include <string>

namespace vantrel {

/// Whether nothing is left of an amount of minerals or of time.
constexpr bool IsUsedUp(double amount) {
    return amount <= std::numeric_limits<double>::denorm_min();
}

/// What the upgrade button of a factory, transporter or worker says.
std::string LevelLabel(const auto& department) {
    return department.IsMaxLevel() ? "MAX" : fmt::format("LEVEL {}", department.Level);
}

} // namespace vantrel
