#pragma once

#include "engine/assets/Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vantrel {

/// The parts of an output that must be drawn again, gathered in squares so that many small changes read back as a
/// few rectangles. `FrameChanges` fills it.
class Damage {
public:
    /// Pixels on a side of a square: small enough to leave most of the still screen alone, large enough that a
    /// moving figure is one rectangle.
    static constexpr int SQUARE_SIZE = 32;

    /// Of an output of that many pixels, with nothing marked.
    void Reset(int width, int height);
    void Mark(const PixelRect& rect);
    void MarkAll() { Mark({0, 0, _width, _height}); }

    /// The squares of the output, from the top left by rows, that lie wholly or partly within a rectangle.
    template <class Visit>
    void ForSquares(const PixelRect& rect, Visit visit) const {
        const int left = std::max(rect.X, 0);
        const int top = std::max(rect.Y, 0);
        const int right = std::min(rect.X + rect.Width, _width);
        const int bottom = std::min(rect.Y + rect.Height, _height);
        if (left >= right || top >= bottom)
            return;
        for (int row = top / SQUARE_SIZE; row <= (bottom - 1) / SQUARE_SIZE; ++row)
            for (int column = left / SQUARE_SIZE; column <= (right - 1) / SQUARE_SIZE; ++column)
                visit(static_cast<size_t>(row) * static_cast<size_t>(_columns) + static_cast<size_t>(column));
    }
    /// As `ForSquares`, with how many of each square's pixels lie within the rectangle.
    template <class Visit>
    void ForSquareShares(const PixelRect& rect, Visit visit) const {
        const int left = std::max(rect.X, 0);
        const int top = std::max(rect.Y, 0);
        const int right = std::min(rect.X + rect.Width, _width);
        const int bottom = std::min(rect.Y + rect.Height, _height);
        if (left >= right || top >= bottom)
            return;
        const auto shared = [](int from, int to, int square) {
            return std::min(to, (square + 1) * SQUARE_SIZE) - std::max(from, square * SQUARE_SIZE);
        };
        for (int row = top / SQUARE_SIZE; row <= (bottom - 1) / SQUARE_SIZE; ++row) {
            const int rows = shared(top, bottom, row);
            for (int column = left / SQUARE_SIZE; column <= (right - 1) / SQUARE_SIZE; ++column)
                visit(static_cast<size_t>(row) * static_cast<size_t>(_columns) + static_cast<size_t>(column),
                      rows * shared(left, right, column));
        }
    }
    size_t SquareCount() const { return _squares.size(); }
    /// Its pixels, cut short at the output's edge.
    PixelRect SquareRect(size_t square) const;
    /// How many pixels it has, as its `SquareRect`: fewer at the output's right and bottom edges.
    int SquareArea(size_t square) const { return _areas[square]; }
    void MarkSquare(size_t square) { _squares[square] = 1; }

    /// Rectangles that do not overlap and cover all that is marked, within the output; runs of squares on one row
    /// that are marked alike on the rows below them are one rectangle.
    std::vector<PixelRect> Rectangles() const;

private:
    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _rows = 0;
    std::vector<std::uint8_t> _squares; ///< By row, from the top left.
    std::vector<int> _areas;            ///< Of each square, kept while the output keeps its size.
};

} // namespace vantrel
