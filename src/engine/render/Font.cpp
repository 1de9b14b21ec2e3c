#include "engine/render/Font.h"

#include "engine/core/Application.h"

#include <SDL_ttf.h>

namespace vantrel {
namespace {

constexpr float EM = DistanceField::PIXELS_PER_EM;

struct OpenFonts {
    Shared<Font> Title;
    Shared<Font> Body;
};

/// Turns each value of a line into the least, over all its points, of that point's value plus its squared distance:
/// the lower envelope of parabolas, after Felzenszwalb and Huttenlocher.
void SpreadAlong(float* line, int count, ptrdiff_t stride) {
    struct Parabola {
        float At;
        float Value;
        float LowestFrom;
    };
    std::vector<Parabola> envelope;
    envelope.reserve(count);
    for (int i = 0; i < count; ++i) {
        Parabola next{static_cast<float>(i), line[i * stride], -INFINITY};
        if (std::isinf(next.Value))
            continue;
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            next.LowestFrom = ((next.Value - last.Value) / (next.At - last.At) + next.At + last.At) / 2;
            if (next.LowestFrom > last.LowestFrom)
                break;
        }
        envelope.push_back(next);
    }
    for (int i = count - 1; i >= 0 && !envelope.empty(); --i) {
        const auto at = static_cast<float>(i);
        while (envelope.back().LowestFrom > at)
            envelope.pop_back();
        line[i * stride] = envelope.back().Value + (at - envelope.back().At) * (at - envelope.back().At);
    }
}

/// The distance of each pixel from the covered ones. A pixel that is partly covered tells where in it the edge lies.
std::vector<float> DistancesFrom(std::vector<float> grid, int width, int height) {
    for (float& coverage : grid) {
        const float gap = std::max(0.5f - coverage, 0.0f);
        coverage = coverage == 0 ? INFINITY : gap * gap;
    }
    for (int x = 0; x < width; ++x)
        SpreadAlong(&grid[x], height, width);
    for (int y = 0; y < height; ++y)
        SpreadAlong(&grid[static_cast<size_t>(y) * width], width, 1);
    for (float& squared : grid)
        squared = std::sqrt(squared);
    return grid;
}

/// The surface is as high as a line, so only the rows that the glyph reaches are taken from it.
DistanceField MakeField(const SDL_Surface& glyph, Vec2 pen, const Rect& bounds) {
    constexpr int MARGIN = DistanceField::MARGIN;
    const int top = std::clamp(static_cast<int>(pen.Y - bounds.Max().Y * EM) - 1, 0, glyph.h);
    const int bottom = std::clamp(static_cast<int>(pen.Y - bounds.Min.Y * EM) + 1, top, glyph.h);
    DistanceField field{glyph.w + 2 * MARGIN, bottom - top + 2 * MARGIN,
                        pen + Vec2{MARGIN, static_cast<float>(MARGIN - top)}};
    std::vector<float> ink(static_cast<size_t>(field.Width) * field.Height, 0);
    std::vector<float> paper(ink.size(), 1);
    for (ptrdiff_t y = top; y < bottom; ++y) {
        const Pixel* row = static_cast<const Pixel*>(glyph.pixels) + y * glyph.pitch / 4;
        for (int x = 0; x < glyph.w; ++x) {
            const ptrdiff_t index = (y - top + MARGIN) * field.Width + x + MARGIN;
            ink[index] = static_cast<float>(row[x].A) / 255;
            paper[index] = 1 - ink[index];
        }
    }
    const std::vector<float> outside = DistancesFrom(std::move(ink), field.Width, field.Height);
    const std::vector<float> inside = DistancesFrom(std::move(paper), field.Width, field.Height);
    field.Steps.resize(outside.size());
    for (size_t i = 0; i < outside.size(); ++i)
        field.Steps[i] = static_cast<std::int16_t>(std::min(outside[i] - inside[i], EM) * field.STEPS_PER_PIXEL);
    return field;
}

} // namespace

struct Font::File {
    File() { TTF_Init(); }
    ~File() {
        TTF_CloseFont(Handle);
        TTF_Quit();
    }

    TTF_Font* Handle = nullptr;
};

Shared<Font> Font::Of(FontFace face) {
    auto& fonts = App().Store<OpenFonts>();
    Shared<Font>& font = face == FontFace::Title ? fonts.Title : fonts.Body;
    if (!font)
        font = Shared(std::make_shared<Font>(App().AssetPath(fmt::format("fonts/{}.otf", face))));
    return font;
}

Font::Font(const std::string& path) : _file(std::make_unique<File>()) {
    _file->Handle = TTF_OpenFont(path.c_str(), DistanceField::PIXELS_PER_EM);
    if (!_file->Handle)
        throw Error(fmt::format("Cannot read the font {}: {}", path, SDL_GetError()));
    TTF_SetFontHinting(_file->Handle, TTF_HINTING_NONE);
}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(_file->Handle, code) != 0;
}

const Font::Glyph& Font::GlyphOf(char32_t code) {
    const auto [entry, isNew] = _glyphs.try_emplace(code);
    int left, right, bottom, top, advance;
    if (isNew && TTF_GlyphMetrics32(_file->Handle, code, &left, &right, &bottom, &top, &advance) == 0) {
        const auto em = [](int pixels) { return static_cast<float>(pixels) / EM; };
        entry->second = {em(advance), {{em(left), em(bottom)}, {em(right - left), em(top - bottom)}}};
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // Digits are never kerned, so that a running number stands still.
    const auto isKerned = [](char32_t code) { return code > ' ' && code < 127 && (code < '0' || code > '9'); };
    if (!isKerned(left) || !isKerned(right))
        return 0;
    const auto [entry, isNew] = _kernings.try_emplace(left << 8 | right);
    if (isNew) {
        // The library applies these fonts' kerning only to whole strings, so the pair is measured.
        const char a = static_cast<char>(left);
        const char b = static_cast<char>(right);
        const int apart = WidthBetweenBars({a}) + WidthBetweenBars({b}) - WidthBetweenBars({});
        entry->second = static_cast<float>(WidthBetweenBars({a, b}) - apart) / EM;
    }
    return entry->second;
}

const DistanceField& Font::FieldOf(char32_t code) {
    const auto [entry, isNew] = _fields.try_emplace(code);
    if (!isNew)
        return entry->second;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(_file->Handle, code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (surface) {
        // The surface grows to hold what reaches left of the pen or above the ascent.
        const Rect& bounds = GlyphOf(code).Bounds;
        const auto ascent = static_cast<float>(TTF_FontAscent(_file->Handle));
        const Vec2 pen{std::max(-bounds.Min.X * EM, 0.0f), std::max(bounds.Max().Y * EM, ascent)};
        entry->second = MakeField(*surface, pen, bounds);
    }
    return entry->second;
}

int Font::WidthBetweenBars(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(_file->Handle, ("|" + text + "|").c_str(), &width, nullptr);
    return width;
}

} // namespace vantrel
