#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"

#include <functional>

namespace vantrel {

/// The pixels that some sprites share. They are made when first drawn, so a game that is not drawn decodes nothing.
class SpritePage {
public:
    explicit SpritePage(std::function<Bitmap()> make) : _make(std::move(make)) {}

    /// Throws the first time if they cannot be made, and is empty from then on.
    const Bitmap& Pixels();
    bool IsDecoded() const { return !_make; }

private:
    std::function<Bitmap()> _make;
    Bitmap _pixels;
};

/// The margins that a nine-slice does not stretch.
struct SpriteBorder {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

struct SpriteData {
    std::string Name;
    Shared<SpritePage> Page;
    PixelRect Area; ///< On the page, where a pixel is a design unit.
    SpriteBorder Border;
};

/// A named picture. It is cheap to copy, may be empty, and keeps its page alive after its group is released.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(SpriteData data) : _data(Share(std::move(data))) {}

    explicit operator bool() const { return static_cast<bool>(_data); }
    bool operator==(const Sprite&) const = default;

    /// An empty sprite has no name, size or border.
    std::string Name() const { return _data ? _data->Name : std::string(); }
    Vec2 Size() const;
    bool HasBorder() const { return _data && _data->Border != SpriteBorder{}; }

    const Shared<const SpriteData>& Data() const { return _data; }

private:
    Shared<const SpriteData> _data;
};

} // namespace vantrel
