/*
 * Digests a picture once, when it is constructed, so that later questions about its ink need no
 * walk over its pixels. The pixels are reduced to inked cells, and from those come both the runs
 * that `ForReach` maps to the output and the running counts that `IsClearWithin` subtracts. Only
 * if one colour is found around all the ink are the alpha pairs and the quarter turn worked out as
 * well.
 */
#include "engine/render/compositor/Ink.h"

#include "engine/core/Invariant.h"

#include <algorithm>

namespace vantrel {
namespace {

/// The colour of every inked pixel and of every pixel beside one, if they share one.
std::optional<Pixel> ColourAroundInk(const Bitmap& picture) {
    const auto first =
        std::find_if(picture.Pixels.begin(), picture.Pixels.end(), [](Pixel pixel) { return pixel.A != 0; });
    // A wholly clear picture has no colour, and so gets no pairs either.
    if (first == picture.Pixels.end())
        return std::nullopt;
    const Pixel colour{first->B, first->G, first->R, 255};
    const auto isOf = [&](Pixel pixel) { return pixel.B == colour.B && pixel.G == colour.G && pixel.R == colour.R; };
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            if (picture.At(x, y).A == 0)
                continue;
            // Clear neighbours count too, because a sample between pixels mixes them in: a clear
            // black pixel beside white ink means there is no shared colour.
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, picture.Height - 1); ++row)
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, picture.Width - 1); ++column)
                    if (!isOf(picture.At(column, row)))
                        return std::nullopt;
        }
    return colour;
}

/// Of each cell of a picture, row by row, whether any of its pixels has ink.
std::vector<bool> InkedCells(const Bitmap& picture, int columns, int rows) {
    std::vector<bool> inked(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            if (picture.At(x, y).A != 0)
                inked[static_cast<size_t>(y / Ink::CELL_SIZE) * static_cast<size_t>(columns) +
                      static_cast<size_t>(x / Ink::CELL_SIZE)] = true;
    return inked;
}

/// Whether a square picture's alphas are each that of the pixel a quarter turn away.
bool LooksAlikeTurnedByAQuarter(const Bitmap& picture) {
    // Colours are not compared, as this is asked only of a picture that has one colour. With a
    // side of 3, the pixel at (0, 0) is held against (2, 0), and that one against (2, 2).
    const int side = picture.Width;
    if (side != picture.Height)
        return false;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (picture.At(x, y).A != picture.At(side - 1 - y, x).A)
                return false;
    return true;
}

} // namespace

Ink::Ink(const Bitmap& picture)
    : _columns((picture.Width + CELL_SIZE - 1) / CELL_SIZE), _rows((picture.Height + CELL_SIZE - 1) / CELL_SIZE),
      _colour(ColourAroundInk(picture)) {
    const std::vector<bool> inked = InkedCells(picture, _columns, _rows);
    const auto isInked = [&](int column, int row) {
        return inked[static_cast<size_t>(row) * static_cast<size_t>(_columns) + static_cast<size_t>(column)];
    };
    for (int row = 0; row < _rows; ++row)
        for (int column = 0; column < _columns;) {
            if (!isInked(column, row)) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < _columns && isInked(column, row))
                ++column;
            const int left = from * CELL_SIZE;
            const int top = row * CELL_SIZE;
            // Cells at the right and bottom may stick out of the picture, so runs are cut there:
            // 20 pixels across make 3 columns, and a run of the last two starts at 8 and is 12
            // wide.
            _runs.push_back({left, top, std::min(column * CELL_SIZE, picture.Width) - left,
                             std::min(CELL_SIZE, picture.Height - top)});
        }
    // The extra first row and column stay 0, so blocks at the picture's edge need no case of their
    // own.
    _inkedBefore.assign(static_cast<size_t>(_columns + 1) * static_cast<size_t>(_rows + 1), 0);
    for (int row = 0; row < _rows; ++row)
        for (int column = 0; column < _columns; ++column)
            InkedBefore(column + 1, row + 1) = InkedBefore(column, row + 1) + InkedBefore(column + 1, row) -
                                               InkedBefore(column, row) + (isInked(column, row) ? 1 : 0);
    if (_colour) {
        // Past the last pixel there is nothing, which no sample reads.
        const auto alpha = [&](size_t index) -> std::uint32_t {
            return index < picture.Pixels.size() ? picture.Pixels[index].A : 0;
        };
        const auto width = static_cast<size_t>(picture.Width);
        // `Corners` reads two pairs at once; the spare one, left at 0, keeps a read at the last
        // pixel within the vector.
        _columnPairs.resize(picture.Pixels.size() + 1);
        for (size_t i = 0; i < picture.Pixels.size(); ++i)
            _columnPairs[i] = static_cast<std::uint16_t>(alpha(i) | alpha(i + width) << 8);
        _isOwnQuarterTurn = LooksAlikeTurnedByAQuarter(picture);
    }
    CheckInvariant("the ink of a picture holds every pixel of it that is not clear", [&] {
        std::vector<bool> isHeld(picture.Pixels.size());
        for (const PixelRect& run : _runs)
            for (int y = run.Y; y < run.Y + run.Height; ++y)
                for (int x = run.X; x < run.X + run.Width; ++x)
                    isHeld[static_cast<size_t>(y) * picture.Width + x] = true;
        for (size_t i = 0; i < picture.Pixels.size(); ++i)
            if (picture.Pixels[i].A != 0 && !isHeld[i])
                return false;
        return true;
    });
}

// Answers by whole cells, so it may return false for a rectangle whose own pixels are all clear,
// but not true for one that holds ink.
bool Ink::IsClearWithin(const PixelRect& rect) const {
    if (rect.IsEmpty() || _columns == 0 || _rows == 0)
        return true;
    const auto cell = [](int pixel, int cells) { return std::clamp(pixel / CELL_SIZE, 0, cells); };
    const int left = cell(std::max(rect.X, 0), _columns);
    const int top = cell(std::max(rect.Y, 0), _rows);
    // The cell of the last pixel, plus one, as an end that is not included: X 6 and width 4 end at
    // pixel 9, in cell 1, so cells 0 and 1 are counted.
    const int right = cell(rect.X + rect.Width - 1, _columns - 1) + 1;
    const int bottom = cell(rect.Y + rect.Height - 1, _rows - 1) + 1;
    // Clamping would move a rectangle wholly left of or above the picture onto its first cells, so
    // these are ruled out by their ends.
    if (left >= right || top >= bottom || rect.X + rect.Width <= 0 || rect.Y + rect.Height <= 0)
        return true;
    // The unsigned differences may wrap on the way, but the last term brings the sum back to the
    // exact count.
    return InkedBefore(right, bottom) - InkedBefore(left, bottom) - InkedBefore(right, top) + InkedBefore(left, top) ==
           0;
}

} // namespace vantrel
