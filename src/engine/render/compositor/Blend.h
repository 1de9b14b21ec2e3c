#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/render/compositor/Registers.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

// The sums by which software mixes and lays pixels, one at a time and, where the processor has them, several at once
// to the same last bit: a copy and a turned picture blend alike.
namespace vantrel::blend {

inline std::uint32_t Word(Pixel pixel) {
    return std::bit_cast<std::uint32_t>(pixel);
}

/// Part of the way from one pixel to another, with the share in 256ths, two channels at a time.
inline std::uint32_t Between(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
    const std::uint32_t rest = 256 - share;
    const std::uint32_t odd = (((from & 0xFF00FF) * rest + (to & 0xFF00FF) * share) >> 8) & 0xFF00FF;
    const std::uint32_t even = ((from >> 8 & 0xFF00FF) * rest + (to >> 8 & 0xFF00FF) * share) & 0xFF00FF00;
    return odd | even;
}

/// Each channel times a tint's, as 256ths, with the tint's plus 1 so that white changes nothing.
inline std::uint32_t Tinted(std::uint32_t sample, Pixel tint) {
    const auto times = [](std::uint8_t channel, std::uint8_t by) {
        return static_cast<std::uint8_t>((channel * (by + 1)) >> 8);
    };
    const auto pixel = std::bit_cast<Pixel>(sample);
    return Word({times(pixel.B, tint.B), times(pixel.G, tint.G), times(pixel.R, tint.R), times(pixel.A, tint.A)});
}

/// A sample laid over a pixel: the colour goes part of the way to the sample's, and the alpha as far towards opaque.
inline std::uint32_t Over(std::uint32_t under, std::uint32_t sample) {
    const std::uint32_t alpha = sample >> 24;
    return Between(under, sample | 0xFF000000, alpha + (alpha >> 7));
}

#if defined(__SSE2__)
/// The two pixels in the lower half, in 16-bit channels.
inline __m128i Wide(__m128i pixels) {
    return _mm_unpacklo_epi8(pixels, _mm_setzero_si128());
}

/// Of 16-bit channels. The same as `(from * (256 - share) + to * share) >> 8`, since `from * 256` loses nothing to the
/// shift, with one multiplication rather than two: the high half of `(to - from) * 128` times `share * 2`, which both
/// fit 16 bits, rounds down as the shift does.
inline __m128i Between(__m128i from, __m128i to, __m128i share) {
    const __m128i difference = _mm_slli_epi16(_mm_sub_epi16(to, from), 7);
    return _mm_add_epi16(from, _mm_mulhi_epi16(difference, _mm_slli_epi16(share, 1)));
}

/// A tint in 16-bit channels, each plus 1, as `Tinted` multiplies by it.
inline __m128i WideTint(Pixel tint) {
    return _mm_add_epi16(Wide(_mm_set1_epi32(static_cast<int>(Word(tint)))), _mm_set1_epi16(1));
}

inline __m128i Tinted(__m128i samples, __m128i tint) {
    return _mm_srli_epi16(_mm_mullo_epi16(samples, tint), 8);
}

/// Two samples laid over two pixels, in 16-bit channels, as `Over` lays one.
inline __m128i Over(__m128i under, __m128i samples) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(samples, 0xFF), 0xFF);
    const __m128i share = _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7));
    const __m128i opaque = _mm_or_si128(samples, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    return Between(under, opaque, share);
}
#endif

#if defined(__x86_64__)
// The same sums in the registers twice as wide that most of the x86-64 kind have (AVX2), which work on each half as the
// narrower ones do: only for callers that lay in them (`LaysWide`).

[[gnu::target("avx2")]] inline __m256i Between(__m256i from, __m256i to, __m256i share) {
    const __m256i difference = _mm256_slli_epi16(_mm256_sub_epi16(to, from), 7);
    return _mm256_add_epi16(from, _mm256_mulhi_epi16(difference, _mm256_slli_epi16(share, 1)));
}

[[gnu::target("avx2")]] inline __m256i Tinted(__m256i samples, __m256i tint) {
    return _mm256_srli_epi16(_mm256_mullo_epi16(samples, tint), 8);
}

/// An opaque colour in 16-bit channels, as each of four pixels.
[[gnu::target("avx2")]] inline __m256i WideColour(std::uint32_t colour) {
    return _mm256_set1_epi64x(
        static_cast<long long>(_mm_cvtsi128_si64(Wide(_mm_cvtsi32_si128(static_cast<int>(colour))))));
}

/// Sixteen pixels laid towards an opaque colour (`WideColour`) by their alphas, in 16 bits: each goes as far towards
/// it, and its alpha as far towards opaque, as `Over` lays a sample of that colour and alpha.
[[gnu::target("avx2")]] inline void LaySixteenTowards(Pixel* row, __m256i colour, __m256i alphas) {
    // A pixel's share four times over, from the shares of four pixels to each half in 32 bits: for the two pixels of
    // each half that unpack low, and for those that unpack high.
    const __m256i fourOfLow = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0, 1,
                                               4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i fourOfHigh = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9, 8,
                                                9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    const __m256i share = _mm256_add_epi16(alphas, _mm256_srli_epi16(alphas, 7));
    for (int half = 0; half < 2; ++half) {
        Pixel* eight = row + 8 * half;
        const __m256i shares =
            _mm256_cvtepu16_epi32(half == 0 ? _mm256_castsi256_si128(share) : _mm256_extracti128_si256(share, 1));
        const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(eight));
        const __m256i low = Between(_mm256_unpacklo_epi8(under, _mm256_setzero_si256()), colour,
                                    _mm256_shuffle_epi8(shares, fourOfLow));
        const __m256i high = Between(_mm256_unpackhi_epi8(under, _mm256_setzero_si256()), colour,
                                     _mm256_shuffle_epi8(shares, fourOfHigh));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(eight), _mm256_packus_epi16(low, high));
    }
}

[[gnu::target("avx2")]] inline __m256i Over(__m256i under, __m256i samples) {
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(samples, 0xFF), 0xFF);
    const __m256i share = _mm256_add_epi16(alpha, _mm256_srli_epi16(alpha, 7));
    const __m256i opaque = _mm256_or_si256(samples, _mm256_set1_epi64x(static_cast<long long>(0x00FF000000000000)));
    return Between(under, opaque, share);
}
#endif

} // namespace vantrel::blend
