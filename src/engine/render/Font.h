#pragma once

#include "engine/render/TextStyle.h"

#include <unordered_map>

namespace vantrel {

/// How far each point around a glyph lies from its edge. One field gives the glyph at every size, weight and outline.
struct DistanceField {
    static constexpr int PIXELS_PER_EM = 128;
    static constexpr int MARGIN = 40; ///< Pixels around the glyph, which is how far an outline can reach.
    static constexpr int STEPS_PER_PIXEL = 128;

    int Width = 0;
    int Height = 0;
    Vec2 Pen;                        ///< Where the glyph stands on its baseline, in pixels from the top left.
    std::vector<std::int16_t> Steps; ///< Negative inside the glyph.
};

/// One of the game's typefaces. Lengths are in em. It needs no renderer.
class Font {
public:
    struct Glyph {
        float Advance = 0;
        Rect Bounds; ///< From the pen on the baseline.
    };

    /// Throws when the font's file cannot be read.
    static Shared<Font> Of(FontFace face);

    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Has(char32_t code) const;
    const Glyph& GlyphOf(char32_t code);
    float Kerning(char32_t left, char32_t right);
    float CapHeight() { return GlyphOf('H').Bounds.Max().Y; }
    /// Made when first asked for; once made, it can be read on any thread.
    const DistanceField& FieldOf(char32_t code);
    bool HasField(char32_t code) const { return _fields.contains(code); }
    /// Makes the fields of those of the glyphs that have none yet, side by side.
    void MakeFields(std::vector<char32_t> codes);

private:
    struct File;
    struct Drawn;

    /// The glyph as the library draws it, from which its field is made.
    Drawn Draw(char32_t code);

    int WidthBetweenBars(const std::string& text) const;

    std::unique_ptr<File> _file;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<char32_t, float> _kernings;
    std::unordered_map<char32_t, DistanceField> _fields;
};

} // namespace vantrel
