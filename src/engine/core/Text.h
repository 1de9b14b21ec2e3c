#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nothing here follows the locale.
namespace vantrel {

/// A number with that many decimals, halves rounded away from zero: 2.675 gives "2.68", and 2.5 with none "3".
std::string FormatFixed(double value, int decimals);
/// The same with a comma between thousands: "1,234,567.89".
std::string FormatGrouped(double value, int decimals);

/// The whole text as a number, blanks around it aside; nothing when it is not one.
std::optional<double> ParseDouble(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

/// "True" or "False".
std::string ToString(bool value);

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

/// These change ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace vantrel
