#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Enum.h"
#include "engine/render/Graphic.h"

namespace vantrel {

/// Stretch is a nine-slice when the sprite has a border. Fit keeps the sprite's shape. Solid is a plain colour while
/// there is no sprite. Cutout covers the rectangle with the colour except where the sprite is opaque.
NAMED_ENUM(ImageType, Stretch, Fit, Tiled, Solid, Cutout);

/// The side from which an image fills up. The round fills start at the top.
NAMED_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// A sprite or a plain colour: `<image sprite="Icon_Lamp"/>`.
class Image final : public Graphic {
public:
    ImageType Type = ImageType::Stretch;
    vantrel::FillFrom FillFrom = vantrel::FillFrom::Left;
    float FillAmount = 1;
    Vec2 TileOffset;       ///< Moves the tiles, in design units.
    float SpriteScale = 1; ///< Of tiles and of a nine-slice's borders.

    const vantrel::Sprite& Sprite() const { return _sprite; }
    /// An image whose template gave no size takes that of each sprite.
    void SetSprite(vantrel::Sprite sprite);
    /// By name among the loaded groups. Throws when there is none.
    void SetSprite(std::string_view name);
    /// Gives the node the sprite's size, on the axes on which it is not stretched.
    void SetNativeSize();

    Vec2 PreferredSize() const override { return _sprite.Size(); }
    void Draw(Painter& painter, const Rect& rect) const override;
    void Bind(Binder& scene) override;
    void CloneTo(vantrel::Node& copy) const override;

private:
    Rect FilledPart(const Rect& rect) const;
    void DrawTiles(Painter& painter, const Rect& rect) const;

    vantrel::Sprite _sprite;
    bool _takesSpriteSize = false;
};

} // namespace vantrel
