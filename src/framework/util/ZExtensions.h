#pragma once

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace vantrel {

class CanvasGroup;
class Graphic;
class Node;

namespace ZExtensions {

/// The first of the elements with the smallest key.
template <class Range, class Selector>
auto MinBy(const Range& source, Selector selector) {
    if (std::ranges::empty(source))
        throw Error("Sequence contains no elements");
    return *std::ranges::min_element(source, {}, selector);
}

template <class T>
bool NotNullOrAny(const std::optional<std::vector<T>>& list) {
    return list && !list->empty();
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n)
        std::swap(list[App().Random().Range(0, n)], list[n - 1]);
}

/// Throws for a name that is not a member.
template <NamedEnum T>
T ToEnum(std::string_view strEnumValue) {
    if (const std::optional<T> value = ParseEnum<T>(strEnumValue))
        return *value;
    throw Error(fmt::format("\"{}\" is not a {}", strEnumValue, TypeName(typeid(T))));
}

template <class T>
constexpr int ToInt(T enumValue) {
    return static_cast<int>(enumValue);
}

/// Destroys all of a node's children.
Node& Clear(Node& node);

/// Keeps the colour of an image or a text, and replaces its opacity.
void SetAlpha(Graphic& graphic, float alpha);
/// A hidden group is transparent and lets the pointer through.
void SetVisibility(CanvasGroup& canvasGroup, bool show);

/// Whole seconds since 1970, with the date's reading taken as UTC whatever its kind.
std::int64_t TotalSeconds(DateTime dateTime);

} // namespace ZExtensions
} // namespace vantrel
