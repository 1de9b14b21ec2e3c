#include "engine/render/compositor/SoftwareStretch.h"

#include "engine/render/Pictures.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel {
namespace {

/// In 16.16 fixed point.
int Fixed(float value) {
    return static_cast<int>(std::lround(std::clamp(value, -30000.0f, 30000.0f) * 65536));
}

std::uint32_t Word(Pixel pixel) {
    return std::bit_cast<std::uint32_t>(pixel);
}

/// Part of the way from one pixel to another, with the share in 256ths, two channels at a time.
std::uint32_t Between(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
    const std::uint32_t rest = 256 - share;
    const std::uint32_t odd = (((from & 0xFF00FF) * rest + (to & 0xFF00FF) * share) >> 8) & 0xFF00FF;
    const std::uint32_t even = ((from >> 8 & 0xFF00FF) * rest + (to >> 8 & 0xFF00FF) * share) & 0xFF00FF00;
    return odd | even;
}

/// The columns, from the first and up to the last, at which a coordinate that starts at `first` and moves by `step` in
/// each column, both in 16.16, lies at least 0 and below `limit`.
std::pair<int, int> ColumnsWithin(int first, int step, int limit, int columns) {
    const auto within = [&](int column) {
        const std::int64_t at = first + static_cast<std::int64_t>(step) * column;
        return at >= 0 && at < limit;
    };
    int from = 0;
    int to = columns;
    if (step != 0) {
        // Nearly right in floating point, and then exact.
        const double start = -static_cast<double>(first) / step;
        const double end = static_cast<double>(limit - first) / step;
        const double low = std::min(start, end);
        const double high = std::max(start, end);
        from = static_cast<int>(std::clamp(std::floor(low), 0.0, static_cast<double>(columns)));
        to = static_cast<int>(std::clamp(std::ceil(high) + 1, 0.0, static_cast<double>(columns)));
    }
    while (from < to && !within(from))
        ++from;
    while (to > from && !within(to - 1))
        --to;
    return {from, to};
}

#if defined(__SSE2__)
/// Four pixels of a row at once, each channel in 16 bits: the same sums as `LayRow` makes one pixel at a time, to the
/// last bit, without its shortcuts, which change nothing. Every processor of the x86-64 kind has these instructions.
class FourAtOnce {
public:
    explicit FourAtOnce(Pixel tint)
        : _tint(_mm_add_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(Word(tint))), _mm_setzero_si128()),
                              _mm_set1_epi16(1))) {}

    template <bool IS_OVER, bool IS_TINTED>
    void Lay(const Bitmap& picture, Pixel* row, int atU, int atV, int stepU, int stepV) const {
        const Pixel* pixels = picture.Pixels.data();
        const ptrdiff_t width = picture.Width;
        const Halves across = Shares(atU, stepU);
        const Halves down = Shares(atV, stepV);
        __m128i out[2];
        for (int half = 0; half < 2; ++half) {
            // Of each of two pixels, the two pixels of the picture on its left and right, above it and below it.
            __m128i above[2];
            __m128i below[2];
            for (int i = 0; i < 2; ++i) {
                const int u = atU + (2 * half + i) * stepU;
                const int v = atV + (2 * half + i) * stepV;
                const Pixel* at = pixels + (v >> 16) * width + (u >> 16);
                above[i] = Wide(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)));
                below[i] = Wide(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + width)));
            }
            const __m128i acrossHalf = half == 0 ? across.Low : across.High;
            __m128i sample = Between(
                Between(_mm_unpacklo_epi64(above[0], above[1]), _mm_unpackhi_epi64(above[0], above[1]), acrossHalf),
                Between(_mm_unpacklo_epi64(below[0], below[1]), _mm_unpackhi_epi64(below[0], below[1]), acrossHalf),
                half == 0 ? down.Low : down.High);
            if constexpr (IS_TINTED)
                sample = _mm_srli_epi16(_mm_mullo_epi16(sample, _tint), 8);
            if constexpr (IS_OVER) {
                // The colour goes part of the way to the sample's, and the alpha as far towards opaque.
                const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sample, 0xFF), 0xFF);
                const __m128i share = _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7));
                const __m128i opaque = _mm_or_si128(sample, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
                const __m128i under = Wide(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 2 * half)));
                sample = Between(under, opaque, share);
            }
            out[half] = sample;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm_packus_epi16(out[0], out[1]));
    }

private:
    /// Of 16-bit channels.
    static __m128i Between(__m128i from, __m128i to, __m128i share) {
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), share);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(from, rest), _mm_mullo_epi16(to, share)), 8);
    }
    /// Of four pixels, the first two and the others.
    struct Halves {
        __m128i Low;
        __m128i High;
    };

    /// The two pixels in the lower half, in 16-bit channels.
    static __m128i Wide(__m128i pixels) { return _mm_unpacklo_epi8(pixels, _mm_setzero_si128()); }
    /// Of four pixels from a point in 16.16 that moves by a step with each, the fraction of a pixel in 256ths, in the
    /// four channels of each: of the first two pixels, then of the others.
    static Halves Shares(int at, int step) {
        const __m128i positions = _mm_add_epi32(_mm_set1_epi32(at), _mm_set_epi32(3 * step, 2 * step, step, 0));
        const __m128i shares = _mm_and_si128(_mm_srli_epi32(positions, 8), _mm_set1_epi32(0xFF));
        const __m128i packed = _mm_packs_epi32(shares, shares);
        const __m128i pairs = _mm_unpacklo_epi16(packed, packed);
        return {_mm_unpacklo_epi32(pairs, pairs), _mm_unpackhi_epi32(pairs, pairs)};
    }

    __m128i _tint; ///< Each channel plus 1, as `LayRow` multiplies by it.
};
#endif

/// Samples a row of pixels from a picture, from a point that moves by a step in 16.16 with each, and lays them. The
/// choices are made once for the row, so that the loop keeps to registers.
template <bool IS_OVER, bool IS_TINTED>
void LayRow(const Bitmap& picture, Pixel* row, int from, int to, int atU, int atV, int stepU, int stepV, Pixel tint) {
    const Pixel* pixels = picture.Pixels.data();
    const ptrdiff_t width = picture.Width;
    int x = from;
#if defined(__SSE2__)
    const FourAtOnce four(tint);
    for (; x + 4 <= to; x += 4, atU += 4 * stepU, atV += 4 * stepV)
        four.Lay<IS_OVER, IS_TINTED>(picture, row + x, atU, atV, stepU, stepV);
#endif
    for (; x < to; ++x, atU += stepU, atV += stepV) {
        const Pixel* above = pixels + (atV >> 16) * width + (atU >> 16);
        const Pixel* below = above + width;
        // Flat colour and empty space are most of a cartoon, and need no mixing.
        const std::uint32_t corners[] = {Word(above[0]), Word(above[1]), Word(below[0]), Word(below[1])};
        std::uint32_t sample = corners[0];
        if (sample != corners[1] || sample != corners[2] || sample != corners[3]) {
            const std::uint32_t across = (atU >> 8) & 0xFF;
            sample = Between(Between(corners[0], corners[1], across), Between(corners[2], corners[3], across),
                             (atV >> 8) & 0xFF);
        }
        if constexpr (IS_OVER) {
            if (sample >> 24 == 0)
                continue;
        }
        if constexpr (IS_TINTED) {
            const auto times = [](std::uint8_t channel, std::uint8_t by) {
                return static_cast<std::uint8_t>((channel * (by + 1)) >> 8);
            };
            const auto pixel = std::bit_cast<Pixel>(sample);
            sample =
                Word({times(pixel.B, tint.B), times(pixel.G, tint.G), times(pixel.R, tint.R), times(pixel.A, tint.A)});
        }
        if constexpr (IS_OVER) {
            // The colour goes part of the way to the sample's, and the alpha as far towards opaque.
            const std::uint32_t alpha = sample >> 24;
            row[x] = std::bit_cast<Pixel>(Between(Word(row[x]), sample | 0xFF000000, alpha + (alpha >> 7)));
        } else {
            row[x] = std::bit_cast<Pixel>(sample);
        }
    }
}

} // namespace

void DrawTransformed(const Bitmap& picture, const Transform& toArea, Color tint, Pixel* first, PixelArea area,
                     const PixelRect& part, bool isOver) {
    const Transform back = toArea.Inverse();
    const int stepU = Fixed(back.AxisX.X);
    const int stepV = Fixed(back.AxisX.Y);
    const Pixel tintPixel = ToPixel(tint);
    const bool isTinted = tintPixel != Pixel{255, 255, 255, 255};
    constexpr decltype(&LayRow<false, false>) KINDS[2][2] = {{LayRow<false, false>, LayRow<false, true>},
                                                             {LayRow<true, false>, LayRow<true, true>}};
    const auto lay = KINDS[isOver][isTinted];
    const int left = std::max(part.X, 0);
    const int right = std::min(part.X + part.Width, area.Width);
    for (int y = std::max(part.Y, 0); y < std::min(part.Y + part.Height, area.Height); ++y) {
        Pixel* row = first + static_cast<ptrdiff_t>(y - part.Y) * area.Stride - part.X;
        // Less half a pixel, so that whole numbers fall on the centres of the picture's pixels.
        const Vec2 start = back.Point({0.5f, static_cast<float>(y) + 0.5f}) - Vec2{0.5f, 0.5f};
        const int u = Fixed(start.X);
        const int v = Fixed(start.Y);
        // Each pixel is sampled from the four around it, which must all lie within the picture.
        const auto [fromU, toU] = ColumnsWithin(u, stepU, (picture.Width - 1) << 16, area.Width);
        const auto [fromV, toV] = ColumnsWithin(v, stepV, (picture.Height - 1) << 16, area.Width);
        const int from = std::clamp(std::max(fromU, fromV), left, right);
        const int to = std::clamp(std::min(toU, toV), from, right);
        if (!isOver) {
            std::fill(row + left, row + from, Pixel{});
            std::fill(row + to, row + right, Pixel{});
        }
        lay(picture, row, from, to, u + stepU * from, v + stepV * from, stepU, stepV, tintPixel);
    }
}

} // namespace vantrel
