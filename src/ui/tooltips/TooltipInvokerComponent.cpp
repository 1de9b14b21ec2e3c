/*
 * Opens a default tooltip at its button when the button is clicked. Begin attaches the click
 * listener and RemoveEvents detaches it, so the two belong in pairs.
 */
#include "ui/tooltips/TooltipInvokerComponent.h"

#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "ui/TooltipManager.h"
#include "ui/tooltips/DefaultTooltip.h"

namespace vantrel {

REGISTER_COMPONENT(TooltipInvokerComponent);

void TooltipInvokerComponent::Bind(Binder& scene) {
    scene("BtnTooltip", _btnTooltip);
}

void TooltipInvokerComponent::Begin() {
    _btnTooltip->AddOnClickListener(this, &TooltipInvokerComponent::OnClick);
}

void TooltipInvokerComponent::RemoveEvents() {
    _btnTooltip->RemoveOnClickListener();
}

// Switches the button's node and leaves the listener attached, so a button shown again needs no
// new Begin.
void TooltipInvokerComponent::SetDisable(bool disable) {
    _btnTooltip->Node().SetActive(!disable);
}

void TooltipInvokerComponent::OnClick() {
    Managers().Audio->PlayAudioSFX(SFXAudioType::CommonButton);
    // Text and orientation are read at the click, so data changed earlier shows up here.
    Managers().Tooltip->Show(
        TooltipManager::CreateTooltipConfig(Data().Orientation, _btnTooltip->Node(), TooltipType::DefaultTooltip),
        DefaultTooltipData{.Info = Data().Info});
}

} // namespace vantrel
