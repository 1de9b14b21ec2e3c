/*
 * Finds the last second of a day, compares the scene root with the design size, and logs for the
 * empty-list helpers.
 */
#include "framework/util/ExtensionMethods.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"

namespace vantrel::ExtensionMethods {

DateTime GetMidnight(DateTime now) {
    return DateTime::FromCalendar(now.Year(), now.Month(), now.Day(), 23, 59, 59);
}

float GetUIRatio() {
    // A root of 1080 by 2400 gives 1 / 1.25 = 0.8; below 1 is narrower than the design.
    return GetHorizontalUIRatio() / GetVerticalUIRatio();
}

float GetVerticalUIRatio() {
    return App().Scene().Root().Size().Y / DESIGN_SIZE.Y;
}

float GetHorizontalUIRatio() {
    return App().Scene().Root().Size().X / DESIGN_SIZE.X;
}

void LogEmptyList() {
    Console::Log("Given list with type of: T, doesn't contain any elements!");
}

} // namespace vantrel::ExtensionMethods
