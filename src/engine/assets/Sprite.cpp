#include "engine/assets/Sprite.h"

#include <algorithm>
#include <utility>

namespace vantrel {

PixelView SpritePage::Pixels(const PixelRect& area) {
    const auto known = std::ranges::find(_areas, area, &Area::Rect);
    if (known != _areas.end()) {
        known->IdleFrames = 0;
        if (!known->Pixels.Pixels.empty())
            return known->Pixels.View({0, 0, area.Width, area.Height});
    }
    if (_whole.Pixels.empty() && _make) {
        try {
            _whole = _make();
        } catch (...) {
            _make = nullptr;
            throw;
        }
    }
    const PixelView view = _whole.View(area);
    if (known == _areas.end() && !view.IsEmpty()) {
        _areas.push_back({area});
        _framesSinceNewArea = 0;
    }
    return view;
}

size_t SpritePage::Age() {
    size_t released = 0;
    for (Area& area : _areas)
        if (++area.IdleFrames >= AREA_FRAMES)
            released += area.Pixels.Pixels.size() * sizeof(Pixel);
    std::erase_if(_areas, [](const Area& area) { return area.IdleFrames >= AREA_FRAMES; });
    if (!_whole.Pixels.empty() && ++_framesSinceNewArea >= WHOLE_PAGE_FRAMES) {
        for (Area& area : _areas) {
            if (!area.Pixels.Pixels.empty())
                continue;
            const PixelView view = _whole.View(area.Rect);
            area.Pixels = Bitmap(view.Width, view.Height);
            for (int y = 0; y < view.Height; ++y)
                std::copy_n(view.Row(y), view.Width, &area.Pixels.At(0, y));
        }
        released += std::exchange(_whole, {}).Pixels.size() * sizeof(Pixel);
    }
    return released;
}

Vec2 Sprite::Size() const {
    return _data ? Vec2{static_cast<float>(_data->Area.Width), static_cast<float>(_data->Area.Height)} : Vec2{};
}

} // namespace vantrel
