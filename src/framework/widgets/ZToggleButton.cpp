/*
 * Shows one of two buttons by the selection, and turns a tap on either into a dispatched change,
 * which comes back through OnSetSelected to swap them.
 */
#include "framework/widgets/ZToggleButton.h"

#include "engine/ui/Button.h"

namespace vantrel {

REGISTER_COMPONENT(ZToggleButton);

void ZToggleButton::Bind(Binder& scene) {
    scene("BtnNormal", BtnNormal)("BtnSelected", BtnSelected).Value("mode", Mode);
}

void ZToggleButton::Awake() {
    BtnNormal->OnClick.Add(this, [this] { OnClick(true); });
    BtnSelected->OnClick.Add(this, [this] { OnClick(false); });
}

void ZToggleButton::OnSetSelected(bool value, bool) {
    BtnNormal->Node().SetActive(!value);
    BtnSelected->Node().SetActive(value);
}

void ZToggleButton::OnSetInteractible(bool value) {
    BtnNormal->Interactable = value;
    BtnSelected->Interactable = value;
}

// In OneTime mode a tap on BtnSelected finds Selected() true and does nothing.
void ZToggleButton::OnClick(bool value) {
    if (Mode == ZToggleMode::Always)
        SetSelected(value, true);
    else if (!Selected())
        SetSelected(true, true);
}

} // namespace vantrel
