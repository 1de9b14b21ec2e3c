#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Enum.h"

namespace vantrel {

/// Title is for headings, buttons and numbers, with digits of one width. Body is for running text.
NAMED_ENUM(FontFace, Title, Body);

/// In reading order.
NAMED_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Lengths are design units. The outline and the shadow shrink with the text.
struct TextStyle {
    static constexpr Color INK{0x2b / 255.0f, 0x1b / 255.0f, 0x47 / 255.0f};

    FontFace Font = FontFace::Title;
    float FontSize = 40;
    float MinFontSize = 0; ///< How far the text may shrink; 0 is half the size.
    TextAlign Align = TextAlign::Center;
    float LineSpacing = 1;
    float Outline = 0; ///< At most a quarter of the font's size.
    Color OutlineColor = INK;
    Vec2 Shadow;
    Color ShadowColor = INK;
    bool Wraps = true;
    bool Shrinks = true;
    bool ReadsTags = true;       ///< Turn this off for whatever a player typed.
    std::vector<Sprite> Sprites; ///< What `<sprite=N>` shows.

    bool operator==(const TextStyle&) const = default;
};

} // namespace vantrel
