/*
 * Shows one sector on the galaxy map and keeps its look up to date. Beginning fills in the texts,
 * has SetState pick one state panel, and then subscribes to the button and to the sector manager,
 * whose state changes lead back to SetState. A tap is reported to analytics and, at the right
 * step, to the tutorial, then raised as an event; the listener decides whether the sector can be
 * entered.
 */
#include "world/galaxy/GalaxyMenuSectorItemView.h"

#include "data/line/SectorDbo.h"
#include "economy/sectors/SectorManager.h"
#include "engine/render/Text.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "framework/widgets/ZButton.h"
#include "screens/galaxy/SectorMenuItemStateUI.h"
#include "screens/galaxy/SectorTutorial.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(GalaxyMenuSectorItemView);

namespace {

using enum SectorState;

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::GalaxyMenuSectorItem);
}

} // namespace

void GalaxyMenuSectorItemView::Bind(Binder& scene) {
    scene("TxtSectorNo", _txtSectorNo)("TxtPlanetName", _txtPlanetName)("States", _stateUIs)("BtnSector", _btnSector);
}

void GalaxyMenuSectorItemView::OnBegin() {
    const SectorDbo& sector = *_model->Dbo();
    Node().SetActive(true);
    _txtSectorNo->SetText("SECTOR " + sector.Id);
    _txtPlanetName->SetText(sector.Name);
    _btnSector->Node().SetName("BtnChange_Sector" + sector.Id);
    SetState();
    AddEvents();
}

void GalaxyMenuSectorItemView::OnEnd() {
    // The state handler reads the model, so it is removed before the model is dropped.
    RemoveEvents();
    Node().SetActive(false);
    HideAllStateObjects();
    _model = nullptr;
}

void GalaxyMenuSectorItemView::OnAddEvents() {
    _btnSector->AddOnClickListener(this, &GalaxyMenuSectorItemView::OnSectorButtonClick);
    Managers().Sector->OnStateChangeEvent.Add(this, &GalaxyMenuSectorItemView::OnSectorStateChange);
}

void GalaxyMenuSectorItemView::OnRemoveEvents() {
    _btnSector->RemoveOnClickListener();
    Managers().Sector->OnStateChangeEvent.RemoveAll(this);
}

void GalaxyMenuSectorItemView::SetState() {
    Log("(SetState)");
    HideAllStateObjects();

    const Shared<SectorDbo> sector = _model->Dbo();
    // A state outside the range from UnLocked to NotAvailable is drawn as Processing, which keeps
    // the index below within the panels.
    const SectorState state = sector->State < UnLocked || sector->State > NotAvailable ? Processing : sector->State;
    // The panel's index is the distance from UnLocked: UnLocked itself gives 0, and the state two
    // places after it gives 2. A new SectorState within the range needs a panel at the matching
    // place.
    SectorMenuItemStateUI& stateUI = *_stateUIs.at(static_cast<int>(state) - static_cast<int>(UnLocked));
    Log(fmt::format("(Init_{})", stateUI.Node().Name()));
    stateUI.Show({.SectorDbo = sector});

    // Downloading hides the sector number, and Available and NotAvailable bring it back; the
    // remaining states leave it as it was.
    if (state == Available || state == Downloading || state == NotAvailable)
        _txtSectorNo->Node().SetActive(state != Downloading);
    // Catches a sector that becomes unlocked while the menu is open, when no new opening would
    // report it.
    if (state == UnLocked && SectorTutorial::IsInProgress() && SectorTutorial::IsAtStep(7))
        SectorTutorial::ReportDownload(sector->Id);
}

void GalaxyMenuSectorItemView::HideAllStateObjects() {
    for (const Ref<SectorMenuItemStateUI>& stateUI : _stateUIs)
        stateUI->Hide();
}

void GalaxyMenuSectorItemView::OnSectorStateChange(const SectorStateChangeEventArgs& e) {
    Log("GalaxyMenuSectorItemController: Event: OnSectorStateChange)");
    // A change in the sector named by UnLockSectorId also redraws this item, besides a change in
    // its own.
    if (e.SectorDbo == _model->Dbo() || e.SectorDbo->Id == _model->Dbo()->UnLockSectorId)
        SetState();
}

void GalaxyMenuSectorItemView::OnSectorButtonClick() {
    // Held in a local because the event may close the menu, and ending this view drops the model.
    // For the same reason the event is raised last.
    const Shared<SectorDbo> sector = _model->Dbo();
    Analytics().Firebase->GalaxyScreenClose({.EventName = "GalaxyScreenCloseHomePlanet"});
    if (SectorTutorial::IsInProgress() && SectorTutorial::IsAtStep(8))
        SectorTutorial::ReportSectorChange(sector->Id);
    ZEventExtension::Raise(OnGalaxyMenuSectorItemSelectSectorEvent, this, {.SectorDbo = sector});
}

} // namespace vantrel
