#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Shared.h"

namespace vantrel::ExtensionMethods {

/// The same day at 23:59:59, without a kind.
DateTime GetMidnight(DateTime now);

/// The screen against 1080 by 1920: its shape, its height and its width.
float GetUIRatio();
float GetVerticalUIRatio();
float GetHorizontalUIRatio();

void LogEmptyList();

/// For an empty list, these log and give nothing.
template <class T>
Shared<T> GetFirstItem(const SharedList<T>& list) {
    if (list.empty())
        LogEmptyList();
    return list.empty() ? nullptr : list.front();
}

template <class T>
Shared<T> GetLastItem(const SharedList<T>& list) {
    if (list.empty())
        LogEmptyList();
    return list.empty() ? nullptr : list.back();
}

} // namespace vantrel::ExtensionMethods
