/*
 * Draws a sprite or a plain colour, filled up to a share of its rectangle. `Draw` picks between a
 * plain fill, tiles and a single sprite, and passes a partial fill on as a crop for the straight
 * sides or as a sweep for the round ones. Setting a sprite can also resize the node, which `Bind`
 * decides before it sets the first one.
 */
#include "engine/render/Image.h"

#include "engine/assets/AssetGroups.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace vantrel {
namespace {

// The smaller ratio wins: a 50 by 50 shape in 200 by 100 is scaled by 2, not 4, and centred as 100
// by 100.
Rect FitInto(const Rect& rect, Vec2 shape) {
    const Vec2 size = shape * std::min(rect.Size.X / shape.X, rect.Size.Y / shape.Y);
    return {rect.Center() - size * 0.5f, size};
}

} // namespace

REGISTER_WIDGET(Image, "image");

void Image::SetSprite(vantrel::Sprite sprite) {
    if (sprite == _sprite)
        return;
    _sprite = std::move(sprite);
    if (_takesSpriteSize)
        SetNativeSize();
}

void Image::SetSprite(std::string_view name) {
    SetSprite(AssetGroups::Instance().Get(name));
}

void Image::SetNativeSize() {
    vantrel::Node& node = Node();
    if (_sprite && node.AnchorMin.X == node.AnchorMax.X)
        node.SizeDelta.X = _sprite.Size().X;
    if (_sprite && node.AnchorMin.Y == node.AnchorMax.Y)
        node.SizeDelta.Y = _sprite.Size().Y;
}

void Image::Draw(Painter& painter, const Rect& rect) const {
    if (FillAmount <= 0)
        return;
    if (!_sprite) {
        if (Type == ImageType::Solid || Type == ImageType::Cutout)
            painter.Fill(FilledPart(rect), Color);
        return;
    }
    if (Type == ImageType::Tiled)
        return DrawTiles(painter, rect);

    // A straight fill is cropped from the fitted rectangle, so half of a `Fit` image is half of
    // the sprite and not of the space around it.
    const Rect covered = Type == ImageType::Fit ? FitInto(rect, _sprite.Size()) : rect;
    SpriteOptions options{.IsCutout = Type == ImageType::Cutout};
    if (Type != ImageType::Fit && _sprite.HasBorder())
        options.BorderScale = SpriteScale;
    // Relies on the round fills being the last names in `FillFrom`; a new side has to go before
    // `Clockwise`.
    if (FillAmount < 1 && FillFrom >= FillFrom::Clockwise)
        options.Sweep = FillFrom == FillFrom::Clockwise ? FillAmount : -FillAmount;
    else if (FillAmount < 1)
        options.Crop = FilledPart(covered);
    painter.Draw(_sprite, covered, Color, options);
}

void Image::Bind(Binder& scene) {
    Graphic::Bind(scene);
    const Element& element = scene.Element();
    // Done before `type` is read, so that a type given in the template wins.
    if (element.Has("tint") && !element.Has("sprite"))
        Type = ImageType::Solid;
    scene.Value("type", Type).Value("fill", FillAmount).Value("fill-from", FillFrom);
    scene.Value("tile-offset", TileOffset).Value("sprite-scale", SpriteScale);
    if (SpriteScale <= 0)
        element.Find("sprite-scale")->Fail("expected a number above 0");
    // Must be known before `SetSprite`, which resizes the node by it.
    _takesSpriteSize = !element.Has("size");
    SetSprite(ReadSprite(element, "sprite"));
}

void Image::CloneTo(vantrel::Node& copy) const {
    auto& likeness = AddLikeness<Image>(copy);
    likeness.Type = Type;
    likeness.FillFrom = FillFrom;
    likeness.FillAmount = FillAmount;
    likeness.TileOffset = TileOffset;
    likeness.SpriteScale = SpriteScale;
    // Set directly, past `SetSprite`, so the copy's node keeps its size.
    likeness._sprite = _sprite;
}

Rect Image::FilledPart(const Rect& rect) const {
    const float share = Clamp01(FillAmount);
    switch (FillFrom) {
    case FillFrom::Left: return {rect.Min, rect.Size * Vec2{share, 1}};
    // At 0.25 of a width of 200, the part starts 150 from the left and is 50 wide.
    case FillFrom::Right: return {rect.At({1 - share, 0}), rect.Size * Vec2{share, 1}};
    case FillFrom::Bottom: return {rect.Min, rect.Size * Vec2{1, share}};
    case FillFrom::Top: return {rect.At({0, 1 - share}), rect.Size * Vec2{1, share}};
    default: return rect;
    }
}

void Image::DrawTiles(Painter& painter, const Rect& rect) const {
    const Rect filled = FilledPart(rect);
    const Rect seen = Intersection(filled, painter.VisibleRect());
    const Vec2 tile = _sprite.Size() * SpriteScale;
    if (seen.Size.X <= 0 || seen.Size.Y <= 0 || tile.X <= 0)
        return;
    // Tiles are laid out from the whole rectangle and not the filled part, so they stay put while
    // the fill grows.
    const Vec2 origin = rect.Min + Vec2{std::fmod(TileOffset.X, tile.X), std::fmod(TileOffset.Y, tile.Y)};
    // Starts at the first tile that reaches into view. With tiles of 50 and an offset of 60 the
    // origin is at 10, so a view from 0 starts at index -1, whose tile runs from -40 to 10.
    const Vec2 skipped{std::floor((seen.Min.X - origin.X) / tile.X), std::floor((seen.Min.Y - origin.Y) / tile.Y)};
    for (Vec2 index = skipped; origin.Y + index.Y * tile.Y < seen.Max().Y; ++index.Y)
        for (index.X = skipped.X; origin.X + index.X * tile.X < seen.Max().X; ++index.X)
            painter.Draw(_sprite, {origin + index * tile, tile}, Color, {.Crop = filled, .IsTile = true});
}

} // namespace vantrel
