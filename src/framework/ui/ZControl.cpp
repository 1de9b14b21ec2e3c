/*
 * Show marks the control visible before its hook; Hide runs its hook first.
 */
#include "framework/ui/ZControl.h"

namespace vantrel {

void ZControl::Show() {
    _visible = true;
    Node().SetActive(true);
    OnShow();
}

void ZControl::Hide() {
    OnHide();
    _visible = false;
    Node().SetActive(false);
}

} // namespace vantrel
