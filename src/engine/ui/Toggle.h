#pragma once

#include "engine/ui/Button.h"

namespace vantrel {

/// A button that each tap switches on or off. It shows the node "On" or the node "Off", where it has them.
class Toggle final : public Button {
public:
    Event<bool> OnValueChanged;

    void Bind(Binder& scene) override;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnPointerClick(PointerEvent& pointer) override;

private:
    Ref<vantrel::Node> _onLook;
    Ref<vantrel::Node> _offLook;
    bool _isOn = false;
};

} // namespace vantrel
