/*
 * Shows the time left until the drop and redraws it on each drop tick of the shared timers. A
 * click plays the button sound and raises an event, leaving the response to the listener.
 */
#include "minigame/ui/SkipTimerUI.h"

#include "engine/render/Text.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "minigame/clawmachine/MiniGameClawMachineTimerManager.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(SkipTimerUI);

std::string SkipTimerData::TimeLeftText() const {
    // With 0.2 seconds left this gives 1, so the last part of a second still counts as time left.
    const float seconds = std::ceil(PrizaData->DropTimerLeft);
    return seconds > 0 ? ZTimeUtil::Format(seconds, ZTimeFormatStyle::HH_MM_SS) : "0s";
}

void SkipTimerUI::Bind(Binder& scene) {
    scene("BtnSkipTimerPopup", _btnSkipTimerPopup)("TxtTimeLeft", _txtTimeLeft);
}

void SkipTimerUI::OnShow() {
    // It is shown again whenever its timer starts over.
    OnHide();
    _btnSkipTimerPopup->AddOnClickListener(this, [this] {
        Managers().Audio->PlayCommonButtonAudio();
        OnMiniGameViewBtnSkipTimerPopupClickEvent();
    });
    ClawMachineTimers().OnClawMachineTimerDropTickEvent.Add(this, &SkipTimerUI::Refresh);
    // Draws the time at once instead of leaving the old text until the next tick.
    Refresh();
}

void SkipTimerUI::OnRefresh() {
    _txtTimeLeft->SetText(Data().TimeLeftText());
}

void SkipTimerUI::OnHide() {
    _btnSkipTimerPopup->RemoveOnClickListener();
    ClawMachineTimers().OnClawMachineTimerDropTickEvent.RemoveAll(this);
}

} // namespace vantrel
