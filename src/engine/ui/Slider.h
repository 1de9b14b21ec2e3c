#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace vantrel {

/// The way in which a slider's value grows.
NAMED_ENUM(SliderDirection, Right, Left, Up, Down);

/// A value in a range, shown by the node "Fill", the node "Handle" or both, each moving across its parent.
/// It is a progress bar unless its template says `interactable="true"`.
class Slider final : public Component {
public:
    Event<float> OnValueChanged;

    void Bind(Binder& scene) override;

    float Value() const { return _value; }
    /// Keeps the value within the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a share of the range.
    float NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }
    void SetNormalizedValue(float share) { SetValue(Lerp(_min, _max, share)); }

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

private:
    class Grip;

    void Draw();
    /// Anchors a node to a stretch of its parent, in shares counted from the slider's start.
    void Span(vantrel::Node& node, float from, float to) const;
    void MoveTo(const PointerEvent& pointer);
    bool IsUpright() const { return _direction == SliderDirection::Up || _direction == SliderDirection::Down; }
    bool IsReversed() const { return _direction == SliderDirection::Left || _direction == SliderDirection::Down; }

    Ref<vantrel::Node> _fill;
    Ref<vantrel::Node> _handle;
    SliderDirection _direction = SliderDirection::Right;
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

} // namespace vantrel
