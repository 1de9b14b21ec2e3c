#pragma once

#include "engine/input/Pointer.h"

namespace vantrel {

/// Base of the widgets that the player works.
class Control : public Component, public PressHandler {
public:
    /// A control that is not interactable still takes the pointer, and does nothing with it.
    bool Interactable = true;

    void Bind(Binder& scene) override;

    /// Whether it is interactable itself, enabled, and in no group that forbids it.
    bool IsInteractable() const;

protected:
    void Awake() override;
};

} // namespace vantrel
