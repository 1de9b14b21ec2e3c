#pragma once

#include "engine/render/TextStyle.h"

#include <optional>

namespace vantrel {

/// A character, or a sprite in its place, with what the tags around it say. Lengths are design units.
struct RichCharacter {
    char32_t Code = 0;
    Sprite Icon;
    float Size = 0;
    float Rise = 0;
    std::optional<vantrel::Color> Color; ///< In place of the text's own.
    bool IsBold = false;
};

/// Reads UTF-8 and, if the style says so, the tags `<color>`, `<size>`, `<voffset>`, `<sprite>` and `<b>`.
/// One of these that is stray, unclosed or malformed does no harm; anything else in angle brackets is text.
std::vector<RichCharacter> ParseRichText(std::string_view text, const TextStyle& style);

std::string WithoutTags(std::string_view text);

} // namespace vantrel
