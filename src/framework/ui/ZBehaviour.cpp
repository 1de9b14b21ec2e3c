/*
 * Announces the closing of named views, and runs the untyped screen's show and hide steps.
 */
#include "framework/ui/ZBehaviour.h"

#include "framework/log/ZEventExtension.h"

namespace vantrel {

void IZBehaviour::AnnounceHide() {
    ZEventExtension::Raise(OnHideEvent, this, {.Sender = this});
}

void ZBehaviour<>::SetData(ZData data) {
    _data = data;
    OnSetData(data);
}

void ZBehaviour<>::Show() {
    Node().SetActive(true);
    _visible = true;
    OnShow();
}

void ZBehaviour<>::Hide() {
    Node().SetActive(false);
    _visible = false;
    OnHide();
    // Comes after the OnHide hook, with the record still held.
    OnHideUI(this);
}

} // namespace vantrel
