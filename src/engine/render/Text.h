#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/TextStyle.h"

#include <optional>

namespace vantrel {

struct TextLayout;

/// Rich text that wraps and shrinks to fit its node: `<text text="BUY" font-size="48" outline="5"/>`.
/// It is laid out only when it is drawn or measured, so setting it is as cheap as copying the string.
class Text final : public Graphic {
public:
    Text() { CatchesPointers = false; }

    const std::string& Value() const { return _text; }
    void SetText(std::string_view text);
    /// What a reader sees: the text without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    /// To change the style at once: `text.EditStyle().FontSize = 30`.
    TextStyle& EditStyle();

    /// At the full font size, without wrapping.
    Vec2 PreferredSize() const override { return Measure(0, _unwrapped); }
    float PreferredHeight(float width) const override { return Measure(width, _wrapped).Y; }
    /// The text as it is drawn in the node's present rectangle.
    const TextLayout& Layout() const { return *LayoutIn(Node().Size()); }

    void Draw(Painter& painter, const Rect& rect) const override;
    void Bind(Binder& scene) override;
    void CloneTo(vantrel::Node& copy) const override;

private:
    struct Measurement {
        float Width;
        Vec2 Size;
    };

    Vec2 Measure(float width, std::optional<Measurement>& last) const;
    const Shared<const TextLayout>& LayoutIn(Vec2 box) const;
    void ForgetLayout();

    std::string _text;
    TextStyle _style;
    mutable Shared<const TextLayout> _layout;
    mutable std::optional<Measurement> _unwrapped;
    mutable std::optional<Measurement> _wrapped;
};

} // namespace vantrel
