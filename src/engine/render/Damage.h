#pragma once

#include "engine/assets/Bitmap.h"

#include <cstdint>
#include <vector>

namespace vantrel {

/// The parts of an output that must be drawn again, gathered in squares so that many small changes read back as a
/// few rectangles.
class Damage {
public:
    /// Pixels on a side of a square: small enough to leave most of the still screen alone, large enough that a
    /// moving figure is one rectangle.
    static constexpr int SQUARE_SIZE = 32;

    /// Of an output of that many pixels, with nothing marked.
    void Reset(int width, int height);
    void Mark(const PixelRect& rect);
    void MarkAll() { Mark({0, 0, _width, _height}); }

    bool IsEmpty() const { return _marked == 0; }
    /// The share of the output that is marked, from 0 to 1.
    float Share() const;
    /// Rectangles that do not overlap and cover all that is marked, within the output; runs of squares on one row
    /// that are marked alike on the rows below them are one rectangle.
    std::vector<PixelRect> Rectangles() const;

private:
    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _rows = 0;
    int _marked = 0;
    std::vector<std::uint8_t> _squares; ///< By row, from the top left.
};

} // namespace vantrel
