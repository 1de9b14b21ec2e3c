/*
 * Turns a string into glyphs and icons with positions. Shape gives the characters their fonts and
 * advances at full size, Fit breaks these items into lines at ever smaller scales until they fit,
 * and LayOutText places the lines from the top down, scaling as it goes. Lines refer to items by
 * index, so the list must stay unchanged until placing is done. Measuring shares the shaping and
 * breaking but skips the fitting.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Hash.h"
#include "engine/render/RichText.h"

namespace vantrel {
namespace {

// In em. Capitals stand in the middle of their line, so a label looks centred in either font.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float SPARE_HEIGHT = 0.3f; ///< What a box may lack of its lines' height before the text shrinks.
constexpr float BOLD_WEIGHT = 0.018f;
constexpr float MAX_OUTLINE = 0.25f;
constexpr float ICON_HEIGHT = 1.05f;
constexpr float ICON_GAP = 0.06f;

/// What lies further beyond its box is never on screen, and would only blur the picture of a ticker's long line.
constexpr float MAX_OVERHANG = 1700;

constexpr float SHRINK_STEP = 0.96f;
// In design units; keeps rounding from breaking a text whose box is exactly as wide as it
// measured.
constexpr float TOLERANCE = 0.01f;

struct Item {
    RichCharacter Character;
    Shared<vantrel::Font> Font;
    float Kerning = 0; ///< Against the item before it.
    float Advance = 0;
};

struct Line {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;
    float Size = 0; ///< Of its largest character.
};

/// Lines at the full font size. Smaller text is the same text broken at a greater width, and then scaled.
struct Block {
    std::vector<Line> Lines;
    Vec2 Size;
    bool SplitsAWord = false;
};

float OutlineOf(const TextStyle& style) {
    return std::clamp(style.Outline, 0.0f, style.FontSize * MAX_OUTLINE);
}

// Keeps the sprite's proportions: one of 100 by 50 at size 40 becomes 42 high and 84 wide.
Vec2 IconSize(const RichCharacter& character) {
    return character.Icon.Size() * (character.Size * ICON_HEIGHT / character.Icon.Size().Y);
}

std::vector<Item> Shape(std::string_view text, const TextStyle& style) {
    const Shared<Font> font = Font::Of(style.Font);
    std::vector<Item> items;
    char32_t previous = 0;
    for (RichCharacter& parsed : ParseRichText(text, style)) {
        Item& item = items.emplace_back(Item{std::move(parsed), font});
        const RichCharacter& character = item.Character;
        if (character.Icon) {
            item.Advance = IconSize(character).X + 2 * ICON_GAP * character.Size;
        } else if (character.Code != '\n') {
            if (character.Code > 127 && !font->Has(character.Code))
                item.Font = Font::Of(FontFace::Title);
            const float weight = character.IsBold ? 2 * BOLD_WEIGHT : 0;
            item.Advance = (item.Font->GlyphOf(character.Code).Advance + weight) * character.Size;
            item.Kerning = font->Kerning(previous, character.Code) * character.Size;
        }
        previous = character.Code;
    }
    return items;
}

/// Adds the line that starts at an item, and returns where the next one starts. Blanks at its end take no room.
size_t AddLine(const std::vector<Item>& items, size_t begin, float width, Block& block) {
    Line& line = block.Lines.emplace_back(Line{begin, begin});
    std::optional<Line> atLastBlank;
    size_t afterLastBlank = 0;
    float pen = 0;
    for (size_t i = begin; i < items.size(); ++i) {
        const RichCharacter& character = items[i].Character;
        if (character.Code == '\n')
            return i + 1;
        pen += (i > begin ? items[i].Kerning : 0) + items[i].Advance;
        if (character.Code == ' ') {
            // Blanks are not tested against the width, so they may hang over it. With advances of
            // 10 and a width of 40, "to be" remembers the line "to" at the blank, overflows at
            // "e", goes back to "to" and resumes at "b".
            atLastBlank = line.End > begin ? std::optional(line) : std::nullopt;
            afterLastBlank = i + 1;
        } else if (pen <= width + TOLERANCE || line.End == begin) {
            // The first character that is not a blank is taken even if it is too wide; otherwise
            // the line would end where it began and BreakLines would not finish.
            line = {begin, i + 1, pen, std::max(line.Size, character.Size)};
        } else {
            block.SplitsAWord |= !atLastBlank;
            line = atLastBlank.value_or(line);
            return atLastBlank ? afterLastBlank : i;
        }
    }
    // One past the end stops BreakLines, whereas a newline as the last item returns items.size()
    // and so earns one more, empty line.
    return items.size() + 1;
}

Block BreakLines(const std::vector<Item>& items, const TextStyle& style, float width) {
    const float margins = 2 * OutlineOf(style);
    Block block;
    for (size_t next = 0; next <= items.size();) {
        next = AddLine(items, next, style.Wraps && width > 0 ? width - margins : INFINITY, block);
        Line& line = block.Lines.back();
        if (line.Size == 0)
            line.Size = style.FontSize;
        block.Size.X = std::max(block.Size.X, line.Width + margins);
        // Two lines of size 40 at a spacing of 1.5 take 48 + 72 = 120.
        block.Size.Y += line.Size * LINE_HEIGHT * (block.Lines.size() > 1 ? style.LineSpacing : 1);
    }
    return block;
}

/// The lines at the largest scale at which they fit the box, or at the smallest that the style allows.
std::pair<Block, float> Fit(const std::vector<Item>& items, const TextStyle& style, Vec2 box) {
    const float smallest = !style.Shrinks ? 1 : style.MinFontSize > 0 ? style.MinFontSize / style.FontSize : 0.5f;
    // The max lands exactly on the smallest scale, which ends the loop: towards 0.5, sixteen steps
    // reach about 0.52 and the next try is 0.5.
    for (float scale = 1;; scale = std::max(scale * SHRINK_STEP, smallest)) {
        // At scale 0.75, a box 300 wide holds what 400 holds at full size.
        Block block = BreakLines(items, style, box.X / scale);
        const bool fitsAcross = box.X <= 0 || (!block.SplitsAWord && block.Size.X * scale <= box.X + 2 * TOLERANCE);
        // At font size 40, a single line of 48 still passes in a box 36 high.
        const bool fitsDown = box.Y <= 0 || (block.Size.Y - style.FontSize * SPARE_HEIGHT) * scale <= box.Y;
        if ((fitsAcross && fitsDown) || scale <= smallest)
            return {std::move(block), scale};
    }
}

void Place(const Item& item, Vec2 pen, float scale, TextLayout& layout) {
    if (layout.Box.X > 0 && pen.X > layout.Box.X + MAX_OVERHANG)
        return;
    const RichCharacter& character = item.Character;
    const float size = character.Size * scale;
    pen.Y += character.Rise * scale;
    if (character.Icon) {
        layout.Icons.push_back({character.Icon, {pen + Vec2{ICON_GAP * size, 0}, IconSize(character) * scale}});
    } else if (character.Code != ' ') {
        // Shape widened a bold character by twice this; half goes before the glyph, so it can
        // fatten to both sides.
        const float weight = character.IsBold ? BOLD_WEIGHT * size : 0;
        layout.Glyphs.push_back({item.Font, character.Code, pen + Vec2{weight, 0}, size, weight, character.Color});
    }
}

Rect InkBoundsOf(const TextLayout& layout) {
    if (layout.Glyphs.empty())
        return {};
    Vec2 min{INFINITY, INFINITY};
    Vec2 max = -min;
    for (const TextLayout::Glyph& glyph : layout.Glyphs) {
        const Rect& bounds = glyph.Font->GlyphOf(glyph.Code).Bounds;
        const Vec2 reach = Vec2{1, 1} * (layout.Outline + glyph.Weight);
        const Vec2 low = glyph.Pen + bounds.Min * glyph.Size - reach;
        const Vec2 high = glyph.Pen + bounds.Max() * glyph.Size + reach;
        // An outline of 4 with a shadow of (0, -3) reaches 4 above the glyph and 7 below it.
        for (const Vec2 offset : {Vec2{}, layout.Shadow}) {
            min = {std::min(min.X, low.X + offset.X), std::min(min.Y, low.Y + offset.Y)};
            max = {std::max(max.X, high.X + offset.X), std::max(max.Y, high.Y + offset.Y)};
        }
    }
    return {min, max - min};
}

// Leaves out the icons, the box and the text's own colour, so whatever is looked up by the key
// must not depend on them. A glyph's fallback font needs no mention, as it follows from the face
// and the code.
std::uint64_t KeyOf(const TextLayout& layout, FontFace face) {
    Hash hash;
    hash.Add(static_cast<int>(face), layout.Outline, layout.OutlineColor, layout.Shadow, layout.ShadowColor);
    for (const TextLayout::Glyph& glyph : layout.Glyphs) {
        hash.Add(glyph.Code, glyph.Pen, glyph.Size, glyph.Weight, glyph.Color.has_value());
        if (glyph.Color)
            hash.Add(*glyph.Color);
    }
    return hash.Value();
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    const std::vector<Item> items = Shape(text, style);
    const auto [block, scale] = Fit(items, style, box);
    TextLayout layout{.Box = box,
                      .LineCount = static_cast<int>(block.Lines.size()),
                      .FontSize = style.FontSize * scale,
                      .Outline = OutlineOf(style) * scale,
                      .OutlineColor = style.OutlineColor,
                      .Shadow = style.Shadow * scale,
                      .ShadowColor = style.ShadowColor};

    // Relies on the order of TextAlign, three to a row: Bottom is 7, so column 1 and row 2 give
    // 0.5 across and 1 down.
    const std::div_t cell = std::div(static_cast<int>(style.Align), 3);
    const Vec2 align = Vec2{static_cast<float>(cell.rem), static_cast<float>(cell.quot)} / 2;
    const float capHeight = Font::Of(style.Font)->CapHeight();
    // The top edge of the text: centred in a box 100 high, 48 of text starts at 100 - 52 * 0.5 =
    // 74, and its single line then drops to 26.
    float bottom = box.Y - (box.Y - block.Size.Y * scale) * align.Y;
    for (const Line& line : block.Lines) {
        // Has to match the heights that BreakLines added up, or the lines would miss the aligned
        // block.
        bottom -= line.Size * scale * LINE_HEIGHT * (line.Begin > 0 ? style.LineSpacing : 1);
        Vec2& pen = layout.End;
        pen = {layout.Outline + (box.X - 2 * layout.Outline - line.Width * scale) * align.X,
               bottom + line.Size * scale * (LINE_HEIGHT - capHeight) / 2};
        // The last line runs on over its trailing blanks, which draw nothing but move the pen, so
        // End lies behind them.
        const size_t end = &line == &block.Lines.back() ? items.size() : line.End;
        for (size_t i = line.Begin; i < end; ++i) {
            pen.X += i > line.Begin ? items[i].Kerning * scale : 0;
            Place(items[i], pen, scale, layout);
            pen.X += items[i].Advance * scale;
        }
    }
    layout.InkBounds = InkBoundsOf(layout);
    layout.Key = KeyOf(layout, style.Font);
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    // BreakLines gives one line's height even without items, hence the test for an empty text.
    return text.empty() ? Vec2{} : BreakLines(Shape(text, style), style, width).Size;
}

} // namespace vantrel
