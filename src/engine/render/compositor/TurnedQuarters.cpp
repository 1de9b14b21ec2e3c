#include "engine/render/compositor/TurnedQuarters.h"

#include "engine/render/Pictures.h"
#include "engine/render/compositor/Blend.h"
#include "engine/render/compositor/Ink.h"

#include <cmath>
#include <numbers>

namespace vantrel {
namespace {

using namespace blend;

/// Pixels on a side of the largest quarter: two of them, row by row and column by column, take 8 MB.
constexpr int MOST_HALF = 2048;
constexpr int GROUP = 16;

/// Whether a transform turns and scales alike across and down, mirrored or not.
bool IsEvenlyTurned(const Transform& toPixels) {
    const Vec2 x = toPixels.AxisX;
    const Vec2 y = toPixels.AxisY;
    const float scale = std::abs(x.X) + std::abs(x.Y);
    const float tolerance = 1e-4f * scale;
    const bool turns = std::abs(x.X - y.Y) + std::abs(x.Y + y.X) <= tolerance;
    const bool mirrors = std::abs(x.X + y.Y) + std::abs(x.Y - y.X) <= tolerance;
    return scale > 0 && (turns || mirrors);
}

Vec2 Middle(const Bitmap& picture, const Transform& toPixels) {
    return toPixels.Point({static_cast<float>(picture.Width) / 2, static_cast<float>(picture.Height) / 2});
}

/// Of the quarter, in whole groups: every pixel that samples the picture lies within it of the middle across and down.
int Half(const Bitmap& picture, const Transform& toPixels) {
    const float scale = std::hypot(toPixels.AxisX.X, toPixels.AxisX.Y);
    const float reach = static_cast<float>(picture.Width) / 2 * std::numbers::sqrt2_v<float> * scale + 2;
    return (static_cast<int>(std::ceil(std::min(reach, static_cast<float>(MOST_HALF + 1)))) + GROUP - 1) / GROUP *
           GROUP;
}

bool CanBeLaid(const Bitmap& picture, const Ink& ink, const Transform& toPixels) {
    return ink.Colour() && ink.IsOwnQuarterTurn() && IsEvenlyTurned(toPixels) && Half(picture, toPixels) <= MOST_HALF;
}

/// Of a square of bytes of that side, in whole groups, each row as a column of `to`.
void Transpose(const std::uint8_t* from, std::uint8_t* to, int side) {
    for (int top = 0; top < side; top += GROUP)
        for (int left = 0; left < side; left += GROUP) {
#if defined(__SSE2__)
            __m128i rows[GROUP];
            for (int i = 0; i < GROUP; ++i)
                rows[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + (top + i) * side + left));
            // Four rounds of weaving each row with the one eight below it make the rows the columns.
            for (int round = 0; round < 4; ++round) {
                __m128i woven[GROUP];
                for (int i = 0; i < GROUP / 2; ++i) {
                    woven[2 * i] = _mm_unpacklo_epi8(rows[i], rows[i + GROUP / 2]);
                    woven[2 * i + 1] = _mm_unpackhi_epi8(rows[i], rows[i + GROUP / 2]);
                }
                std::copy(std::begin(woven), std::end(woven), std::begin(rows));
            }
            for (int i = 0; i < GROUP; ++i)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + (left + i) * side + top), rows[i]);
#else
            for (int y = top; y < top + GROUP; ++y)
                for (int x = left; x < left + GROUP; ++x)
                    to[x * side + y] = from[y * side + x];
#endif
        }
}

#if defined(__x86_64__)
/// Groups of sixteen pixels, as `TurnedQuarters::LayRow` lays them one at a time.
[[gnu::target("avx2")]] void LaySixteens(Pixel* row, int groups, const std::uint8_t* alphas, int at, bool isBackwards,
                                         std::uint32_t colour) {
    const __m256i wide = WideColour(colour);
    const __m128i reversed = _mm_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    for (int group = 0; group < groups; ++group, row += GROUP) {
        __m128i sixteen;
        if (isBackwards) {
            sixteen = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(alphas + at - (GROUP - 1))),
                                       reversed);
            at -= GROUP;
        } else {
            sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(alphas + at));
            at += GROUP;
        }
        // Where the picture has no ink, the row stays as it is, as a share of nothing would leave it.
        if (!_mm_testz_si128(sixteen, sixteen))
            LaySixteenTowards(row, wide, _mm256_cvtepu8_epi16(sixteen));
    }
}
#endif

} // namespace

Transform TurnedQuarters::Snapped(const Bitmap& picture, const Ink& ink, const Transform& toPixels) {
    if (!CanBeLaid(picture, ink, toPixels))
        return toPixels;
    const Vec2 middle = Middle(picture, toPixels);
    Transform snapped = toPixels;
    snapped.Origin = snapped.Origin + Vec2{std::round(middle.X), std::round(middle.Y)} - middle;
    return snapped;
}

bool TurnedQuarters::Fits(const Bitmap& picture, const Ink& ink, const Transform& toPixels) {
    constexpr float OFF_A_CORNER = 1.0f / 64;
    const Vec2 middle = Middle(picture, toPixels);
    return CanBeLaid(picture, ink, toPixels) && std::abs(middle.X - std::round(middle.X)) < OFF_A_CORNER &&
           std::abs(middle.Y - std::round(middle.Y)) < OFF_A_CORNER;
}

void TurnedQuarters::Make(const Bitmap& picture, const Ink& ink, const Transform& toPixels, Color tint,
                          Registers registers) {
    const Vec2 middle = Middle(picture, toPixels);
    _middleX = static_cast<int>(std::lround(middle.X));
    _middleY = static_cast<int>(std::lround(middle.Y));
    _half = Half(picture, toPixels);
    const auto size = static_cast<size_t>(_half) * static_cast<size_t>(_half);
    _alphas.assign(size, 0);
    const Transform toQuarter =
        Transform{.Origin = {static_cast<float>(_half - _middleX), static_cast<float>(_half - _middleY)}} * toPixels;
    SampleAlphas(picture, ink, toQuarter, tint, _alphas.data(), {_half, _half, _half}, {0, 0, _half, _half}, registers);
    _columns.resize(size);
    Transpose(_alphas.data(), _columns.data(), _half);
    _colour = Tinted(Word(ink.Colour().value_or(Pixel{})), ToPixel(tint)) | 0xFF000000;
}

void TurnedQuarters::Lay(Pixel* first, PixelArea output, const PixelRect& part, Registers registers) const {
    const bool isWide = LaysWide(registers);
    const int side = 2 * _half;
    const int boxX = _middleX - _half;
    const int boxY = _middleY - _half;
    const int left = std::max({part.X, 0, boxX});
    const int right = std::min({part.X + part.Width, output.Width, boxX + side});
    const int top = std::max({part.Y, 0, boxY});
    const int bottom = std::min({part.Y + part.Height, output.Height, boxY + side});
    for (int y = top; y < bottom; ++y) {
        Pixel* row = first + static_cast<ptrdiff_t>(y - part.Y) * output.Stride - part.X;
        // A pixel of the top right quarter is the one of the top left a quarter turn back, and so on round: the top
        // left's rows are the bottom left's columns and, read backwards, the bottom right's rows.
        const int down = y - boxY;
        const bool isTop = down < _half;
        const auto line = static_cast<ptrdiff_t>(isTop ? down : side - 1 - down) * _half;
        const std::uint8_t* onTheLeft = (isTop ? _alphas : _columns).data() + line;
        const std::uint8_t* onTheRight = (isTop ? _columns : _alphas).data() + line;
        LayRow(row, left, std::min(right, _middleX), onTheLeft, left - boxX, false, isWide);
        const int from = std::max(left, _middleX);
        LayRow(row, from, right, onTheRight, side - 1 - (from - boxX), true, isWide);
    }
}

void TurnedQuarters::LayRow(Pixel* row, int from, int to, const std::uint8_t* alphas, int at, bool isBackwards,
                            bool isWide) const {
    int x = from;
#if defined(__x86_64__)
    if (const int groups = (to - x) / GROUP; groups > 0 && isWide) {
        LaySixteens(row + x, groups, alphas, at, isBackwards, _colour);
        x += GROUP * groups;
        at += (isBackwards ? -GROUP : GROUP) * groups;
    }
#endif
    for (; x < to; ++x, at += isBackwards ? -1 : 1) {
        const std::uint32_t alpha = alphas[at];
        if (alpha != 0)
            row[x] = std::bit_cast<Pixel>(Between(Word(row[x]), _colour, alpha + (alpha >> 7)));
    }
}

} // namespace vantrel
