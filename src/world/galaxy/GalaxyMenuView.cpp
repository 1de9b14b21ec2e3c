/*
 * Switches the galaxy map and its parallax backgrounds on and off, and turns a press of the close
 * button into a request to leave. The press only plays the sound, reports to analytics and raises
 * the event; the view stays up until its owner ends it. The sector items are bound here, but
 * GalaxyMenuController begins and ends them.
 */
#include "world/galaxy/GalaxyMenuView.h"

#include "framework/widgets/ZButton.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "ui/effects/ParallaxEffect.h"
#include "world/galaxy/GalaxyMenuSectorItemView.h"

namespace vantrel {

REGISTER_COMPONENT(GalaxyMenuView);

void GalaxyMenuView::Bind(Binder& scene) {
    scene("BtnHide", _btnHide)("Sectors", _sectorItemViewList)("Backgrounds", _parallaxEffectBackgrounds);
}

void GalaxyMenuView::OnBegin() {
    Node().SetActive(true);
    _parallaxEffectBackgrounds->Show();
    AddEvents();
}

void GalaxyMenuView::OnEnd() {
    RemoveEvents();
    _parallaxEffectBackgrounds->Hide();
    Node().SetActive(false);
    _model = nullptr;
}

void GalaxyMenuView::OnAddEvents() {
    _btnHide->AddOnClickListener(this, &GalaxyMenuView::OnBtnHideClick);
}

void GalaxyMenuView::OnRemoveEvents() {
    _btnHide->RemoveOnClickListener();
}

void GalaxyMenuView::OnBtnHideClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Analytics().Firebase->GalaxyScreenClose({.EventName = "GalaxyScreenCloseExitButton"});
    OnGalaxyMenuHideEvent({.MenuId = GameMenuId::Galaxy});
}

} // namespace vantrel
