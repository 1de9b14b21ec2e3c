#include "engine/render/compositor/SoftwareCopy.h"

#include "engine/render/Pictures.h"
#include "engine/render/compositor/Blend.h"

#include <cstring>

namespace vantrel {
namespace {

using namespace blend;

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

void CopyPixels(const Bitmap& picture, const PixelRect& part, Color tint, Pixel* first, int stride, bool replaces) {
    const Pixel tintPixel = ToPixel(tint);
    const bool isTinted = tintPixel != Pixel{255, 255, 255, 255};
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
