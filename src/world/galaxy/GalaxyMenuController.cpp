/*
 * Runs the galaxy menu from opening to closing. On begin it pairs each sector of the model with
 * one of the view's item views, starts a controller for each pair, subscribes to them and lets the
 * sector tutorial catch up. A chosen sector comes back through the item controllers as an event,
 * which either asks the owner to leave the menu or starts the change of sector. The item list is
 * shared by setup, subscription and teardown, so it must be filled before events are added and
 * emptied only after they are removed.
 */
#include "world/galaxy/GalaxyMenuController.h"

#include "data/RepositoryManager.h"
#include "data/line/GalaxyDbo.h"
#include "data/line/SectorRepository.h"
#include "economy/player/AnalyticHelper.h"
#include "economy/sectors/SectorManager.h"
#include "engine/core/Application.h"
#include "screens/galaxy/SectorTutorial.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "shell/MvcFactory.h"
#include "tutorial/TutorialConfig.h"
#include "tutorial/TutorialDataStore.h"
#include "world/galaxy/GalaxyMenuSectorItemController.h"

namespace vantrel {

namespace {

/// One opening may carry the tutorial over several steps, which the player has taken while it was not looking.
void TutorialAction() {
    using namespace SectorTutorial;
    if (!IsInProgress())
        return;

    const Shared<SectorDbo> sector =
        Repositories().Sector->GetSectorDbo(TutorialConfig::SECTOR_TUTORIAL_INTEGRITY_FINISH_SECTOR_ID);
    ReportMenuShow();
    // The steps are separate ifs and not an else chain, so that a step reached through one report
    // can be handled by a later check in the same run.
    if (IsAtStep(2)) {
        if (sector->State != SectorState::Available)
            ReportUnlockStart(sector->Id);
        SendGalaxyScreenOpen();
    }
    if (IsAtStep(3) && sector->State != SectorState::Processing)
        ReportUnlockComplete(sector->Id);
    if (IsAtStep(4)) {
        if (TutorialDataStore::SectorDiscoveredPopupOpened())
            ReportDiscoveredPopupShow();
        SendDiscoveredPopupShow();
    }
    if (IsAtStep(5))
        ReportDiscoveredPopupHide();
    // The menu report at the top came before the steps in between, so a run that arrives at step 6
    // here makes it again.
    if (IsAtStep(6))
        ReportMenuShow();
    if (IsAtStep(7) && sector->State == SectorState::UnLocked)
        ReportDownload(sector->Id);
    // Asked a second time on purpose of order: it holds only if the tutorial still rests on step 2
    // after the checks above.
    if (IsAtStep(2))
        Analytics().SendEvent(
            TutorialSectorV2AnalyticEvent{.NameParam = ZAnalyticEventNameParam::TutorialSectorV2GalaxyScreenOpen});
}

} // namespace

void GalaxyMenuController::OnBegin() {
    _view->Begin();
    InitializeInnerMVCs();
    AddEvents();
    TutorialAction();
    AnalyticHelper::SetScreenType(AnalyticScreenType::Galaxy);
}

void GalaxyMenuController::OnEnd() {
    // Unsubscribing walks the item list, which the next call clears.
    RemoveEvents();
    DeInitializeInnerMVCs();
    _view->End();
    _model = nullptr;
}

void GalaxyMenuController::OnAddEvents() {
    _view->OnGalaxyMenuHideEvent.Add(this, &GalaxyMenuController::OnGalaxyMenuHide);
    for (const auto& item : _sectorItemControllerList)
        item->OnGalaxyMenuSectorItemSelectSectorEvent.Add(this,
                                                          &GalaxyMenuController::OnGalaxyMenuSectorItemSelectSector);
}

void GalaxyMenuController::OnRemoveEvents() {
    _view->OnGalaxyMenuHideEvent.RemoveAll(this);
    for (const auto& item : _sectorItemControllerList)
        item->OnGalaxyMenuSectorItemSelectSectorEvent.RemoveAll(this);
}

void GalaxyMenuController::InitializeInnerMVCs() {
    const MvcFactory& factory = MvcFactory::Instance();
    for (const Shared<SectorDbo>& sector : _model->Dbo()->SectorDboList) {
        // The number of items made so far picks the view, so the first sector takes view 0 and the
        // second view 1. The view must hold at least as many items as there are sectors, or at()
        // throws.
        const auto item = factory.CreateController<GalaxyMenuSectorItemController>(
            factory.CreateModel<GalaxyMenuSectorItemModel>(sector),
            _view->SectorItemViewList().at(_sectorItemControllerList.size()));
        item->Begin();
        _sectorItemControllerList.push_back(item);
    }
}

void GalaxyMenuController::DeInitializeInnerMVCs() {
    for (const auto& item : _sectorItemControllerList) {
        item->End();
        // A tap on this very item may be what closes the menu.
        App().Retire(item.Pointer());
    }
    const auto& views = _view->SectorItemViewList();
    // Views beyond the last sector have no controller to end them: with 3 sectors and 5 views,
    // this ends views 3 and 4. The count comes from the item list, so the list is cleared
    // afterwards.
    for (size_t i = _sectorItemControllerList.size(); i < views.size(); ++i)
        views[i]->End();
    _sectorItemControllerList.clear();
}

void GalaxyMenuController::OnGalaxyMenuSectorItemSelectSector(const GalaxyMenuSectorItemSelectSectorEventArgs& e) {
    const SectorDbo& sector = *e.SectorDbo;
    // Items raise their event in whatever state they are, so a sector that is not unlocked is
    // turned away here.
    if (sector.State != SectorState::UnLocked)
        return;
    // The player is already in this sector, so leaving the menu is all that is needed.
    if (Managers().Sector->IsCurrentSector(sector.Id))
        OnGalaxyMenuHideEvent({.MenuId = GameMenuId::Galaxy});
    else
        Managers().Sector->StartSectorChangeProcess(sector.Id);
}

} // namespace vantrel
