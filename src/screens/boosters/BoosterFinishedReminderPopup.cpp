/*
 * Wires two buttons, one leading to the store and one closing the popup; the header's show and
 * hide hooks add and remove the listeners.
 */
#include "screens/boosters/BoosterFinishedReminderPopup.h"

#include "framework/widgets/ZButton.h"
#include "screens/boosters/BoosterScreens.h"
#include "services/analytics/AnalyticService.h"

namespace vantrel {

REGISTER_COMPONENT(BoosterFinishedReminderPopup);

void BoosterFinishedReminderPopup::Bind(Binder& scene) {
    scene("BtnGetMore", _btnGetMore)("BtnHide", _btnHide);
}

void BoosterFinishedReminderPopup::OnAddEvents() {
    _btnGetMore->AddOnClickListener(this, [] {
        // The analytics event counts store openings, not clicks: it is sent when OpenStore reports
        // success.
        if (BoosterScreens::OpenStore())
            Analytics().Firebase->BoosterFinishedReminder();
    });
    _btnHide->AddOnClickListener(this, &BoosterFinishedReminderPopup::Hide);
}

void BoosterFinishedReminderPopup::OnRemoveEvents() {
    _btnGetMore->RemoveOnClickListener();
    _btnHide->RemoveOnClickListener();
}

} // namespace vantrel
