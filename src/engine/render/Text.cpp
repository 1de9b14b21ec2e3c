/*
 * Draws and measures a styled string, doing the layout work when a result is first asked for. One
 * layout and two measurements are kept in mutable members, so that const methods can fill them.
 * Whatever changes the string or the style has to call ForgetLayout, or stale results would be
 * shown.
 */
#include "engine/render/Text.h"

#include "engine/assets/AssetGroups.h"
#include "engine/render/Painter.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_WIDGET(Text, "text");

void Text::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    ForgetLayout();
}

std::string Text::PlainText() const {
    return _style.ReadsTags ? WithoutTags(_text) : _text;
}

// The results are dropped before the caller writes, so the reference must not be kept to change
// the style after the text has been drawn or measured again.
TextStyle& Text::EditStyle() {
    ForgetLayout();
    return _style;
}

void Text::Draw(Painter& painter, const Rect& rect) const {
    // A text can reach beyond its node, but one that lies this far off is not worth laying out.
    constexpr Vec2 REACH{600, 300};
    // The corner moves by REACH and the size grows by twice that: a node from 0 to 200 across is
    // tested from -600 to 800.
    if (!_text.empty() && Color.A > 0 && painter.IsVisible({rect.Min - REACH, rect.Size + REACH * 2}))
        painter.Draw(LayoutIn(rect.Size), rect.Min, Color);
}

void Text::Bind(Binder& scene) {
    Graphic::Bind(scene);
    scene.Value("text", _text).Value("tags", _style.ReadsTags).Value("font", _style.Font);
    scene.Value("font-size", _style.FontSize).Value("min-font-size", _style.MinFontSize);
    scene.Value("align", _style.Align).Value("line-spacing", _style.LineSpacing);
    scene.Value("wrap", _style.Wraps).Value("shrink", _style.Shrinks);
    scene.Value("outline", _style.Outline).Value("outline-color", _style.OutlineColor);
    scene.Value("shadow", _style.Shadow).Value("shadow-color", _style.ShadowColor);
    // Fit divides by the font size.
    if (_style.FontSize <= 0)
        scene.Element().Find("font-size")->Fail("expected a size above 0");
    if (scene.Element().Has("sprites"))
        _style.Sprites = AssetGroups::Instance().Named(scene.Element(), "sprites");
    ForgetLayout();
}

void Text::CloneTo(vantrel::Node& copy) const {
    auto& likeness = AddLikeness<Text>(copy);
    likeness._text = _text;
    likeness._style = _style;
}

// Unwrapped and wrapped sizes have a slot each, so asking for both in turn does not make them
// evict each other.
Vec2 Text::Measure(float width, std::optional<Measurement>& last) const {
    if (!last || last->Width != width)
        last = {width, MeasureText(_text, _style, width)};
    return last->Size;
}

const Shared<const TextLayout>& Text::LayoutIn(Vec2 box) const {
    if (!_layout || _layout->Box != box)
        _layout = Share(LayOutText(_text, _style, box));
    return _layout;
}

void Text::ForgetLayout() {
    _layout = nullptr;
    _unwrapped.reset();
    _wrapped.reset();
}

} // namespace vantrel
