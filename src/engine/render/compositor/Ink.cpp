#include "engine/render/compositor/Ink.h"

#include "engine/core/Invariant.h"

namespace vantrel {

Ink::Ink(const Bitmap& picture) {
    for (int top = 0; top < picture.Height; top += CELL_SIZE) {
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

} // namespace vantrel
