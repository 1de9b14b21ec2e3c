#pragma once

#include "engine/render/Visual.h"

namespace vantrel {

class Painter;

/// Something that is drawn in its node's rectangle. By itself, `<area>`, it shows nothing and only catches pointers.
class Graphic : public Visual {
public:
    vantrel::Color Color;
    bool CatchesPointers = true;
    bool IsGrey = false; ///< The look of what is unavailable.

    float Alpha() const { return Color.A; }
    void SetAlpha(float alpha) { Color.A = alpha; }

    /// The size that the content asks of a layout, and its height once it is given a width.
    virtual Vec2 PreferredSize() const { return {}; }
    virtual float PreferredHeight(float /*width*/) const { return PreferredSize().Y; }

    /// Paints in the node's own space. The painter drops whatever is off the screen.
    virtual void Draw(Painter& /*painter*/, const Rect& /*rect*/) const {}

    void Bind(Binder& scene) override;
    Graphic* AsGraphic() final { return this; }

protected:
    /// For CloneTo: adds a T with this graphic's colour, which catches no pointers.
    template <class T>
    T& AddLikeness(vantrel::Node& copy) const {
        T& likeness = copy.AddComponent<T>();
        likeness.Color = Color;
        likeness.IsGrey = IsGrey;
        likeness.CatchesPointers = false;
        likeness.SetEnabled(IsEnabled());
        return likeness;
    }
};

} // namespace vantrel
