#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace vantrel {

/// Where a picture kept as pixels has any ink, in square cells of a few pixels: a software stretch leaves an output
/// pixel as it was where none of the picture's pixels that it samples there has any, so only the output that its inked
/// cells reach can change. A turned or growing sprite's box holds much that it never draws, such as the corners round
/// a disc, a ring's middle and the gaps between rays, which need not be laid at all.
class Ink {
public:
    /// Pixels on a side of a cell.
    static constexpr int CELL_SIZE = 8;

    explicit Ink(const Bitmap& picture);

    /// Of a picture whose every inked pixel, and every pixel beside one, has the same colour, as a picture of one
    /// colour has once its soft edge is made: wherever a sample of it has any alpha, it has that colour, which is
    /// opaque here.
    std::optional<Pixel> Colour() const { return _colour; }
    /// Of a picture of one colour, whose pixels only their alphas tell apart, for each pixel row by row its own alpha
    /// in the low byte and the alpha of the one below it in the high byte, with one more pair to spare at the end. Two
    /// bytes a pixel, so that the pairs of a large picture stay in the processor's cache from one frame to the next,
    /// and still one load a sample: the 32 bits at a pixel's pair hold the four alphas that a sample between it and its
    /// neighbours on the right and below mixes (`Corners`). Empty for any other picture.
    const std::vector<std::uint16_t>& ColumnPairs() const { return _columnPairs; }

    /// Of a picture of one colour, whether it is square and each of its alphas is that of the pixel a quarter turn away
    /// about its middle, so that it looks the same turned by any number of quarters.
    bool IsOwnQuarterTurn() const { return _isOwnQuarterTurn; }

    /// The four alphas that a sample at that pixel of `ColumnPairs` mixes: its own, the lower one's, the right one's
    /// and the lower right one's, from the low byte up.
    static std::uint32_t Corners(const std::uint16_t* pair) {
        std::uint32_t corners = 0;
        std::memcpy(&corners, pair, sizeof(corners));
        return corners;
    }

    /// Whether none of its cells within that rectangle of its pixels has any ink.
    bool IsClearWithin(const PixelRect& rect) const;

    /// Calls `visit` with rectangles of the output, within `within`, that cover every pixel that the picture can
    /// change when it is laid by `toPixels`, from its pixels, y down, to the output's.
    template <class Visit>
    void ForReach(const Transform& toPixels, const PixelRect& within, Visit visit) const {
        for (const PixelRect& run : _runs) {
            // A pixel of the output samples the four pixels of the picture around the point that it maps back to.
            const Rect sampled{{static_cast<float>(run.X - 1), static_cast<float>(run.Y - 1)},
                               {static_cast<float>(run.Width + 2), static_cast<float>(run.Height + 2)}};
            const Rect bounds = toPixels.Bounds(sampled);
            const int left = static_cast<int>(std::floor(bounds.Min.X)) - 1;
            const int top = static_cast<int>(std::floor(bounds.Min.Y)) - 1;
            const int right = static_cast<int>(std::ceil(bounds.Max().X)) + 1;
            const int bottom = static_cast<int>(std::ceil(bounds.Max().Y)) + 1;
            const PixelRect reach = Intersection({left, top, right - left, bottom - top}, within);
            if (!reach.IsEmpty())
                visit(reach);
        }
    }

private:
    std::uint32_t InkedBefore(int column, int row) const {
        return _inkedBefore[static_cast<size_t>(row) * static_cast<size_t>(_columns + 1) + static_cast<size_t>(column)];
    }
    std::uint32_t& InkedBefore(int column, int row) {
        return _inkedBefore[static_cast<size_t>(row) * static_cast<size_t>(_columns + 1) + static_cast<size_t>(column)];
    }

    /// Runs of inked cells along a row of cells, in the picture's pixels.
    std::vector<PixelRect> _runs;
    /// Cells across and down.
    int _columns = 0;
    int _rows = 0;
    /// Of each corner between cells, row by row, how many inked cells lie above it and on its left, one more across
    /// and down than there are cells: the inked cells of any block of them come of four.
    std::vector<std::uint32_t> _inkedBefore;
    std::optional<Pixel> _colour;
    std::vector<std::uint16_t> _columnPairs;
    bool _isOwnQuarterTurn = false;
};

} // namespace vantrel
