#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Visual.h"

#include <optional>

namespace vantrel {

struct TextLayout;

/// How a sprite covers its rectangle.
struct SpriteOptions {
    std::optional<Rect> Crop; ///< The only part that is shown, in the same space as the rectangle.
    float BorderScale = 0;    ///< Above 0, the sprite is a nine-slice with borders of that scale.
    float Sweep = 1;          ///< The share of a full turn that is shown, clockwise from the top; negative turns back.
    bool IsCutout = false;
    bool IsTile = false; ///< Its edges must meet those of its neighbours.
};

/// One thing to draw: a sprite, a text or, with neither, a plain rectangle. It needs nothing of the scene.
struct Stroke {
    Transform ToScreen;
    vantrel::Rect Rect;
    vantrel::Rect Clip;
    vantrel::Color Color;
    bool IsGrey = false;
    vantrel::Sprite Sprite;
    SpriteOptions Options;
    Shared<const TextLayout> Text;
    /// The graphic that drew it, and its place in the drawing order, for the next walk: never followed.
    vantrel::Graphic* Source = nullptr;
    int SortingOrder = 0;
};

/// Takes down what graphics draw, for a renderer to carry out. Rectangles are in the graphic's own space.
class Painter {
public:
    /// The strokes that show a subtree within a part of the screen, from back to front; with a `cover`, less those of
    /// the subtrees that would all be drawn before it. A `trail` is given what the walk of the subtree reads.
    static std::vector<Stroke> Paint(const Node& top, const Rect& view, const std::optional<Cover>& cover = {},
                                     Trail* trail = nullptr);

    void Fill(const Rect& rect, Color color);
    void Draw(const Sprite& sprite, const Rect& rect, Color color, const SpriteOptions& options = {});
    /// A sprite turned about its centre, such as a particle.
    void Draw(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color color);
    void Draw(const Shared<const TextLayout>& text, Vec2 boxMin, Color color);

    /// The part of the graphic's space that can be seen.
    Rect VisibleRect() const { return _state.ToScreen.Inverse().Bounds(_state.Clip); }
    bool IsVisible(const Rect& rect) const { return _state.ToScreen.Bounds(rect).Overlaps(_state.Clip); }

private:
    /// Null when nothing of it would be seen.
    Stroke* Add(const Transform& toScreen, const Rect& rect, Color color);

    DrawState _state;
    Graphic* _graphic = nullptr;
    std::vector<Stroke> _strokes;
};

} // namespace vantrel
