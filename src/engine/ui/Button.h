#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace vantrel {

/// How a button shows that it is held.
NAMED_ENUM(ButtonTransition, None, Shrink);

/// A rectangle that can be tapped: `<button/>`, or `component="Button"` on a picture.
class Button : public Control {
public:
    Event<> OnClick;

    ButtonTransition Transition = ButtonTransition::Shrink;

    void Bind(Binder& scene) override;

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnPointerClick(PointerEvent& pointer) override;

protected:
    void OnDisable() override { Relax(); }

private:
    void Relax();

    std::optional<Vec2> _restingScale; ///< Set while the button is shrunk.
};

} // namespace vantrel
