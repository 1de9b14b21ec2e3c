/*
 * Turns large amounts into short text and steps a counter towards its target. The three
 * abbreviating formats share Abbreviate and differ in their decimals; it finds the unit by
 * logarithm, scales the value and appends what Unit returns.
 */
#include "framework/util/ZDoubleExtension.h"

#include "engine/core/Application.h"
#include "engine/core/Text.h"

#include <cmath>

namespace vantrel::ZDoubleExtension {
namespace {

// Just under a thousand, so that the logarithm of a round million cannot fall short of its unit.
constexpr double UNIT_BASE = 999.999;
constexpr const char* UNITS[] = {"", "K", "M", "B", "T"};
constexpr int LETTER_COUNT = 26;

std::string Unit(int index) {
    if (index < std::ssize(UNITS))
        return UNITS[index];
    // Past "T" come pairs of letters: index 5 is pair 0, "AA", and index 31 is pair 26, "BA".
    const int pair = index - static_cast<int>(std::ssize(UNITS));
    return {static_cast<char>('A' + pair / LETTER_COUNT), static_cast<char>('A' + pair % LETTER_COUNT)};
}

std::string Abbreviate(double value, int decimals) {
    // Negative, infinite and NaN values also leave here, with two decimals whatever was asked.
    if (value < 1000 || !std::isfinite(value))
        return FormatFixed(value, 2);
    const int unit = static_cast<int>(std::log(value) / std::log(UNIT_BASE));
    const double scaled = value / std::pow(UNIT_BASE, unit);
    const double precision = std::pow(10.0, std::trunc(std::log10(value)));
    // Cutting drops the excess that UNIT_BASE brings: 1500 scales to 1.5000015 and is cut to 1.5.
    const double cut = std::floor(scaled * precision) / precision;
    // For huge values the product above can overflow, and then the uncut number serves.
    return FormatFixed(std::isfinite(cut) ? cut : scaled, decimals) + Unit(unit);
}

} // namespace

std::string FormatDouble(double value) {
    return Abbreviate(value, 2);
}

std::string FormatDoubleSingleFloating(double value) {
    return Abbreviate(value, 1);
}

std::string FormatDoubleWithoutFloating(double value) {
    return Abbreviate(value, 0);
}

std::string HumanizeNumbers(double value) {
    return FormatGrouped(value, 2);
}

double SmoothIncrease(double targetValue, double currentValue, double iterationCount) {
    // The step shrinks with the distance left: from 0 to 100 with a count of 0.5, a frame of 0.02
    // seconds adds 4.
    const double step = (targetValue - currentValue) / iterationCount * App().DeltaTime();
    return std::abs(currentValue - targetValue) > 0.1 && step > 0 ? currentValue + step : targetValue;
}

} // namespace vantrel::ZDoubleExtension
