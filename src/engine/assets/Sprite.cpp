#include "engine/assets/Sprite.h"

#include <utility>

namespace vantrel {

const Bitmap& SpritePage::Pixels() {
    if (_make)
        _pixels = std::exchange(_make, nullptr)();
    return _pixels;
}

Vec2 Sprite::Size() const {
    return _data ? Vec2{static_cast<float>(_data->Area.Width), static_cast<float>(_data->Area.Height)} : Vec2{};
}

} // namespace vantrel
