#include "engine/render/compositor/SoftwareCopy.h"

#include "engine/core/Prefetch.h"
#include "engine/render/Pictures.h"
#include "engine/render/compositor/Blend.h"

#include <cstring>

namespace vantrel {
namespace {

using namespace blend;

#if defined(__x86_64__)
/// Eight pixels of a row as `LayRow` lays them, from what lies there, into `laid`; false where they would stay as they
/// are.
template <bool IS_TINTED>
[[gnu::target("avx2")]] inline bool EightLaid(const Pixel* from, const Pixel* to, __m256i wideTint, __m256i& laid) {
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000));
    __m256i samples = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    // Clear space, most of a sprite's box, stays clear however it is tinted.
    if (_mm256_testz_si256(samples, alphas))
        return false;
    __m256i low = _mm256_unpacklo_epi8(samples, _mm256_setzero_si256());
    __m256i high = _mm256_unpackhi_epi8(samples, _mm256_setzero_si256());
    if constexpr (IS_TINTED) {
        low = Tinted(low, wideTint);
        high = Tinted(high, wideTint);
        samples = _mm256_packus_epi16(low, high);
    }
    const __m256i alpha = _mm256_and_si256(samples, alphas);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_setzero_si256())) == -1)
        return false;
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphas)) == -1) {
        laid = samples;
        return true;
    }
    const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
    laid = _mm256_packus_epi16(Over(_mm256_unpacklo_epi8(under, _mm256_setzero_si256()), low),
                               Over(_mm256_unpackhi_epi8(under, _mm256_setzero_si256()), high));
    return true;
}

/// As `LayRow` lays each row of a part of a picture, eight pixels at a time, in the wider registers that most
/// processors of the kind have, for rows of eight pixels or more.
template <bool IS_TINTED>
[[gnu::target("avx2")]] void LayRowsEightAtOnce(const Bitmap& picture, const PixelRect& part, Pixel* first, int stride,
                                                Pixel tint) {
    const __m256i wideTint = _mm256_broadcastsi128_si256(WideTint(tint));
    const int count = part.Width;
    for (int y = 0; y < part.Height; ++y) {
        const Pixel* from = &picture.At(part.X, part.Y + y);
        Pixel* to = first + static_cast<ptrdiff_t>(y) * stride;
        // Where a row is not a whole number of eights, its last eight overlap the eight before them. They are laid
        // from what lies there before any eight is laid, and kept until all are: each pixel comes out as it would on
        // its own, with no pixels left over to be laid one at a time.
        __m256i last;
        const bool hasLast = count % 8 != 0 && EightLaid<IS_TINTED>(from + count - 8, to + count - 8, wideTint, last);
        for (int x = 0; x + 8 <= count; x += 8) {
            __m256i laid;
            if (EightLaid<IS_TINTED>(from + x, to + x, wideTint, laid))
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), laid);
        }
        if (hasLast)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + count - 8), last);
    }
}
#endif

/// Lays a row; the choices are made once for the row, so that the loop keeps to registers.
template <bool IS_TINTED>
void LayRow(const Pixel* from, Pixel* to, int count, Pixel tint) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i wideTint = WideTint(tint);
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000));
    for (; x + 4 <= count; x += 4) {
        __m128i samples = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        __m128i low = Wide(samples);
        __m128i high = _mm_unpackhi_epi8(samples, _mm_setzero_si128());
        if constexpr (IS_TINTED) {
            low = Tinted(low, wideTint);
            high = Tinted(high, wideTint);
            samples = _mm_packus_epi16(low, high);
        }
        // Clear space leaves what is there, and opaque ink replaces it, as the sums would.
        const __m128i alpha = _mm_and_si128(samples, alphas);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF)
            continue;
        auto* at = reinterpret_cast<__m128i*>(to + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphas)) == 0xFFFF) {
            _mm_storeu_si128(at, samples);
            continue;
        }
        const __m128i under = _mm_loadu_si128(at);
        _mm_storeu_si128(
            at, _mm_packus_epi16(Over(Wide(under), low), Over(_mm_unpackhi_epi8(under, _mm_setzero_si128()), high)));
    }
#endif
    for (; x < count; ++x) {
        std::uint32_t sample = Word(from[x]);
        if constexpr (IS_TINTED)
            sample = Tinted(sample, tint);
        to[x] = std::bit_cast<Pixel>(Over(Word(to[x]), sample));
    }
}

} // namespace

void CopyPixels(const Bitmap& picture, const PixelRect& part, Color tint, Pixel* first, int stride, bool replaces,
                Registers registers) {
    if (part.IsEmpty())
        return;
    // The rows are short, so each would wait for its lines on its own.
    PrefetchRows(&picture.At(part.X, part.Y), static_cast<size_t>(part.Width) * sizeof(Pixel), part.Height,
                 static_cast<ptrdiff_t>(picture.Width) * static_cast<ptrdiff_t>(sizeof(Pixel)));
    const Pixel tintPixel = ToPixel(tint);
    const bool isTinted = tintPixel != Pixel{255, 255, 255, 255};
#if defined(__x86_64__)
    if (!replaces && part.Width >= 8 && LaysWide(registers))
        return isTinted ? LayRowsEightAtOnce<true>(picture, part, first, stride, tintPixel)
                        : LayRowsEightAtOnce<false>(picture, part, first, stride, tintPixel);
#endif
    for (int y = 0; y < part.Height; ++y) {
        const Pixel* from = &picture.At(part.X, part.Y + y);
        Pixel* to = first + static_cast<ptrdiff_t>(y) * stride;
        if (replaces && !isTinted)
            std::memcpy(to, from, static_cast<size_t>(part.Width) * sizeof(Pixel));
        else if (replaces)
            for (int x = 0; x < part.Width; ++x)
                to[x] = std::bit_cast<Pixel>(Tinted(Word(from[x]), tintPixel));
        else if (isTinted)
            LayRow<true>(from, to, part.Width, tintPixel);
        else
            LayRow<false>(from, to, part.Width, tintPixel);
    }
}

} // namespace vantrel
