#pragma once

#include "engine/render/Font.h"

#include <optional>

namespace vantrel {

/// A text set in a box. Lengths are design units from the box's bottom left corner.
struct TextLayout {
    struct Glyph {
        Shared<vantrel::Font> Font;
        char32_t Code = 0;
        Vec2 Pen;
        float Size = 0;
        float Weight = 0; ///< How far the glyph is fattened.
        std::optional<vantrel::Color> Color;
    };

    struct Icon {
        vantrel::Sprite Sprite;
        vantrel::Rect Rect;
    };

    Vec2 Box;
    std::vector<Glyph> Glyphs;
    std::vector<Icon> Icons;
    int LineCount = 0;
    float FontSize = 0; ///< After shrinking, as are the outline and the shadow.
    float Outline = 0;
    Color OutlineColor;
    Vec2 Shadow;
    Color ShadowColor;
    Vec2 End;              ///< Where a next character would stand, on the baseline.
    Rect InkBounds;        ///< Around the glyphs with their outline and shadow.
    std::uint64_t Key = 0; ///< The same for layouts that look the same.
};

/// A box without a width or a height sets no limit that way.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

/// The box that the text needs at its full size when it wraps at a width, or with 0 not at all.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width);

} // namespace vantrel
