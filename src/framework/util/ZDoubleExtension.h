#pragma once

#include <string>

/// Amounts as the player reads them: K, M, B, T, then AA, AB and so on. Below 1000 there are always two decimals.
namespace vantrel::ZDoubleExtension {

/// "1.50K"
std::string FormatDouble(double value);
/// "1.5K"
std::string FormatDoubleSingleFloating(double value);
/// "2K"
std::string FormatDoubleWithoutFloating(double value);
/// "1,234,567.89"
std::string HumanizeNumbers(double value);

/// This frame's step of a counter on its way up to a target. It drops to a lower target at once.
double SmoothIncrease(double targetValue, double currentValue, double iterationCount);

} // namespace vantrel::ZDoubleExtension
