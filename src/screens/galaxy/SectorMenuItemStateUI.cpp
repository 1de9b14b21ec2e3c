/*
 * Draws the looks of a sector that is unlocked, closed or downloading. Each look sets the shared
 * planet through InitPlanet when it is shown, and fills its own parts. The closed looks share one
 * tooltip flow and differ in the text they return from Reason. The downloading look follows
 * SectorManager's events from OnShow to OnHide, and both the timer events and the download reports
 * end in SetFill.
 */
#include "screens/galaxy/SectorMenuItemStateUI.h"

#include "data/line/SectorDbo.h"
#include "economy/sectors/SectorManager.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZLog.h"
#include "screens/galaxy/SectorPlanetIconComponent.h"
#include "shell/ManagerContainer.h"
#include "ui/tooltips/TooltipInvokerComponent.h"

namespace vantrel {

REGISTER_COMPONENT(SectorMenuItemUnlockedStateUI);
REGISTER_COMPONENT(SectorMenuItemLockedStateUI);
REGISTER_COMPONENT(SectorMenuItemNotAvailableStateUI);
REGISTER_COMPONENT(SectorMenuItemDownloadingStateUI);

namespace {

constexpr int PRESTIGE_COUNT = 3;
constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};

// Cuts the remainder off instead of rounding, so 0.999 gives 99, and 100 appears only once the
// fraction reaches 1.
int Percent(float fraction) {
    return static_cast<int>(fraction * 100);
}

} // namespace

void SectorMenuItemStateUI::BindBase(Binder& scene) {
    scene("../../../BtnSector/Planet", _imgPlanet);
}

// A colour is passed for both looks, since the planet is shared and could otherwise keep the grey
// of an earlier look.
void SectorMenuItemStateUI::InitPlanet(PlanetLook look) {
    _imgPlanet->Show({.PlanetId = Sector().PlanetId, .Color = look == PlanetLook::Grey ? GREY : Color{}});
}

void SectorMenuItemUnlockedStateUI::Bind(Binder& scene) {
    scene("TxtPrestigeCount", _txtPrestigeCount)("Prestige", _prestigeContainer);
    scene("CurrentSectorIndicator", _currentSectorIndicatorImg);
}

void SectorMenuItemUnlockedStateUI::OnShow() {
    _prestigeContainer->SetActive(true);
    _txtPrestigeCount->SetText(std::to_string(PRESTIGE_COUNT));
    _currentSectorIndicatorImg->SetActive(Managers().Sector->IsCurrentSector(Sector().Id));
    InitPlanet(PlanetLook::Lit);
}

void SectorMenuItemClosedStateUI::Bind(Binder& scene) {
    scene("TooltipInvoker", _tooltipInvoker);
}

void SectorMenuItemClosedStateUI::OnShow() {
    InitPlanet(PlanetLook::Grey);
    _tooltipInvoker->Begin();
    _tooltipInvoker->SetData({.Info = Reason()});
}

void SectorMenuItemClosedStateUI::OnHide() {
    _tooltipInvoker->End();
}

std::string SectorMenuItemLockedStateUI::Reason() const {
    return fmt::format("Complete Sector {}.", Sector().UnLockSectorId);
}

void SectorMenuItemDownloadingStateUI::Bind(Binder& scene) {
    scene("TxtProgress", _txtFillPercentage)("Fill", _fillImg);
}

void SectorMenuItemDownloadingStateUI::OnShow() {
    InitPlanet(PlanetLook::Grey);
    RefreshChilds();
    SectorManager& sectors = *Managers().Sector;
    sectors.OnDownloadingTimerStartEvent.Add(this, &SectorMenuItemDownloadingStateUI::RefreshChilds);
    sectors.OnDownloadingTimerTickEvent.Add(this, &SectorMenuItemDownloadingStateUI::RefreshChilds);
    sectors.OnDownloadingTimerCompleteEvent.Add(this, &SectorMenuItemDownloadingStateUI::RefreshChilds);
    sectors.OnDownloadProcessEvent.Add(this, &SectorMenuItemDownloadingStateUI::OnDownloadProcess);
}

// Has to work without an OnShow before it, when there is no subscription to remove.
void SectorMenuItemDownloadingStateUI::OnHide() {
    SectorManager& sectors = *Managers().Sector;
    sectors.OnDownloadingTimerStartEvent.RemoveAll(this);
    sectors.OnDownloadingTimerTickEvent.RemoveAll(this);
    sectors.OnDownloadingTimerCompleteEvent.RemoveAll(this);
    sectors.OnDownloadProcessEvent.RemoveAll(this);
}

void SectorMenuItemDownloadingStateUI::RefreshChilds() {
    const SectorManager& sectors = *Managers().Sector;
    // The casts come before the division so that whole numbers are not cut down to 0: 30 passed
    // out of 120 gives 0.25.
    SetFill(static_cast<float>(sectors.DownloadingTimePassed()) / static_cast<float>(sectors.DownloadDuration()));
}

// Percentage is used as a fraction in which 1 is complete, like the timer's share: 0.456 fills
// that part of the bar and reads %45.
void SectorMenuItemDownloadingStateUI::OnDownloadProcess(const SectorDownloadProcessEventsArgs& e) {
    SetFill(e.Percentage);
    ZLog::Log(fmt::format("SectorMenuItemDownloadingStateUI - Downloading...{})", Percent(e.Percentage)),
              ZLogName::Sector);
}

void SectorMenuItemDownloadingStateUI::SetFill(float fraction) {
    _fillImg->FillAmount = fraction;
    _txtFillPercentage->SetText(fmt::format("%{}", Percent(fraction)));
}

} // namespace vantrel
