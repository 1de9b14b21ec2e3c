#include "engine/render/Font.h"

#include "engine/core/Application.h"
#include "engine/core/SideBySide.h"

#include <SDL_ttf.h>

namespace vantrel {
namespace {

constexpr float EM = DistanceField::PIXELS_PER_EM;
/// Including the calling thread. A field takes about half a millisecond, and a new screen can need a hundred.
constexpr size_t MAX_FIELD_THREADS = 8;

struct OpenFonts {
    Shared<Font> Title;
    Shared<Font> Body;
};

struct Parabola {
    float At;
    float Value;
    float LowestFrom;
};

/// Turns each value of a line into the least, over all its points, of that point's value plus its squared distance:
/// the lower envelope of parabolas, after Felzenszwalb and Huttenlocher. `envelope` is room to work in.
void SpreadAlong(float* line, int count, ptrdiff_t stride, std::vector<Parabola>& envelope) {
    envelope.clear();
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
    std::vector<Parabola> envelope;
    envelope.reserve(std::max(width, height));
    for (int x = 0; x < width; ++x)
        SpreadAlong(&grid[x], height, width, envelope);
    for (int y = 0; y < height; ++y)
        SpreadAlong(&grid[static_cast<size_t>(y) * width], width, 1, envelope);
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
    if (const auto known = _glyphs.find(code); known != _glyphs.end())
        return known->second;
    Glyph& glyph = _glyphs[code];
    int left, right, bottom, top, advance;
    if (TTF_GlyphMetrics32(_file->Handle, code, &left, &right, &bottom, &top, &advance) == 0) {
        const auto em = [](int pixels) { return static_cast<float>(pixels) / EM; };
        glyph = {em(advance), {{em(left), em(bottom)}, {em(right - left), em(top - bottom)}}};
    }
    return glyph;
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

struct Font::Drawn {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Surface{nullptr, SDL_FreeSurface};
    Vec2 Pen;
    Rect Bounds;

    DistanceField Field() const { return Surface ? MakeField(*Surface, Pen, Bounds) : DistanceField{}; }
};

Font::Drawn Font::Draw(char32_t code) {
    Drawn drawn{.Surface{TTF_RenderGlyph32_Blended(_file->Handle, code, {255, 255, 255, 255}), SDL_FreeSurface},
                .Bounds = GlyphOf(code).Bounds};
    // The surface grows to hold what reaches left of the pen or above the ascent.
    const auto ascent = static_cast<float>(TTF_FontAscent(_file->Handle));
    drawn.Pen = {std::max(-drawn.Bounds.Min.X * EM, 0.0f), std::max(drawn.Bounds.Max().Y * EM, ascent)};
    return drawn;
}

const DistanceField& Font::FieldOf(char32_t code) {
    if (const auto known = _fields.find(code); known != _fields.end())
        return known->second;
    return _fields[code] = Draw(code).Field();
}

void Font::MakeFields(std::vector<char32_t> codes) {
    std::ranges::sort(codes);
    codes.erase(std::ranges::unique(codes).begin(), codes.end());
    std::erase_if(codes, [&](char32_t code) { return _fields.contains(code); });
    // Only the drawing uses the library, which is not to be used from several threads at once.
    std::vector<Drawn> drawn;
    drawn.reserve(codes.size());
    for (const char32_t code : codes)
        drawn.push_back(Draw(code));
    std::vector<DistanceField> fields(codes.size());
    SideBySide(codes.size(), MAX_FIELD_THREADS, [&](size_t index) { fields[index] = drawn[index].Field(); });
    for (size_t index = 0; index < codes.size(); ++index)
        _fields.emplace(codes[index], std::move(fields[index]));
}

int Font::WidthBetweenBars(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(_file->Handle, ("|" + text + "|").c_str(), &width, nullptr);
    return width;
}

} // namespace vantrel
