#include "engine/render/Pictures.h"

#include "engine/core/SideBySide.h"
#include "engine/render/GlyphCovers.h"
#include "engine/render/Hash.h"
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

namespace vantrel {
namespace {

/// A picture is made in bands, on as many threads, when each band has at least this many pixels.
constexpr size_t PIXELS_PER_BAND = 64 * 1024;
constexpr size_t MAX_BANDS = 4;

/// A colour with its alpha multiplied in, which is the form in which colours can be averaged.
struct Paint {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 0;

    static Paint Of(Color color) { return {color.R * color.A, color.G * color.A, color.B * color.A, color.A}; }
    static Paint Of(Pixel pixel) {
        const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) * (1.0f / 255); };
        return Of(Color{share(pixel.R), share(pixel.G), share(pixel.B), share(pixel.A)});
    }

    Color ToColor() const { return A > 0 ? Color{R / A, G / A, B / A, A} : Color{0, 0, 0, 0}; }
    Paint operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    Paint operator+(Paint other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    Paint Over(Paint below) const { return *this + below * (1 - A); }
};

/// The four channels of a paint, worked side by side: each lane is summed as one float of the paint would be, to the
/// bit, and a picture that is made of millions of them takes a fraction of the time.
using Lanes [[gnu::vector_size(16)]] = float;

Lanes LanesOf(Paint paint) {
    return std::bit_cast<Lanes>(paint);
}

/// As `Paint::Over`.
Lanes Over(Lanes above, Lanes below) {
    return above + below * (1 - above[3]);
}

/// As `ToPixel(paint.ToColor())`.
Pixel PixelOf(Lanes paint) {
    const float alpha = paint[3];
    if (!(alpha > 0))
        return {};
    const Lanes color = paint / Lanes{alpha, alpha, alpha, 1};
    const Lanes clamped = color < 0 ? Lanes{} : color > 1 ? Lanes{1, 1, 1, 1} : color;
    using Whole [[gnu::vector_size(16)]] = std::int32_t;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the channel is never negative
    const Whole bytes = __builtin_convertvector(clamped * 255 + 0.5f, Whole);
    return {static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[1]),
            static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[3])};
}

/// The stretch of a sprite's row or column that one pixel of its picture averages.
struct Span {
    float From;
    float To;
    int First = static_cast<int>(From);
    int End = static_cast<int>(std::ceil(To));

    template <class Source>
    Paint Average(Source source) const {
        Paint sum;
        for (int i = First; i < End; ++i)
            sum = sum + source(i) * (std::min(To, static_cast<float>(i + 1)) - std::max(From, static_cast<float>(i)));
        return sum * (1 / (To - From));
    }
};

/// One direction of a nine-slice. Each of its three pieces ends on a whole pixel and takes nothing from the others.
class Axis {
public:
    Axis(int source, int before, int after, int target, float borderScale, bool flips) : _flips(flips) {
        if (borderScale <= 0 || before + after == 0) {
            _source = {0, 0, source, source};
            _target = {0, 0, target, target};
            return;
        }
        const float scale = std::min(borderScale, static_cast<float>(target) / static_cast<float>(before + after));
        const int first = Snap(static_cast<float>(before) * scale);
        _source = {0, before, source - after, source};
        _target = {0, first, std::max(target - Snap(static_cast<float>(after) * scale), first), target};
    }

    int Unflipped(int pixel) const { return _flips ? _target[3] - 1 - pixel : pixel; }

    /// Never narrower than a pixel, which makes an enlargement interpolate.
    std::vector<Span> Spans(int first, int count) const {
        std::vector<Span> spans;
        for (int i = first; i < first + count; ++i) {
            const int pixel = Unflipped(i);
            const size_t piece = pixel < _target[1] ? 0 : pixel < _target[2] ? 1 : 2;
            const auto low = static_cast<float>(_source[piece]);
            const auto high = static_cast<float>(_source[piece + 1]);
            const float step = (high - low) / static_cast<float>(_target[piece + 1] - _target[piece]);
            const float center = low + (static_cast<float>(pixel - _target[piece]) + 0.5f) * step;
            const float reach = std::max(step, 1.0f) / 2;
            spans.push_back({std::max(center - reach, low), std::min(center + reach, high)});
        }
        return spans;
    }

private:
    std::array<int, 4> _source;
    std::array<int, 4> _target;
    bool _flips;
};

/// Scales a sprite across a few rows at a time, and down as each pixel is asked for. Only the rows that the latest
/// pixel's row reaches are kept across: a large sprite narrowed whole would take megabytes for an instant.
class Resampler {
public:
    /// The pixels are the sprite's, and empty where its page has none.
    Resampler(PixelView pixels, std::vector<Span> columns, std::vector<Span> rows)
        : _columns(std::move(columns)), _rows(std::move(rows)), _width(_columns.size()), _pixels(pixels) {
        for (const Span& row : _rows)
            _window = std::max(_window, row.End - row.First);
        _narrowed.resize(_width * static_cast<size_t>(_window));
        _rowInSlot.assign(static_cast<size_t>(_window), -1);
    }

    /// Rows are best asked for in order, in either direction.
    Paint At(int x, int row) {
        if (row != _row) {
            _row = row;
            Narrow();
        }
        return _rows[_row].Average([&](int y) { return _narrowed[Slot(y) * _width + x]; });
    }

private:
    size_t Slot(int y) const { return static_cast<size_t>(y % _window); }

    void Narrow() {
        const Span& rows = _rows[_row];
        for (int y = rows.First; y < rows.End; ++y) {
            if (std::exchange(_rowInSlot[Slot(y)], y) == y)
                continue;
            Paint* next = &_narrowed[Slot(y) * _width];
            if (_pixels.IsEmpty()) {
                std::fill_n(next, _width, Paint{});
                continue;
            }
            const Pixel* source = _pixels.Row(y);
            for (const Span& column : _columns)
                *next++ = column.Average([&](int x) { return Paint::Of(source[x]); });
        }
    }

    std::vector<Span> _columns;
    std::vector<Span> _rows;
    size_t _width;
    PixelView _pixels;
    int _window = 1;
    int _row = -1;
    std::vector<Paint> _narrowed;
    std::vector<int> _rowInSlot; ///< The source row in each slot of the window, or -1.
};

/// How much of a pixel, given from the picture's centre with y down, a sweep covers.
float SweepCoverage(Vec2 point, float sweep) {
    constexpr float TURN = 2 * std::numbers::pi_v<float>;
    const float angle = std::atan2(sweep < 0 ? point.X : -point.X, point.Y) + TURN / 2;
    return Clamp01((std::abs(sweep) * TURN - angle) * point.Length() + 0.5f);
}

/// A text's letters, and the shape of its outline, which passes behind all of them.
struct TextLayers {
    explicit TextLayers(const PixelRect& area)
        : Area(area), Letters(std::make_unique<Lanes[]>(static_cast<size_t>(area.Width) * area.Height)),
          Silhouette(static_cast<size_t>(area.Width) * area.Height) {}

    void Add(GlyphCovers& covers, const TextLayout::Glyph& glyph, float scale, float outline, Paint paint) {
        // A baseline on the edge of a pixel keeps small letters sharp.
        const int penRow = Snap(-glyph.Pen.Y * scale) - Area.Y;
        const auto cover = covers.Of(*glyph.Font, glyph.Code, glyph.Size * scale, glyph.Weight * scale, outline,
                                     glyph.Pen.X * scale - static_cast<float>(Area.X));
        const int left = std::max(cover->Left, 0);
        const int right = std::min(cover->Left + cover->Width, Area.Width);
        const int top = std::max(penRow + cover->Top, 0);
        const int bottom = std::min(penRow + cover->Top + cover->Height, Area.Height);
        if (left >= right || top >= bottom)
            return;
        Covered = {std::min(Covered.X, left), std::min(Covered.Y, top), std::max(Covered.Width, right),
                   std::max(Covered.Height, bottom)};
        const Lanes lanes = LanesOf(paint);
        for (int y = top; y < bottom; ++y) {
            // Both from the cover's first column.
            const size_t row = static_cast<size_t>(y - penRow - cover->Top) * cover->Width;
            const float* letter = &cover->Letter[row];
            const float* shape = &cover->Outline[row];
            Lanes* letters = &Letters[static_cast<size_t>(y) * Area.Width];
            float* silhouette = &Silhouette[static_cast<size_t>(y) * Area.Width];
            // Where the outline covers nothing, neither does the letter within it, and what lies there stays.
            int from = left;
            int to = right;
            while (from < to && shape[from - cover->Left] == 0)
                ++from;
            while (to > from && shape[to - 1 - cover->Left] == 0)
                --to;
            for (int x = from; x < to; ++x) {
                letters[x] = Over(lanes * letter[x - cover->Left], letters[x]);
                silhouette[x] = std::max(silhouette[x], shape[x - cover->Left]);
            }
        }
    }

    PixelRect Area;
    std::unique_ptr<Lanes[]> Letters; ///< Their paint, by rows. Cleared in one go, which a vector of them is not.
    std::vector<float> Silhouette;
    /// The columns and rows that any glyph covers, as first and end ones in place of a size; empty before any does.
    PixelRect Covered{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
};

/// Four pixels of a text's picture side by side, as `ToPixel(letter.Over(behind).ToColor())` makes each, to the bit,
/// where behind is its outline over its shadow: its letter's paint, and the shares of its pixel that its outline and
/// its shadow cover.
void LayFour(const Lanes* letter, Lanes shape, Lanes cast, Paint outline, Paint shadow, Pixel* pixels) {
    // From four pixels of four channels to four channels of four pixels.
    const Lanes redGreenOfFirst = __builtin_shufflevector(letter[0], letter[1], 0, 4, 1, 5);
    const Lanes blueAlphaOfFirst = __builtin_shufflevector(letter[0], letter[1], 2, 6, 3, 7);
    const Lanes redGreenOfLast = __builtin_shufflevector(letter[2], letter[3], 0, 4, 1, 5);
    const Lanes blueAlphaOfLast = __builtin_shufflevector(letter[2], letter[3], 2, 6, 3, 7);
    const Lanes channels[] = {__builtin_shufflevector(redGreenOfFirst, redGreenOfLast, 0, 1, 4, 5),
                              __builtin_shufflevector(redGreenOfFirst, redGreenOfLast, 2, 3, 6, 7),
                              __builtin_shufflevector(blueAlphaOfFirst, blueAlphaOfLast, 0, 1, 4, 5),
                              __builtin_shufflevector(blueAlphaOfFirst, blueAlphaOfLast, 2, 3, 6, 7)};
    const auto channel = [&](int at) { return channels[at]; };
    const Lanes letterAlpha = channel(3);
    const Lanes outlineAlpha = outline.A * shape;
    const auto laid = [&](int at, float outlined, float shaded) {
        const Lanes behind = outlined * shape + shaded * cast * (1 - outlineAlpha);
        return channel(at) + behind * (1 - letterAlpha);
    };
    const Lanes alpha = laid(3, outline.A, shadow.A);
    using Whole [[gnu::vector_size(16)]] = std::int32_t;
    const auto byte = [](Lanes share) {
        const Lanes clamped = share < 0 ? Lanes{} : share > 1 ? Lanes{1, 1, 1, 1} : share;
        return __builtin_convertvector(clamped * 255 + 0.5f, Whole);
    };
    const Whole words = byte(laid(2, outline.B, shadow.B) / alpha) | byte(laid(1, outline.G, shadow.G) / alpha) << 8 |
                        byte(laid(0, outline.R, shadow.R) / alpha) << 16 | byte(alpha) << 24;
    // A pixel that nothing covers is clear, with no colour.
    const Whole clear = alpha > 0;
    const Whole shown = words & clear;
    std::memcpy(static_cast<void*>(pixels), &shown, sizeof(shown));
}

} // namespace

std::uint64_t SpritePicture::Key() const {
    Hash hash;
    hash.Add(Sprite.Data().Get(), Width, Height, BorderScale, Sweep, Tint, FlipsX, FlipsY, IsCutout, IsGrey);
    if (Crop)
        hash.Add(Crop->X, Crop->Y, Crop->Width, Crop->Height);
    return hash.Value();
}

Bitmap SpritePicture::Make(const PixelRect& part, const PixelView& pixels) const {
    Bitmap picture(part.Width, part.Height, ToPixel(Tint));
    if (!Sprite)
        return picture;
    const SpriteData& sprite = *Sprite.Data();
    const Axis across(sprite.Area.Width, sprite.Border.Left, sprite.Border.Right, Width, BorderScale.X, FlipsX);
    const Axis down(sprite.Area.Height, sprite.Border.Top, sprite.Border.Bottom, Height, BorderScale.Y, FlipsY);
    const std::vector<Span> columns = across.Spans(part.X, part.Width);

    const Vec2 center = Vec2{static_cast<float>(Width - 1), static_cast<float>(Height - 1)} / 2;
    const auto makeRows = [&](int first, int end) {
        Resampler scaled(pixels, columns, down.Spans(part.Y + first, end - first));
        for (int row = first; row < end; ++row) {
            for (int column = 0; column < part.Width; ++column) {
                const int x = across.Unflipped(part.X + column);
                const int y = down.Unflipped(part.Y + row);
                const Paint paint = scaled.At(column, row - first);
                Color color = IsCutout ? Color{}.WithAlpha(1 - paint.A) : paint.ToColor();
                if (Sweep != 1)
                    color.A *= SweepCoverage(Vec2{static_cast<float>(x), static_cast<float>(y)} - center, Sweep);
                if (Crop && (x < Crop->X || y < Crop->Y || x >= Crop->X + Crop->Width || y >= Crop->Y + Crop->Height))
                    color.A = 0;
                picture.At(column, row) = ToPixel((IsGrey ? Greyed(color) : color) * Tint);
            }
        }
    };
    // A background is made in bands side by side: a new screen makes dozens of pictures before its first frame.
    const int bands =
        static_cast<int>(std::clamp<size_t>(picture.Pixels.size() / PIXELS_PER_BAND, 1, std::min(MAX_BANDS, Cores())));
    std::vector<std::jthread> helpers;
    for (int band = 1; band < bands; ++band)
        helpers.emplace_back(makeRows, part.Height * band / bands, part.Height * (band + 1) / bands);
    makeRows(0, part.Height / bands);
    helpers.clear();
    return picture;
}

std::uint64_t TextPicture::Key() const {
    return Hash().Add(Layout.Key, Scale, Tint, IsGrey).Value();
}

PixelRect TextPicture::Area() const {
    constexpr int MARGIN = 2; // For soft edges, and for baselines that were moved to a whole pixel.
    const Rect& ink = Layout.InkBounds;
    return {Snap(ink.Min.X * Scale) - MARGIN, Snap(-ink.Max().Y * Scale) - MARGIN,
            Snap(ink.Size.X * Scale) + 2 * MARGIN, Snap(ink.Size.Y * Scale) + 2 * MARGIN};
}

Bitmap TextPicture::Make(GlyphCovers& covers) const {
    const auto paintOf = [&](Color color) { return Paint::Of(IsGrey ? Greyed(color) : color); };
    TextLayers layers(Area());
    for (const TextLayout::Glyph& glyph : Layout.Glyphs)
        layers.Add(covers, glyph, Scale, Layout.Outline * Scale, paintOf(glyph.Color.value_or(Tint)));

    const Paint outline = Layout.Outline > 0 ? paintOf(Layout.OutlineColor) : Paint{};
    const Paint shadow = Layout.Shadow != Vec2{} ? paintOf(Layout.ShadowColor) : Paint{};
    const int shadowX = Snap(Layout.Shadow.X * Scale);
    const int shadowY = Snap(-Layout.Shadow.Y * Scale);
    const int width = layers.Area.Width;
    const int height = layers.Area.Height;
    Bitmap picture(width, height);
    // Most of a text's box is the clear space round its letters, as the picture starts: only what the glyphs cover,
    // and where that casts its shadow, is laid.
    const PixelRect& covered = layers.Covered;
    const int left = std::max(std::min(covered.X, covered.X + shadowX), 0);
    const int right = std::min(std::max(covered.Width, covered.Width + shadowX), width);
    const int top = std::max(std::min(covered.Y, covered.Y + shadowY), 0);
    const int bottom = std::min(std::max(covered.Height, covered.Height + shadowY), height);
    if (left >= right || top >= bottom)
        return picture;
    // The silhouette as the shadow casts it, and nothing where the shadow comes from beyond the picture.
    std::vector<float> cast(layers.Silhouette.size());
    const int castLeft = std::max(shadowX, 0);
    const int castRight = std::min(width + shadowX, width);
    for (int y = std::max(top, shadowY); y < std::min(bottom, height + shadowY) && castLeft < castRight; ++y)
        std::copy_n(&layers.Silhouette[static_cast<size_t>(y - shadowY) * width + (castLeft - shadowX)],
                    castRight - castLeft, &cast[static_cast<size_t>(y) * width + castLeft]);
    const Lanes outlineLanes = LanesOf(outline);
    const Lanes shadowLanes = LanesOf(shadow);
    for (int y = top; y < bottom; ++y) {
        const size_t row = static_cast<size_t>(y) * width;
        int x = left;
        for (; x + 4 <= right; x += 4) {
            Lanes shape;
            Lanes shade;
            std::memcpy(&shape, &layers.Silhouette[row + x], sizeof(shape));
            std::memcpy(&shade, &cast[row + x], sizeof(shade));
            LayFour(&layers.Letters[row + x], shape, shade, outline, shadow, &picture.Pixels[row + x]);
        }
        for (; x < right; ++x) {
            const Lanes behind = Over(outlineLanes * layers.Silhouette[row + x], shadowLanes * cast[row + x]);
            picture.Pixels[row + x] = PixelOf(Over(layers.Letters[row + x], behind));
        }
    }
    return picture;
}

void MakeOwnQuarterTurn(Bitmap& picture) {
    const int side = picture.Width;
    if (side != picture.Height)
        return;
    // Of a side of 2n + 1, the top left quarter is n + 1 across and n down; turned four times about the middle pixel,
    // it covers all of the rest.
    for (int y = 0; y < side / 2; ++y)
        for (int x = 0; x < (side + 1) / 2; ++x) {
            const Pixel pixel = picture.At(x, y);
            picture.At(side - 1 - y, x) = pixel;
            picture.At(side - 1 - x, side - 1 - y) = pixel;
            picture.At(y, side - 1 - x) = pixel;
        }
}

Bitmap WithSoftEdge(const Bitmap& picture) {
    Bitmap soft(picture.Width + 2, picture.Height + 2);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const Pixel pixel = picture.At(x, y);
            if (pixel.A == 0)
                continue;
            soft.At(x + 1, y + 1) = pixel;
            const bool isAtRim = x == 0 || y == 0 || x == picture.Width - 1 || y == picture.Height - 1;
            if (!isAtRim && picture.At(x - 1, y).A && picture.At(x + 1, y).A && picture.At(x, y - 1).A &&
                picture.At(x, y + 1).A)
                continue;
            for (int row = y; row <= y + 2; ++row)
                for (int column = x; column <= x + 2; ++column)
                    if (Pixel& neighbour = soft.At(column, row); neighbour.A == 0)
                        neighbour = {pixel.B, pixel.G, pixel.R, 0};
        }
    }
    return soft;
}

void DivideByAlpha(Bitmap& picture) {
    for (Pixel& pixel : picture.Pixels)
        if (pixel.A > 0 && pixel.A < 255)
            for (std::uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B})
                *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.A, 255));
}

Color Greyed(Color color) {
    // A little blue in the dark tones keeps it within the palette.
    const float light = 0.3f * color.R + 0.59f * color.G + 0.11f * color.B;
    return {light, light, Lerp(light, 1, 0.15f), color.A};
}

int Snap(float pixels) {
    // Just off the half, where layouts often land and rounding errors would decide.
    return static_cast<int>(std::floor(std::clamp(pixels, -1e6f, 1e6f) + 0.51f));
}

} // namespace vantrel
