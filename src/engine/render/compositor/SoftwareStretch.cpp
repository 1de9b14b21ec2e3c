#include "engine/render/compositor/SoftwareStretch.h"

#include "engine/core/Prefetch.h"
#include "engine/render/Pictures.h"
#include "engine/render/compositor/Blend.h"
#include "engine/render/compositor/Ink.h"

#include <array>
#include <limits>
#include <type_traits>

namespace vantrel {
namespace {

using namespace blend;

/// In 16.16 fixed point.
int Fixed(float value) {
    return static_cast<int>(std::lround(std::clamp(value, -30000.0f, 30000.0f) * 65536));
}

/// Of two whole numbers, the quotient rounded down, whatever their signs; `by` is above 0.
std::int64_t FloorDivided(std::int64_t value, std::int64_t by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

/// The columns, from the first and up to the last, at which a coordinate that starts at `first` and moves by `step` in
/// each column, both in 16.16, lies at least 0 and below `limit`. They are found by division, exactly; where there
/// are none, the first is the last.
std::pair<int, int> ColumnsWithin(int first, int step, int limit, int columns) {
    std::int64_t from = 0;
    std::int64_t to = columns;
    if (step > 0) {
        // From the first column at or past 0, and up to the first at or past the limit.
        from = -FloorDivided(first, step);
        to = -FloorDivided(static_cast<std::int64_t>(first) - limit, step);
    } else if (step < 0) {
        from = FloorDivided(static_cast<std::int64_t>(first) - limit, -step) + 1;
        to = FloorDivided(first, -step) + 1;
    } else if (first < 0 || first >= limit) {
        from = columns;
    }
    from = std::clamp<std::int64_t>(from, 0, columns);
    to = std::clamp<std::int64_t>(to, from, columns);
    return {static_cast<int>(from), static_cast<int>(to)};
}

#if defined(__SSE2__)
/// Four pixels of a row at once, each channel in 16 bits: the same sums as `LayRow` makes one pixel at a time, to the
/// last bit, and the same shortcuts, which change nothing. Every processor of the x86-64 kind has these instructions.
class FourAtOnce {
public:
    explicit FourAtOnce(Pixel tint) : _tint(WideTint(tint)) {}

    template <bool IS_OVER, bool IS_TINTED>
    void Lay(const Bitmap& picture, Pixel* row, int atU, int atV, int stepU, int stepV) const {
        const Pixel* pixels = picture.Pixels.data();
        const ptrdiff_t width = picture.Width;
        // Of each pixel, the two pixels of the picture on its left and right, above it and below it.
        __m128i above[4];
        __m128i below[4];
        for (int i = 0; i < 4; ++i) {
            const Pixel* at = pixels + ((atV + i * stepV) >> 16) * width + ((atU + i * stepU) >> 16);
            above[i] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
            below[i] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + width));
        }
        // Empty space and flat colour are most of a cartoon: what samples only clear pixels leaves the row as it is,
        // and what samples only one colour takes it unmixed, which is what the mixing comes to.
        const __m128i sampled[4] = {_mm_unpacklo_epi64(above[0], below[0]), _mm_unpacklo_epi64(above[1], below[1]),
                                    _mm_unpacklo_epi64(above[2], below[2]), _mm_unpacklo_epi64(above[3], below[3])};
        if constexpr (IS_OVER) {
            const __m128i any =
                _mm_or_si128(_mm_or_si128(sampled[0], sampled[1]), _mm_or_si128(sampled[2], sampled[3]));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(any, _mm_set1_epi32(static_cast<int>(0xFF000000))),
                                                  _mm_setzero_si128())) == 0xFFFF)
                return;
        }
        const __m128i first = _mm_shuffle_epi32(sampled[0], 0);
        const __m128i same =
            _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi32(sampled[0], first), _mm_cmpeq_epi32(sampled[1], first)),
                          _mm_and_si128(_mm_cmpeq_epi32(sampled[2], first), _mm_cmpeq_epi32(sampled[3], first)));
        const bool isFlat = _mm_movemask_epi8(same) == 0xFFFF;
        const Halves across = Shares(atU, stepU);
        const Halves down = Shares(atV, stepV);
        __m128i out[2];
        for (int half = 0; half < 2; ++half) {
            __m128i sample;
            if (isFlat) {
                sample = Wide(first);
            } else {
                const int i = 2 * half;
                const __m128i acrossHalf = half == 0 ? across.Low : across.High;
                const __m128i above0 = Wide(above[i]);
                const __m128i above1 = Wide(above[i + 1]);
                const __m128i below0 = Wide(below[i]);
                const __m128i below1 = Wide(below[i + 1]);
                sample =
                    Between(Between(_mm_unpacklo_epi64(above0, above1), _mm_unpackhi_epi64(above0, above1), acrossHalf),
                            Between(_mm_unpacklo_epi64(below0, below1), _mm_unpackhi_epi64(below0, below1), acrossHalf),
                            half == 0 ? down.Low : down.High);
            }
            if constexpr (IS_TINTED)
                sample = Tinted(sample, _tint);
            if constexpr (IS_OVER)
                sample = Over(Wide(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + 2 * half))), sample);
            out[half] = sample;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm_packus_epi16(out[0], out[1]));
    }

private:
    /// Of four pixels, the first two and the others.
    struct Halves {
        __m128i Low;
        __m128i High;
    };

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

/// Eight pixels of a row at once, laid over what is there, of a picture whose ink is all of one colour: every sample
/// with any alpha has that colour, so that only the picture's alphas need be read and mixed, eight in a register. The
/// same sums as `LayRow` makes, to the last bit.
class EightOfOneColour {
public:
    /// A tint that is white changes nothing, as it changes nothing in `LayRow`.
    EightOfOneColour(Pixel colour, Pixel tint)
        : _colour(Wide(_mm_set1_epi32(static_cast<int>(Tinted(Word(colour), tint) | 0xFF000000)))),
          _alphaTint(_mm_set1_epi16(static_cast<std::int16_t>(tint.A + 1))) {}

    /// Of a picture less than 32768 pixels on a side, the alphas of its columns in pairs, as its ink gives them.
    void Lay(const std::uint16_t* pairs, int width, Pixel* row, int atU, int atV, int stepU, int stepV) const {
        const __m128i stepsU = _mm_set_epi32(3 * stepU, 2 * stepU, stepU, 0);
        const __m128i stepsV = _mm_set_epi32(3 * stepV, 2 * stepV, stepV, 0);
        const __m128i u[2] = {_mm_add_epi32(_mm_set1_epi32(atU), stepsU),
                              _mm_add_epi32(_mm_set1_epi32(atU + 4 * stepU), stepsU)};
        const __m128i v[2] = {_mm_add_epi32(_mm_set1_epi32(atV), stepsV),
                              _mm_add_epi32(_mm_set1_epi32(atV + 4 * stepV), stepsV)};

        // Where each pixel samples the picture, as its row times the width plus its column, from 16-bit halves.
        const __m128i columns = _mm_packs_epi32(_mm_srai_epi32(u[0], 16), _mm_srai_epi32(u[1], 16));
        const __m128i rows = _mm_packs_epi32(_mm_srai_epi32(v[0], 16), _mm_srai_epi32(v[1], 16));
        const __m128i times = _mm_set1_epi32(1 | width << 16);
        alignas(16) std::int32_t at[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_madd_epi16(_mm_unpacklo_epi16(columns, rows), times));
        _mm_store_si128(reinterpret_cast<__m128i*>(at + 4), _mm_madd_epi16(_mm_unpackhi_epi16(columns, rows), times));

        // Of each pixel, the alphas above it and below it, in the low and the high byte, on its left and on its right:
        // the low and the high halves of the corners of four pixels, as four halves and four more.
        const auto halves = [](__m128i four) {
            constexpr int EVEN_THEN_ODD = 0xD8;
            return _mm_shuffle_epi32(_mm_shufflehi_epi16(_mm_shufflelo_epi16(four, EVEN_THEN_ODD), EVEN_THEN_ODD),
                                     EVEN_THEN_ODD);
        };
        const auto word = [&](int i) { return static_cast<int>(Ink::Corners(pairs + at[i])); };
        const __m128i first = halves(_mm_set_epi32(word(3), word(2), word(1), word(0)));
        const __m128i second = halves(_mm_set_epi32(word(7), word(6), word(5), word(4)));
        const __m128i left = _mm_unpacklo_epi64(first, second);
        const __m128i right = _mm_unpackhi_epi64(first, second);
        // What samples only clear pixels leaves the row as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_or_si128(left, right), _mm_setzero_si128())) == 0xFFFF)
            return;

        const __m128i low = _mm_set1_epi16(0xFF);
        const __m128i across = Shares(u);
        const __m128i alpha =
            Tinted(Between(Between(_mm_and_si128(left, low), _mm_and_si128(right, low), across),
                           Between(_mm_srli_epi16(left, 8), _mm_srli_epi16(right, 8), across), Shares(v)),
                   _alphaTint);

        // Each pixel goes as far towards the colour as the sample's alpha, its own alpha as far towards opaque.
        const __m128i share = _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7));
        const __m128i twice[2] = {_mm_unpacklo_epi16(share, share), _mm_unpackhi_epi16(share, share)};
        for (int half = 0; half < 2; ++half) {
            Pixel* four = row + 4 * half;
            const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(four));
            const __m128i first = Between(Wide(under), _colour, _mm_unpacklo_epi32(twice[half], twice[half]));
            const __m128i second = Between(_mm_unpackhi_epi8(under, _mm_setzero_si128()), _colour,
                                           _mm_unpackhi_epi32(twice[half], twice[half]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(four), _mm_packus_epi16(first, second));
        }
    }

private:
    /// Of eight points in 16.16, the fraction of a pixel in 256ths, in 16 bits.
    static __m128i Shares(const __m128i (&at)[2]) {
        const __m128i fraction = _mm_set1_epi32(0xFF);
        return _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(at[0], 8), fraction),
                               _mm_and_si128(_mm_srli_epi32(at[1], 8), fraction));
    }

    __m128i _colour;    ///< Tinted and opaque, in 16-bit channels, twice.
    __m128i _alphaTint; ///< The tint's alpha plus 1, as `LayRow` multiplies by it.
};
#endif

#if defined(__x86_64__)
/// Of four pixels, the pixels of the picture on their left and on their right, in 16-bit channels, from the pairs of
/// pixels that each samples.
struct Sides {
    [[gnu::target("avx2")]] explicit Sides(const __m128i* pairs) {
        const __m128i first = _mm_unpacklo_epi32(pairs[0], pairs[1]);
        const __m128i second = _mm_unpacklo_epi32(pairs[2], pairs[3]);
        Left = _mm256_cvtepu8_epi16(_mm_unpacklo_epi64(first, second));
        Right = _mm256_cvtepu8_epi16(_mm_unpackhi_epi64(first, second));
    }

    __m256i Left;
    __m256i Right;
};

/// Of eight shares in 32 bits, those of the first four pixels or of the others, each four times in 16 bits.
[[gnu::target("avx2")]] inline __m256i FourTimesEach(__m256i shares, int quad, __m256i fourTimes) {
    const __m128i four = quad == 0 ? _mm256_castsi256_si128(shares) : _mm256_extracti128_si256(shares, 1);
    return _mm256_shuffle_epi8(_mm256_cvtepu32_epi64(four), fourTimes);
}

/// Eight pixels of a row at once, with the same sums as `FourAtOnce`'s in registers twice as wide, which hold four
/// pixels each.
template <bool IS_OVER, bool IS_TINTED>
class EightTurned {
public:
    [[gnu::target("avx2")]] EightTurned(const Bitmap& picture, int stepU, int stepV, Pixel tint)
        : _pixels(picture.Pixels.data()), _width(picture.Width), _wideTint(_mm256_broadcastsi128_si256(WideTint(tint))),
          _stepsU(_mm256_setr_epi32(0, stepU, 2 * stepU, 3 * stepU, 4 * stepU, 5 * stepU, 6 * stepU, 7 * stepU)),
          _stepsV(_mm256_setr_epi32(0, stepV, 2 * stepV, 3 * stepV, 4 * stepV, 5 * stepV, 6 * stepV, 7 * stepV)) {}

    /// The eight pixels from `row` on, from what lies there, into `laid`; false where they would stay as they are.
    [[gnu::target("avx2")]] bool Lay(const Pixel* row, int atU, int atV, __m256i& laid) const {
        const __m256i fraction = _mm256_set1_epi32(0xFF);
        // A pixel's share in each of its four channels, from the shares of two pixels to each half in 64 bits.
        const __m256i fourTimes = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 8, 9, 8, 9, 8, 9, 8, 9, 0, 1, 0, 1, 0, 1, 0,
                                                   1, 8, 9, 8, 9, 8, 9, 8, 9);
        const __m256i u = _mm256_add_epi32(_mm256_set1_epi32(atU), _stepsU);
        const __m256i v = _mm256_add_epi32(_mm256_set1_epi32(atV), _stepsV);
        alignas(32) std::int32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                           _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(v, 16), _mm256_set1_epi32(_width)),
                                            _mm256_srai_epi32(u, 16)));
        // Of each pixel, the two pixels of the picture on its left and right, above it and below it.
        __m128i above[8];
        __m128i below[8];
        for (int i = 0; i < 8; ++i) {
            const Pixel* sampled = _pixels + at[i];
            above[i] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(sampled));
            below[i] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(sampled + _width));
        }
        if constexpr (IS_OVER) {
            // What samples only clear pixels leaves the row as it is.
            __m128i any = _mm_setzero_si128();
            for (int i = 0; i < 8; ++i)
                any = _mm_or_si128(any, _mm_or_si128(above[i], below[i]));
            if (_mm_testz_si128(any, _mm_set1_epi32(static_cast<int>(0xFF000000))))
                return false;
        }
        const __m256i sharesAcross = _mm256_and_si256(_mm256_srli_epi32(u, 8), fraction);
        const __m256i sharesDown = _mm256_and_si256(_mm256_srli_epi32(v, 8), fraction);
        __m256i quads[2];
        for (int quad = 0; quad < 2; ++quad) {
            const int i = 4 * quad;
            const __m256i across = FourTimesEach(sharesAcross, quad, fourTimes);
            const Sides aboveSides(above + i);
            const Sides belowSides(below + i);
            __m256i sample =
                Between(Between(aboveSides.Left, aboveSides.Right, across),
                        Between(belowSides.Left, belowSides.Right, across), FourTimesEach(sharesDown, quad, fourTimes));
            if constexpr (IS_TINTED)
                sample = Tinted(sample, _wideTint);
            if constexpr (IS_OVER)
                sample = Over(_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i))), sample);
            quads[quad] = sample;
        }
        // Packing works within each half of a register, so the middle quarters change places after.
        laid = _mm256_permute4x64_epi64(_mm256_packus_epi16(quads[0], quads[1]), 0xD8);
        return true;
    }

private:
    const Pixel* _pixels;
    int _width;
    __m256i _wideTint;
    __m256i _stepsU; ///< Of each of the eight pixels from the first, in 16.16.
    __m256i _stepsV;
};

/// Lays a row of eight pixels or more, eight at a time. Where it is not a whole number of eights, its last eight
/// overlap the eight before them: they are laid from what lies there before any eight is laid, and kept until all are,
/// so that each pixel comes out as it would on its own, and none is left over to be laid four or one at a time.
template <bool IS_OVER, bool IS_TINTED>
[[gnu::target("avx2")]] void LayEightsTurned(const Bitmap& picture, Pixel* row, int count, int atU, int atV, int stepU,
                                             int stepV, Pixel tint) {
    const EightTurned<IS_OVER, IS_TINTED> eight(picture, stepU, stepV, tint);
    const int lastAt = count - 8;
    __m256i last;
    const bool hasLast = count % 8 != 0 && eight.Lay(row + lastAt, atU + lastAt * stepU, atV + lastAt * stepV, last);
    for (int x = 0; x + 8 <= count; x += 8, atU += 8 * stepU, atV += 8 * stepV) {
        __m256i laid;
        if (eight.Lay(row + x, atU, atV, laid))
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), laid);
    }
    if (hasLast)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + lastAt), last);
}
#endif

/// Samples a row of pixels from a picture, from a point that moves by a step in 16.16 with each, and lays them, eight
/// at a time where it `isWide`. The choices are made once for the row, so that the loop keeps to registers.
template <bool IS_OVER, bool IS_TINTED>
void LayRow(const Bitmap& picture, Pixel* row, int from, int to, int atU, int atV, int stepU, int stepV, Pixel tint,
            bool isWide) {
    const Pixel* pixels = picture.Pixels.data();
    const ptrdiff_t width = picture.Width;
    int x = from;
#if defined(__x86_64__)
    if (to - from >= 8 && isWide)
        return LayEightsTurned<IS_OVER, IS_TINTED>(picture, row + from, to - from, atU, atV, stepU, stepV, tint);
#endif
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
        if constexpr (IS_TINTED)
            sample = Tinted(sample, tint);
        row[x] = std::bit_cast<Pixel>(IS_OVER ? Over(Word(row[x]), sample) : sample);
    }
}

#if defined(__x86_64__)
/// Of sixteen fractions of a pixel in 16.16, the 256ths, in 16 bits and in order.
[[gnu::target("avx2")]] inline __m256i WideShares(const __m256i (&at)[2]) {
    const __m256i fraction = _mm256_set1_epi32(0xFF);
    // Packing works within each half of a register, so the middle quarters change places after.
    return _mm256_permute4x64_epi64(_mm256_packus_epi32(_mm256_and_si256(_mm256_srli_epi32(at[0], 8), fraction),
                                                        _mm256_and_si256(_mm256_srli_epi32(at[1], 8), fraction)),
                                    0xD8);
}
#endif

/// Lays rows over what is there, as `LayRow` does, of a picture whose ink is all of one colour, from its alphas: once
/// a sample's alpha is mixed and tinted, each pixel goes as far towards the colour, and its alpha as far towards
/// opaque.
class OneColourRows {
public:
    /// Of a picture of that colour and width, with the alphas of its columns in pairs, as its ink gives them; sixteen
    /// pixels at a time where it `isWide`.
    OneColourRows(const std::vector<std::uint16_t>& pairs, Pixel colour, int width, Pixel tint, bool isWide)
        : _pairs(pairs.data()), _width(width), _colour(Tinted(Word(colour), tint) | 0xFF000000), _alphaTint(tint.A + 1),
          _isWide(isWide)
#if defined(__SSE2__)
          ,
          _eight(colour, tint)
#endif
    {
    }

    /// Lays the pixels of a row from `from` up to `to`, or, into bytes, gives the tinted alphas that it lays them by.
    template <class Element>
    void Lay(Element* row, int from, int to, int atU, int atV, int stepU, int stepV) const {
        constexpr bool IS_LAID = std::is_same_v<Element, Pixel>;
        int x = from;
#if defined(__x86_64__)
        if (const int groups = (to - x) / 16; groups > 0 && _isWide) {
            SixteensAtOnce(row + x, groups, atU, atV, stepU, stepV);
            x += 16 * groups;
            atU += 16 * groups * stepU;
            atV += 16 * groups * stepV;
        }
#endif
#if defined(__SSE2__)
        if constexpr (IS_LAID)
            for (; x + 8 <= to; x += 8, atU += 8 * stepU, atV += 8 * stepV)
                _eight.Lay(_pairs, _width, row + x, atU, atV, stepU, stepV);
#endif
        for (; x < to; ++x, atU += stepU, atV += stepV) {
            const std::uint32_t alpha = Alpha(atU, atV);
            if constexpr (IS_LAID)
                row[x] = std::bit_cast<Pixel>(Between(Word(row[x]), _colour, alpha + (alpha >> 7)));
            else
                row[x] = static_cast<std::uint8_t>(alpha);
        }
    }

private:
    /// Of a point in 16.16 that lies within the picture, less a pixel on the right and below.
    std::uint32_t Alpha(int atU, int atV) const {
        const std::uint32_t corners = Ink::Corners(_pairs + static_cast<ptrdiff_t>(atV >> 16) * _width + (atU >> 16));
        const std::uint32_t across = (atU >> 8) & 0xFF;
        const auto between = [](std::uint32_t from, std::uint32_t to, std::uint32_t share) {
            return (from * (256 - share) + to * share) >> 8;
        };
        const auto corner = [&](int i) { return corners >> (8 * i) & 0xFF; };
        return (between(between(corner(0), corner(2), across), between(corner(1), corner(3), across),
                        (atV >> 8) & 0xFF) *
                _alphaTint) >>
               8;
    }

#if defined(__x86_64__)
    /// Groups of sixteen pixels, with the same sums as `EightOfOneColour`'s in registers twice as wide.
    template <class Element>
    [[gnu::target("avx2")]] void SixteensAtOnce(Element* row, int groups, int atU, int atV, int stepU, int stepV) const;
    /// The tinted alphas of sixteen pixels, in 16 bits; all 0 where they sample only clear pixels.
    [[gnu::target("avx2")]] __m256i SixteenAlphas(int atU, int atV, __m256i stepsU, __m256i stepsV, int stepU,
                                                  int stepV) const;
#endif

    const std::uint16_t* _pairs;
    int _width;
    std::uint32_t _colour;    ///< Tinted and opaque.
    std::uint32_t _alphaTint; ///< The tint's alpha plus 1, as `LayRow` multiplies by it.
    bool _isWide;
#if defined(__SSE2__)
    EightOfOneColour _eight;
#endif
};

#if defined(__x86_64__)
__m256i OneColourRows::SixteenAlphas(int atU, int atV, __m256i stepsU, __m256i stepsV, int stepU, int stepV) const {
    const __m256i u[2] = {_mm256_add_epi32(_mm256_set1_epi32(atU), stepsU),
                          _mm256_add_epi32(_mm256_set1_epi32(atU + 8 * stepU), stepsU)};
    const __m256i v[2] = {_mm256_add_epi32(_mm256_set1_epi32(atV), stepsV),
                          _mm256_add_epi32(_mm256_set1_epi32(atV + 8 * stepV), stepsV)};
    // Where each pixel samples the picture, as its row times the width plus its column.
    const __m256i width = _mm256_set1_epi32(_width);
    alignas(32) std::int32_t at[16];
    for (int half = 0; half < 2; ++half)
        _mm256_store_si256(reinterpret_cast<__m256i*>(at + 8 * half),
                           _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(v[half], 16), width),
                                            _mm256_srai_epi32(u[half], 16)));
    // Of each pixel, the alphas above it and below it, in the low and the high byte, on its left and on its right:
    // the low and the high halves of its corners. Packing works within each half of a register, so the middle
    // quarters change places after.
    __m256i halves[2];
    for (int half = 0; half < 2; ++half) {
        const std::int32_t* from = at + 8 * half;
        const auto word = [&](int i) { return static_cast<int>(Ink::Corners(_pairs + from[i])); };
        halves[half] = _mm256_setr_epi32(word(0), word(1), word(2), word(3), word(4), word(5), word(6), word(7));
    }
    const auto& [first, second] = halves;
    const __m256i lowHalf = _mm256_set1_epi32(0xFFFF);
    const __m256i left = _mm256_permute4x64_epi64(
        _mm256_packus_epi32(_mm256_and_si256(first, lowHalf), _mm256_and_si256(second, lowHalf)), 0xD8);
    const __m256i right = _mm256_permute4x64_epi64(
        _mm256_packus_epi32(_mm256_srli_epi32(first, 16), _mm256_srli_epi32(second, 16)), 0xD8);
    const __m256i any = _mm256_or_si256(left, right);
    if (_mm256_testz_si256(any, any))
        return _mm256_setzero_si256();
    const __m256i lowByte = _mm256_set1_epi16(0xFF);
    const __m256i across = WideShares(u);
    const __m256i alpha =
        Between(Between(_mm256_and_si256(left, lowByte), _mm256_and_si256(right, lowByte), across),
                Between(_mm256_srli_epi16(left, 8), _mm256_srli_epi16(right, 8), across), WideShares(v));
    return _mm256_srli_epi16(_mm256_mullo_epi16(alpha, _mm256_set1_epi16(static_cast<std::int16_t>(_alphaTint))), 8);
}

template <class Element>
void OneColourRows::SixteensAtOnce(Element* row, int groups, int atU, int atV, int stepU, int stepV) const {
    const __m256i colour = WideColour(_colour);
    const __m256i stepsU =
        _mm256_setr_epi32(0, stepU, 2 * stepU, 3 * stepU, 4 * stepU, 5 * stepU, 6 * stepU, 7 * stepU);
    const __m256i stepsV =
        _mm256_setr_epi32(0, stepV, 2 * stepV, 3 * stepV, 4 * stepV, 5 * stepV, 6 * stepV, 7 * stepV);
    for (int group = 0; group < groups; ++group, row += 16, atU += 16 * stepU, atV += 16 * stepV) {
        const __m256i alpha = SixteenAlphas(atU, atV, stepsU, stepsV, stepU, stepV);
        if constexpr (std::is_same_v<Element, Pixel>) {
            // What samples only clear pixels leaves the row as it is, as a share of nothing would.
            if (!_mm256_testz_si256(alpha, alpha))
                LaySixteenTowards(row, colour, alpha);
        } else {
            const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(alpha, alpha), 0xD8);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm256_castsi256_si128(bytes));
        }
    }
}
#endif

/// The picture's pixels that a rectangle of the output samples, mapped back by `back`, with a pixel to spare on each
/// side for the rounding of the steps along a row.
PixelRect Sampled(const Transform& back, const PixelRect& output) {
    Vec2 least{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 most = -least;
    for (const int x : {output.X, output.X + output.Width - 1})
        for (const int y : {output.Y, output.Y + output.Height - 1}) {
            const Vec2 at = back.Point({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            least = {std::min(least.X, at.X), std::min(least.Y, at.Y)};
            most = {std::max(most.X, at.X), std::max(most.Y, at.Y)};
        }
    // Less half a pixel, as each point is sampled from the four pixels around it.
    const int left = static_cast<int>(std::floor(least.X - 0.5f)) - 1;
    const int top = static_cast<int>(std::floor(least.Y - 0.5f)) - 1;
    const int right = static_cast<int>(std::floor(most.X - 0.5f)) + 3;
    const int bottom = static_cast<int>(std::floor(most.Y - 0.5f)) + 3;
    return {left, top, right - left, bottom - top};
}

/// Of a picture laid by a transform, where the output's rows sample it, in 16.16 from their pixel at column 0.
struct Steps {
    explicit Steps(const Transform& toArea) : Back(toArea.Inverse()), U(Fixed(Back.AxisX.X)), V(Fixed(Back.AxisX.Y)) {}

    Transform Back;
    int U;
    int V;
};

/// Walks the pixels of `part` of an area of `Element`s that the picture reaches, in tiles of a few rows and columns,
/// whose pixels lie close together in the picture however it is turned, so that what each row reads of it is still at
/// hand for the next: `layRow(row, from, to, atU, atV)` lays the columns from `from` up to `to` of a row, whose first
/// samples at `atU`, `atV`. With the picture's ink, a block that samples only clear cells of it is passed over, and
/// `fills` the pixels where it does not reach are set to nothing.
template <class Element, class LayRow>
void WalkTiles(const Bitmap& picture, const Steps& steps, Element* first, PixelArea area, const PixelRect& part,
               const Ink* skipsClear, bool fills, const LayRow& layRow) {
    constexpr int TILE_ROWS = 16;
    constexpr int TILE_COLUMNS = 64;
    constexpr int BLOCK_COLUMNS = 16;
    struct Span {
        Element* Row;
        int From;
        int To;
        int U; ///< Where the row's first pixel of the area samples, in 16.16.
        int V;
    };
    const int left = std::max(part.X, 0);
    const int right = std::min(part.X + part.Width, area.Width);
    const int bottom = std::min(part.Y + part.Height, area.Height);
    std::array<Span, TILE_ROWS> spans;
    for (int top = std::max(part.Y, 0); top < bottom; top += TILE_ROWS) {
        const int rows = std::min(TILE_ROWS, bottom - top);
        int tileFrom = right;
        int tileTo = left;
        for (int i = 0; i < rows; ++i) {
            const int y = top + i;
            Element* row = first + static_cast<ptrdiff_t>(y - part.Y) * area.Stride - part.X;
            // Less half a pixel, so that whole numbers fall on the centres of the picture's pixels.
            const Vec2 start = steps.Back.Point({0.5f, static_cast<float>(y) + 0.5f}) - Vec2{0.5f, 0.5f};
            const int u = Fixed(start.X);
            const int v = Fixed(start.Y);
            // Each pixel is sampled from the four around it, which must all lie within the picture.
            const auto [fromU, toU] = ColumnsWithin(u, steps.U, (picture.Width - 1) << 16, area.Width);
            const auto [fromV, toV] = ColumnsWithin(v, steps.V, (picture.Height - 1) << 16, area.Width);
            const int from = std::clamp(std::max(fromU, fromV), left, right);
            const int to = std::clamp(std::min(toU, toV), from, right);
            if (fills) {
                std::fill(row + left, row + from, Element{});
                std::fill(row + to, row + right, Element{});
            }
            spans[static_cast<size_t>(i)] = {row, from, to, u, v};
            if (from < to) {
                tileFrom = std::min(tileFrom, from);
                tileTo = std::max(tileTo, to);
            }
        }
        const auto layColumns = [&](int from, int to) {
            for (int i = 0; i < rows; ++i) {
                const Span& span = spans[static_cast<size_t>(i)];
                const int start = std::max(span.From, from);
                const int end = std::min(span.To, to);
                if (start < end)
                    layRow(span.Row, start, end, span.U + steps.U * start, span.V + steps.V * start);
            }
        };
        for (int column = tileFrom; column < tileTo; column += TILE_COLUMNS) {
            const int columnEnd = std::min(column + TILE_COLUMNS, tileTo);
            int runFrom = column;
            for (int x = column; x < columnEnd && skipsClear; x += BLOCK_COLUMNS) {
                const int blockEnd = std::min(x + BLOCK_COLUMNS, columnEnd);
                if (!skipsClear->IsClearWithin(Sampled(steps.Back, {x, top, blockEnd - x, rows})))
                    continue;
                layColumns(runFrom, x);
                runFrom = blockEnd;
            }
            layColumns(runFrom, columnEnd);
        }
    }
}

constexpr int MOST_FOR_ONE_COLOUR = 32767; // Pixels on a side, as it works out where a pixel lies in 16 bits.

} // namespace

void DrawTransformed(const Bitmap& picture, const Transform& toArea, Color tint, Pixel* first, PixelArea area,
                     const PixelRect& part, Registers registers, bool isOver, const Ink* ink) {
    const Steps steps(toArea);
    const PixelRect written = Intersection(part, {0, 0, area.Width, area.Height});
    if (written.IsEmpty())
        return;
    // What it samples, asked for at once rather than row by row.
    if (const PixelRect sampled = Intersection(Sampled(steps.Back, written), {0, 0, picture.Width, picture.Height});
        !sampled.IsEmpty())
        PrefetchRows(&picture.At(sampled.X, sampled.Y), static_cast<size_t>(sampled.Width) * sizeof(Pixel),
                     sampled.Height, picture.Width * static_cast<ptrdiff_t>(sizeof(Pixel)));
    const Pixel tintPixel = ToPixel(tint);
    const bool isTinted = tintPixel != Pixel{255, 255, 255, 255};
    const bool isWide = LaysWide(registers);
    const std::optional<Pixel> colour = isOver && ink ? ink->Colour() : std::nullopt;
    // Laid over what is there, a block that samples only clear cells of the picture is left as it is.
    const Ink* skipsClear = isOver ? ink : nullptr;
    if (ink && colour && picture.Width <= MOST_FOR_ONE_COLOUR && picture.Height <= MOST_FOR_ONE_COLOUR) {
        const OneColourRows oneColour(ink->ColumnPairs(), *colour, picture.Width, tintPixel, isWide);
        return WalkTiles(picture, steps, first, area, part, skipsClear, false,
                         [&](Pixel* row, int from, int to, int atU, int atV) {
                             oneColour.Lay(row, from, to, atU, atV, steps.U, steps.V);
                         });
    }
    constexpr decltype(&LayRow<false, false>) KINDS[2][2] = {{LayRow<false, false>, LayRow<false, true>},
                                                             {LayRow<true, false>, LayRow<true, true>}};
    const auto lay = KINDS[isOver][isTinted];
    WalkTiles(picture, steps, first, area, part, skipsClear, !isOver,
              [&](Pixel* row, int from, int to, int atU, int atV) {
                  lay(picture, row, from, to, atU, atV, steps.U, steps.V, tintPixel, isWide);
              });
}

void SampleAlphas(const Bitmap& picture, const Ink& ink, const Transform& toArea, Color tint, std::uint8_t* first,
                  PixelArea area, const PixelRect& part, Registers registers) {
    const std::optional<Pixel> colour = ink.Colour();
    if (!colour || picture.Width > MOST_FOR_ONE_COLOUR || picture.Height > MOST_FOR_ONE_COLOUR)
        return;
    const Steps steps(toArea);
    const OneColourRows oneColour(ink.ColumnPairs(), *colour, picture.Width, ToPixel(tint), LaysWide(registers));
    WalkTiles(picture, steps, first, area, part, &ink, false,
              [&](std::uint8_t* row, int from, int to, int atU, int atV) {
                  oneColour.Lay(row, from, to, atU, atV, steps.U, steps.V);
              });
}

} // namespace vantrel
