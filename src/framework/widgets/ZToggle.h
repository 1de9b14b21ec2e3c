#pragma once

#include "engine/core/Event.h"
#include "framework/ui/ZControl.h"

namespace vantrel {

class ZToggle;

struct ZTogglePreSelectEventArgs {
    Ref<ZToggle> Toggle;
    bool Value = false;
};

/// Something that is selected or not, and that can be made to take its time over a change.
class ZToggle : public ZControl {
public:
    Event<Ref<ZToggle>> ZToggleEvent;
    /// A change was asked for and has not been accepted yet.
    Event<ZTogglePreSelectEventArgs> ZTogglePreSelect;

    void BindBase(Binder& scene) final;

    bool Selected() const { return _selected; }
    void SetSelected(bool value, bool dispatchEvent);
    bool Interactible() const { return _interactible; }
    void SetInteractible(bool value);
    /// Holds back the next selection only.
    void SetDelayTime(float seconds) { _delayTime = seconds; }

protected:
    void Start() override { OnSetSelected(_selected, false); }

    virtual void OnSetSelected(bool value, bool dispatchEvent) = 0;
    virtual void OnSetInteractible(bool /*value*/) {}

private:
    Routine AcceptLater(bool value, bool dispatchEvent);
    void Accept(bool value, bool dispatchEvent);

    bool _selected = false;
    bool _interactible = true;
    float _delayTime = 0;
};

} // namespace vantrel
