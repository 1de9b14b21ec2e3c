/*
 * Keeps a value within a range and shows it by moving anchors. Changes run through
 * SetValueWithoutNotify, which rounds, clamps and draws; SetValue adds the event. A Grip, present
 * only on an interactable slider, turns presses and drags into MoveTo, which goes the same way.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_WIDGET(Slider, "slider");

/// Lets the player move a slider. A progress bar has none.
class Slider::Grip final : public Control, public DragHandler {
public:
    explicit Grip(Slider& slider) : _slider(slider) {}

    void OnPointerDown(PointerEvent& pointer) override { OnDrag(pointer); }

    void OnDrag(PointerEvent& pointer) override {
        if (IsInteractable())
            _slider.MoveTo(pointer);
    }

private:
    Slider& _slider;
};

void Slider::Bind(Binder& scene) {
    bool interactable = false;
    scene.Optional("Fill", _fill).Optional("Handle", _handle);
    if (!_fill && !_handle)
        scene.Element().Fail(R"(Slider needs a node named "Fill" or "Handle")");
    scene.Value("min", _min).Value("max", _max).Value("value", _value).Value("whole-numbers", _wholeNumbers);
    scene.Value("direction", _direction).Value("interactable", interactable);
    if (interactable)
        Node().AddComponent<Grip>(*this);
    SetValueWithoutNotify(_value);
}

void Slider::SetValue(float value) {
    const float old = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so a push past an end that is already reached raises no event.
    if (_value != old)
        OnValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // In this order, a 0 / 0 from the caller comes out as the minimum.
    _value = std::max(_min, std::min(_wholeNumbers ? std::round(value) : value, _max));
    Draw();
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Draws anew even when the value stays: 5 goes from the middle to a quarter when 0 to 10
    // becomes 0 to 20.
    SetValue(_value);
}

void Slider::Draw() {
    const float share = NormalizedValue();
    if (_fill)
        Span(*_fill, 0, share);
    if (_handle)
        Span(*_handle, share, share);
}

void Slider::Span(vantrel::Node& node, float from, float to) const {
    float Vec2::*axis = IsUpright() ? &Vec2::Y : &Vec2::X;
    // A reversed slider mirrors the stretch: 0 to 0.3 becomes 0.7 to 1.
    node.AnchorMin.*axis = IsReversed() ? 1 - to : from;
    node.AnchorMax.*axis = IsReversed() ? 1 - from : to;
}

void Slider::MoveTo(const PointerEvent& pointer) {
    float Vec2::*axis = IsUpright() ? &Vec2::Y : &Vec2::X;
    const vantrel::Node& track = *(_handle ? _handle : _fill)->Parent();
    // A pointer beyond the track gives a share outside 0 to 1, and the clamping of the value deals
    // with that.
    const float share = (pointer.PositionIn(track) - track.LocalRect().Min).*axis / track.Size().*axis;
    SetNormalizedValue(IsReversed() ? 1 - share : share);
}

} // namespace vantrel
