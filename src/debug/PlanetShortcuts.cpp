/*
 * Drives the planet's factories, workers and products through their own controllers, so that a
 * debug option can skip ahead in the game. The helpers find factories by way of the main screen
 * and give an empty result outside the main game state, which turns the factory shortcuts into
 * no-ops there. Completing the tutorial is the exception: only its menu part needs the planet.
 */
#include "debug/PlanetShortcuts.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/ProductDbo.h"
#include "data/tutorial/TutorialRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/research/ResearchProductManager.h"
#include "economy/states/StateManager.h"
#include "shell/ManagerContainer.h"
#include "shell/menubar/GameMenuView.h"
#include "shell/states/GameStateController.h"
#include "shell/states/GameStateView.h"
#include "shell/states/StateContainer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/flow/TutorialPartProcessor.h"
#include "world/factory/FactoryController.h"
#include "world/planet/GameSectorController.h"
#include "world/planet/PlanetController.h"
#include "world/transporter/TransporterController.h"
#include "world/worker/WorkerController.h"

namespace vantrel::PlanetShortcuts {
namespace {

constexpr double CASH_FOR_WORKERS = 1e249;

bool HasPlanet() {
    return StateManager::CurrentGameState() == GameState::MainGame;
}

std::vector<Ref<FactoryController>> Factories() {
    if (!HasPlanet())
        return {};
    return MainScreen().GameSectorController->PlanetController->Factories();
}

// Matches the stored slot index, not the position in the list, which may differ. Gives an empty
// reference when no factory has that slot.
Ref<FactoryController> FactoryInSlot(int index) {
    for (const Ref<FactoryController>& factory : Factories())
        if (factory->Model()->Dbo()->SlotIndex == index)
            return factory;
    return {};
}

// Adds the cash before any purchase and unlocks each factory before its workers. The cash is added
// even if all the workers are already owned, and whatever is not spent stays with the player.
void BuyWorkers(const std::vector<Ref<FactoryController>>& factories) {
    if (factories.empty())
        return;
    CurrencyManager& currency = *Managers().Currency;
    currency.IncreaseSoftCurrency(CASH_FOR_WORKERS);
    for (const Ref<FactoryController>& factory : factories) {
        factory->Unlock();
        for (const Ref<WorkerController>& worker : factory->WorkerControllers()) {
            // A second purchase would put the worker back to level 1.
            if (worker->Model()->Dbo()->Locked)
                worker->Purchase();
            // The game's very first worker takes all the cash.
            if (currency.SoftCurrencyValue() == 0)
                currency.IncreaseSoftCurrency(CASH_FOR_WORKERS);
        }
    }
}

} // namespace

void PlayFactoryUnlockAnimation() {
    for (const Ref<FactoryController>& factory : Factories()) {
        // Ends the whole run at the first factory that is not unlocked: with the second of three
        // still locked, only the first is animated.
        if (factory->Model()->Dbo()->LockedState != FactoryLockedState::Unlocked)
            return;
        factory->View()->PlayFactoryUnlockAnimation();
    }
}

void UnLockFactories() {
    for (const Ref<FactoryController>& factory : Factories())
        factory->Unlock();
}

void UnLockFactory(int index) {
    const Ref<FactoryController> factory = FactoryInSlot(index);
    if (!factory)
        return;
    factory->Unlock();
    // A copy, since the first upgrade judges the supply anew.
    const InsufficiencyAlertData alert = factory->Model()->AlertData;
    // Both levels come from the copied alert, so the transporter gets the level that was required
    // before the factory's upgrade.
    factory->Upgrade(alert.RequiredFactoryLevel);
    factory->TransporterController()->Upgrade(alert.RequiredTransporterLevel);
}

void UnLockWorkers() {
    BuyWorkers(Factories());
}

void UnLockFactoryWorkers(int index) {
    if (const Ref<FactoryController> factory = FactoryInSlot(index))
        BuyWorkers({factory});
}

void UpgradeFactoryProducts(int index) {
    const Ref<FactoryController> factory = FactoryInSlot(index);
    if (!factory)
        return;
    // Skips products at their top level: with 10 entries in LevelDataList, level 9 is still
    // researched and level 10 is not. Each remaining product gets one research completion per run.
    for (const Shared<WorkerDbo>& worker : factory->Model()->Dbo()->WorkerDboList)
        if (worker->ProductDbo->Level < std::ssize(worker->ProductDbo->LevelDataList))
            Managers().Research->ResearchComplete(worker->ProductDbo);
}

void UnlockTutorialAndAllLocks() {
    // Set before the parts are completed, so whatever completing them triggers already sees the
    // full unlock.
    FeatureConfig::TUTORIAL_FULL_UNLOCK_ENABLED.Set(true);
    // A copy, since completing a part may reorder the list.
    for (const TutorialPartId part : std::vector(Repositories().Tutorial->GetOrderList()))
        Managers().Tutorial->GetPartProcessor(part).Complete();
    // The menu bar belongs to the main screen, so outside the main game the tutorial is completed
    // but the two menu locks are left alone.
    if (!HasPlanet())
        return;
    GameMenuView& menuBar = *MainScreen().View()->GameMenuView;
    menuBar.SetLockStoreMenu(false);
    menuBar.SetLockProductMenu(false);
}

} // namespace vantrel::PlanetShortcuts
