#pragma once

#include "framework/widgets/ZToggle.h"

namespace vantrel {

class Button;

/// A OneTime toggle, such as a tab, is never deselected by a tap.
NAMED_ENUM(ZToggleMode, Always = 1, OneTime);

/// A toggle made of two buttons, of which one is shown at a time.
class ZToggleButton : public ZToggle {
public:
    Ref<Button> BtnNormal;
    Ref<Button> BtnSelected;
    ZToggleMode Mode = ZToggleMode::Always;

    void Bind(Binder& scene) override;

protected:
    void Awake() override;
    void OnSetSelected(bool value, bool dispatchEvent) override;
    void OnSetInteractible(bool value) override;

private:
    void OnClick(bool value);
};

} // namespace vantrel
