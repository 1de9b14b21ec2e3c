#include "engine/render/compositor/Ink.h"

#include "engine/core/Invariant.h"

#include <algorithm>

namespace vantrel {
namespace {

/// The colour of every inked pixel and of every pixel beside one, if they share one.
std::optional<Pixel> ColourAroundInk(const Bitmap& picture) {
    std::optional<Pixel> colour;
    const auto isOf = [&](Pixel pixel) { return pixel.B == colour->B && pixel.G == colour->G && pixel.R == colour->R; };
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const Pixel pixel = picture.At(x, y);
            if (pixel.A == 0)
                continue;
            if (!colour)
                colour = Pixel{pixel.B, pixel.G, pixel.R, 255};
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, picture.Height - 1); ++row)
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, picture.Width - 1); ++column)
                    if (!isOf(picture.At(column, row)))
                        return std::nullopt;
        }
    return colour;
}

} // namespace

Ink::Ink(const Bitmap& picture) : _colour(ColourAroundInk(picture)) {
    for (int top = 0; top < picture.Height; top += CELL_SIZE) {
        _rowStarts.push_back(static_cast<std::uint32_t>(_runs.size()));
        const int height = std::min(CELL_SIZE, picture.Height - top);
        const auto isInked = [&](int left) {
            for (int y = top; y < top + height; ++y)
                for (int x = left; x < std::min(left + CELL_SIZE, picture.Width); ++x)
                    if (picture.At(x, y).A != 0)
                        return true;
            return false;
        };
        for (int left = 0; left < picture.Width;) {
            if (!isInked(left)) {
                left += CELL_SIZE;
                continue;
            }
            const int from = left;
            while (left < picture.Width && isInked(left))
                left += CELL_SIZE;
            _runs.push_back({from, top, std::min(left, picture.Width) - from, height});
        }
    }
    _rowStarts.push_back(static_cast<std::uint32_t>(_runs.size()));
    if (_colour) {
        // Past the last pixel there is nothing, which no sample reads.
        const auto alpha = [&](size_t index) -> std::uint32_t {
            return index < picture.Pixels.size() ? picture.Pixels[index].A : 0;
        };
        const auto width = static_cast<size_t>(picture.Width);
        _corners.resize(picture.Pixels.size());
        for (size_t i = 0; i < _corners.size(); ++i)
            _corners[i] = alpha(i) | alpha(i + 1) << 8 | alpha(i + width) << 16 | alpha(i + width + 1) << 24;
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

bool Ink::IsClearWithin(const PixelRect& rect) const {
    if (rect.IsEmpty())
        return true;
    const int rows = static_cast<int>(_rowStarts.size()) - 1;
    const int first = std::clamp(rect.Y / CELL_SIZE, 0, rows);
    const int last = std::clamp((rect.Y + rect.Height - 1) / CELL_SIZE + 1, first, rows);
    for (int cells = first; cells < last; ++cells) {
        // The runs of a row lie from left to right: only the first that ends past the rectangle's left may reach it.
        const auto end = _runs.begin() + _rowStarts[static_cast<size_t>(cells) + 1];
        const auto run = std::partition_point(_runs.begin() + _rowStarts[static_cast<size_t>(cells)], end,
                                              [&](const PixelRect& run) { return run.X + run.Width <= rect.X; });
        if (run != end && run->X < rect.X + rect.Width)
            return false;
    }
    return true;
}

} // namespace vantrel
