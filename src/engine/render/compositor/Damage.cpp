/*
 * Turns marked pixel rectangles into a grid of square flags and reads the flags back as a short
 * list of rectangles to draw again. `Reset` must come first, since the grid's size, which marking
 * and reading index by, is set there. Marks then only add up until the next `Reset`, so their
 * order does not matter.
 */
#include "engine/render/compositor/Damage.h"

#include <algorithm>

namespace vantrel {

void Damage::Reset(int width, int height) {
    // The areas depend on the size alone and are kept while it stays; the empty check makes them
    // on first use.
    const bool isResized = std::max(width, 0) != _width || std::max(height, 0) != _height || _areas.empty();
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    // Rounded up, so a width of 100 gives 4 columns, the last only 4 pixels wide.
    _columns = (_width + SQUARE_SIZE - 1) / SQUARE_SIZE;
    _rows = (_height + SQUARE_SIZE - 1) / SQUARE_SIZE;
    _squares.assign(static_cast<size_t>(_columns) * static_cast<size_t>(_rows), 0);
    if (!isResized)
        return;
    _areas.resize(_squares.size());
    for (size_t square = 0; square < _areas.size(); ++square) {
        const PixelRect rect = SquareRect(square);
        _areas[square] = rect.Width * rect.Height;
    }
}

void Damage::Mark(const PixelRect& rect) {
    ForSquares(rect, [this](size_t square) { MarkSquare(square); });
}

PixelRect Damage::SquareRect(size_t square) const {
    const int x = static_cast<int>(square % static_cast<size_t>(_columns)) * SQUARE_SIZE;
    const int y = static_cast<int>(square / static_cast<size_t>(_columns)) * SQUARE_SIZE;
    return {x, y, std::min(SQUARE_SIZE, _width - x), std::min(SQUARE_SIZE, _height - y)};
}

std::vector<PixelRect> Damage::Rectangles() const {
    // Each run of marked squares on a row, as columns from and to; a run that the row above had too grows down.
    struct Run {
        int From;
        int To;
        size_t Rectangle;
    };
    std::vector<PixelRect> rectangles;
    std::vector<Run> above;
    std::vector<Run> runs;
    const auto isMarked = [&](int row, int column) {
        return _squares[static_cast<size_t>(row) * static_cast<size_t>(_columns) + static_cast<size_t>(column)] != 0;
    };
    for (int row = 0; row < _rows; ++row) {
        runs.clear();
        for (int column = 0; column < _columns;) {
            if (!isMarked(row, column)) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < _columns && isMarked(row, column))
                ++column;
            // Only a run with exactly the same ends grows a rectangle; one wider or narrower by a
            // square starts its own.
            const auto same =
                std::ranges::find_if(above, [&](const Run& run) { return run.From == from && run.To == column; });
            if (same != above.end()) {
                runs.push_back(*same);
                rectangles[same->Rectangle].Height += SQUARE_SIZE;
            } else {
                runs.push_back({from, column, rectangles.size()});
                rectangles.push_back(
                    {from * SQUARE_SIZE, row * SQUARE_SIZE, (column - from) * SQUARE_SIZE, SQUARE_SIZE});
            }
        }
        // An unmarked row leaves `above` empty, so rectangles never grow across a gap.
        std::swap(above, runs);
    }
    // Until here sizes are whole squares: at a width of 100, columns 2 and 3 give X 64 and width
    // 64, cut to 36.
    for (PixelRect& rectangle : rectangles) {
        rectangle.Width = std::min(rectangle.X + rectangle.Width, _width) - rectangle.X;
        rectangle.Height = std::min(rectangle.Y + rectangle.Height, _height) - rectangle.Y;
    }
    return rectangles;
}

} // namespace vantrel
