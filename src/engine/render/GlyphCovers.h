#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace vantrel {

class Font;

/// How much of each pixel round a glyph its letter covers, and its outline, as a text's picture is made of them. A
/// number that counts up is made again at every frame from the same few digits in the same few places, so what they
/// cover is kept, up to a bound, and then all forgotten at once. Any thread may ask at any time.
class GlyphCovers {
public:
    /// The pixels round one glyph, row by row.
    struct Cover {
        int Left = 0; ///< Of the first column, in pixels from the left edge of the text's picture.
        int Top = 0;  ///< Of the first row, in pixels from the row below the pen, with y down.
        int Width = 0;
        int Height = 0;
        std::vector<float> Letter;
        std::vector<float> Outline; ///< Of the outline's shape, which holds the letter.
    };

    /// Kept covers take at most this much memory: some hundreds of glyphs.
    static constexpr std::size_t MAX_BYTES = 4 << 20;

    /// Of the glyph at `em` pixels to an em, fattened by `weight` pixels and outlined by `outline`, with its pen
    /// `penX` pixels from the picture's left edge and on the top edge of a row of pixels. Its field must be made.
    std::shared_ptr<const Cover> Of(Font& font, char32_t code, float em, float weight, float outline, float penX);

private:
    std::mutex _mutex;
    std::unordered_map<std::uint64_t, std::shared_ptr<const Cover>> _covers;
    std::size_t _bytes = 0;
};

} // namespace vantrel
