/*
 * Walks a subtree from back to front and lets each graphic draw into one painter, which records
 * strokes instead of rendering. Before each graphic the painter takes on its placed state, from
 * which `Add` gives every stroke its clip, opacity, greyness and order. The drawing methods go
 * through `Add`, which drops what cannot be seen.
 */
#include "engine/render/Painter.h"

#include "engine/core/Console.h"
#include "engine/render/TextLayout.h"

namespace vantrel {

std::vector<Stroke> Painter::Paint(const Node& top, const Rect& view, const std::optional<Cover>& cover, Trail* trail) {
    Painter painter;
    for (const PlacedGraphic& placed : GraphicsInDrawOrder(top, view, cover, trail)) {
        painter._graphic = placed.Graphic;
        DrawState& state = painter._state = placed.State;
        state.Clip = Intersection(state.Clip, view);
        // Grey if either the inherited state or the graphic itself says so.
        state.IsGrey |= placed.Graphic->IsGrey;
        if (state.Opacity > 0 && state.Clip.Size.X > 0 && state.Clip.Size.Y > 0)
            Guarded([&] { placed.Graphic->Draw(painter, state.LocalRect); });
    }
    return std::move(painter._strokes);
}

void Painter::Fill(const Rect& rect, Color color) {
    Add(_state.ToScreen, rect, color);
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color color, const SpriteOptions& options) {
    if (Stroke* stroke = sprite ? Add(_state.ToScreen, rect, color) : nullptr) {
        stroke->Sprite = sprite;
        stroke->Options = options;
    }
}

void Painter::Draw(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color color) {
    const Transform toScreen = _state.ToScreen * Transform::From(center, degrees, {1, 1});
    // The rectangle is laid around the origin so that the transform turns it about its centre.
    if (Stroke* stroke = sprite ? Add(toScreen, {size * -0.5f, size}, color) : nullptr)
        stroke->Sprite = sprite;
}

void Painter::Draw(const Shared<const TextLayout>& text, Vec2 boxMin, Color color) {
    const Transform toScreen = _state.ToScreen * Transform{.Origin = boxMin};
    if (Stroke* stroke = Add(toScreen, text->InkBounds, color))
        stroke->Text = text;
    // Icons follow the text in the list, so they lie over it, and take only the alpha of its
    // colour.
    for (const TextLayout::Icon& icon : text->Icons)
        Draw(icon.Sprite, {boxMin + icon.Rect.Min, icon.Rect.Size}, Color{}.WithAlpha(color.A));
}

// The pointer is good only until the next call, which may move the strokes as their list grows.
Stroke* Painter::Add(const Transform& toScreen, const Rect& rect, Color color) {
    color.A = Clamp01(color.A) * _state.Opacity;
    // Alpha below half a step of 255 would round to nothing: 0.01 at opacity 0.1 is 0.001, under
    // the limit of about 0.002.
    const bool isSeen =
        color.A >= 0.5f / 255 && rect.Size.X > 0 && rect.Size.Y > 0 && toScreen.Bounds(rect).Overlaps(_state.Clip);
    if (!isSeen)
        return nullptr;
    Stroke& stroke = _strokes.emplace_back(Stroke{toScreen, rect, _state.Clip, color, _state.IsGrey});
    stroke.Source = _graphic;
    stroke.SortingOrder = _state.SortingOrder;
    return &stroke;
}

} // namespace vantrel
