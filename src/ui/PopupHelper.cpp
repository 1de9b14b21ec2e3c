/*
 * Builds the data of a worker's popup by going from the worker's record to the live controller on
 * the planet shown, which creates it.
 */
#include "ui/PopupHelper.h"

#include "data/line/FactoryDbo.h"
#include "engine/core/Console.h"
#include "screens/upgrades/WorkerPopup.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "world/factory/FactoryController.h"
#include "world/planet/GameSectorController.h"
#include "world/planet/PlanetController.h"
#include "world/worker/WorkerController.h"

namespace vantrel {

WorkerPopupData PopupHelper::GetWorkerPopupData(const WorkerDbo& workerDbo) {
    const FactoryDbo& factoryDbo = *workerDbo.FactoryDbo;
    // Both lookups go by slot, not by id, so the record must belong to the planet on the screen;
    // one from elsewhere would lead to another factory or to none.
    const auto& factory = MainScreen().GameSectorController->PlanetController->Factories().at(factoryDbo.SlotIndex);
    Console::Log(fmt::format("GetWorkerPopupData -> Factory: {} - Worker: {}", factoryDbo.Id, workerDbo.Name));
    return factory->WorkerControllers().at(workerDbo.SlotIndex)->CreateWorkerPopupData();
}

} // namespace vantrel
