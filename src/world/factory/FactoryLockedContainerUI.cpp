/*
 * Shows a factory's site either closed, with a tooltip that names what is needed, or open for
 * building, with a button whose click is passed on as an event. OnShow fills it from the factory's
 * data, and RefreshState picks the area to show. The container only reads the locked state and
 * never changes it.
 */
#include "world/factory/FactoryLockedContainerUI.h"

#include "data/line/FactoryDbo.h"
#include "data/line/SectorDbo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "ui/tooltips/TooltipInvokerComponent.h"

namespace vantrel {

REGISTER_COMPONENT(FactoryLockedContainerUI);

void FactoryLockedContainerUI::Bind(Binder& scene) {
    scene(".", _initializeAnimator)("BtnUnlockFactory", _btnUnlock);
    scene("TxtFactory", _txtFactory)("TxtSectorNo", _txtSectorNo);
    scene("LockArea", _lockAreaContainer)("AvailableArea", _avaliableAreaContainer)("TooltipInvoker", _tooltipInvoker);
}

void FactoryLockedContainerUI::OnShow() {
    const FactoryDbo& dbo = *Data().FactoryDbo;
    _txtFactory->SetText(dbo.Name);
    _txtSectorNo->SetText("SECTOR " + dbo.SectorDbo->Id);
    if (!TutorialHelper::IsTutorialActive() && dbo.SlotIndex != 0)
        _initializeAnimator->Play("FactoryInitializeShowAnim");
    _tooltipInvoker->Begin();
    _tooltipInvoker->SetData({.Info = "You need to upgrade\nBase Station.", .Orientation = ZTooltipOrientation::Left});
    // Comes after the tooltip is begun and filled, as it may disable it.
    RefreshState(dbo.LockedState);

    _btnUnlock->AddOnClickListener(this, [this] {
        Managers().Audio->PlayCommonButtonAudio();
        OnUnlockButtonClickEvent();
    });
}

// The view refreshes this container whatever the factory's state, so there may be no data to read.
void FactoryLockedContainerUI::OnRefresh() {
    if (HasData())
        RefreshState(Data().FactoryDbo->LockedState);
}

void FactoryLockedContainerUI::OnHide() {
    _tooltipInvoker->End();
    _btnUnlock->RemoveOnClickListener();
}

// Unlocked changes nothing here, since the view hides the whole container in that state.
void FactoryLockedContainerUI::RefreshState(FactoryLockedState state) {
    if (state == FactoryLockedState::Unlocked)
        return;
    const bool isAvailable = state == FactoryLockedState::Available;
    if (isAvailable)
        _tooltipInvoker->SetDisable(true);
    _lockAreaContainer->SetActive(!isAvailable);
    _avaliableAreaContainer->SetActive(isAvailable);
}

} // namespace vantrel
