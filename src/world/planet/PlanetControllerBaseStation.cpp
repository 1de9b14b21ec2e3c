/*
 * Manages the base station's life on the planet: making it, placing it after the newest factory,
 * opening it and removing it. ControlShowBaseStation is the hub, reached at the start, when the
 * factory popup closes and when the opening animation ends, and it takes one step per call. When
 * the closing animation ends, the station either moves down the list or is removed for good. An
 * empty controller reference means there is no station.
 */
#include "data/Config.h"
#include "data/line/BaseStationDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/progress/BaseStationManager.h"
#include "framework/log/ZLog.h"
#include "shell/ManagerContainer.h"
#include "shell/MvcFactory.h"
#include "tutorial/TutorialHelper.h"
#include "world/basestation/BaseStationController.h"
#include "world/planet/PlanetController.h"

namespace vantrel {

void PlanetController::InitializeBuildingMVCs() {
    ZLog::Log("InitializeBuildingMVCs", ZLogName::PlanetController);
    const Shared<BaseStationDbo>& dbo = _model->Dbo()->BaseStationDbo;
    // At the highest level there is nothing left to build, so the reference stays empty.
    if (dbo->Level >= dbo->GetMaxLevel())
        return;
    const MvcFactory& mvc = MvcFactory::Instance();
    auto& station = mvc.CreateControllerBehaviour<vantrel::BaseStationController>(
        "BaseStation", mvc.CreateModel<BaseStationModel>(dbo), *_view->FactoryContainer);
    _baseStationController = &station;
    station.View()->OnOpenAnimCompleteEvent.Add(this, &PlanetController::ControlShowBaseStation);
    station.View()->OnCloseAnimCompleteEvent.Add(this, &PlanetController::OnBaseStationCloseAnimComplete);
    // Needs the reference assigned above, as it does not test for an empty one.
    ChangeBaseStationChildIndex();
    station.Begin();

    const FactoryDbo& newest = *_model->Dbo()->FactoryDboList.at(FindLastUnlockedFactory());
    if (TutorialHelper::IsPartComplete(TutorialPartId::Product) && newest.IsUnlocked())
        ControlShowBaseStation();
    else
        station.Node().SetActive(false);
}

void PlanetController::DeInitializeBuildingMVCs() {
    // The field is emptied first, so a second call, such as OnEnd after the last factory has been
    // opened, returns at once.
    const Ref<vantrel::BaseStationController> station = std::exchange(_baseStationController, nullptr);
    if (!station)
        return;
    station->View()->OnOpenAnimCompleteEvent.RemoveAll(this);
    station->View()->OnCloseAnimCompleteEvent.RemoveAll(this);
    station->End();
    station->Node().Destroy();
}

void PlanetController::ActivateBaseStation() {
    if (_baseStationController)
        _baseStationController->Node().SetActive(true);
}

void PlanetController::ChangeBaseStationChildIndex() {
    // With slot 2 as the newest, the station becomes child 3 and the factories from slot 3 on
    // follow it.
    _baseStationController->Node().SetSiblingIndex(FindLastUnlockedFactory() + 1);
}

// An inactive station is activated, an active one is opened, and an opened one starts its factory
// sequence. Nothing happens while the Product tutorial part is active or while the second worker
// of the newest factory is locked.
void PlanetController::ControlShowBaseStation() {
    if (!_baseStationController || TutorialHelper::IsPartActive(TutorialPartId::Product) ||
        _model->Dbo()->GetWorkerDbo(FindLastUnlockedFactory(), BASE_STATION_WORKER_SLOT)->Locked)
        return;
    vantrel::BaseStationController& station = *_baseStationController;
    if (station.View()->BaseStationIsOpened())
        station.RequestStartFactorySequence();
    else if (station.Node().IsActiveSelf())
        station.View()->OpenBaseStation();
    else
        station.Node().SetActive(true);
}

void PlanetController::OnBaseStationCloseAnimComplete() {
    // The index counts from zero: with five factories per sector, index 4 is the last.
    if (Managers().BaseStation->Dbo->CurrentFactoryIndex() + 1 == Config::FACTORY_COUNT_PER_SECTOR)
        DeInitializeBuildingMVCs();
    else
        ChangeBaseStationChildIndex();
}

} // namespace vantrel
