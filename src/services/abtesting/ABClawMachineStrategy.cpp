/*
 * Ties the claw machine to one worker slot, given by sector, factory and worker index, and does so
 * only while the A/B test is on. The selector takes a strategy when the stored test is enabled,
 * and its operations check for that strategy first. Until the worker is unlocked the indicator may
 * show on them; from then on the launch button may show instead. Callers have to ask for a
 * refresh, since nothing here listens for changes.
 */
#include "backend/ServiceContainer.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryDataHelper.h"
#include "data/line/FactoryDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/WorkerDbo.h"
#include "data/minigame/ClawMachineMiniGameData.h"
#include "framework/ui/ZComponent.h"
#include "minigame/MiniGameConfig.h"
#include "minigame/MiniGameManager.h"
#include "services/abtesting/ABStrategySelectors.h"
#include "services/abtesting/ABTestingService.h"
#include "shell/ManagerContainer.h"

namespace vantrel {
namespace {

using namespace MiniGameConfig;

// Carries no behaviour: its presence alone turns the selector's operations on.
class ABClawMachinev2Strategy final : public IABStrategy {};

bool IsMachineInThisSector() {
    return Repositories().Sector->CurrentSector()->Id == MINI_GAME_INDICATOR_SHOW_SECTOR_ID;
}

// Compares slots within the current sector only, so the worker passed in must belong to that
// sector.
bool UnlocksMachine(const WorkerDbo& worker) {
    return IsMachineInThisSector() && worker.FactoryDbo->SlotIndex == MINI_GAME_INDICATOR_SHOW_FACTORY_INDEX &&
           worker.SlotIndex == MINI_GAME_INDICATOR_SHOW_WORKER_INDEX;
}

bool AllowShowMiniGameLaunch() {
    return IsMachineInThisSector() && FactoryDataHelper::HasUnlockedWorker(MINI_GAME_INDICATOR_SHOW_SECTOR_ID,
                                                                           MINI_GAME_INDICATOR_SHOW_FACTORY_INDEX,
                                                                           MINI_GAME_INDICATOR_SHOW_WORKER_INDEX);
}

// The indicator needs the worker still locked, where the launch button needs them unlocked. It
// also waits for the first worker of the first factory in sector "1".
bool AllowShowMiniGameIndicator(const WorkerDbo& worker) {
    return UnlocksMachine(worker) && worker.Locked && FactoryDataHelper::HasUnlockedWorker("1", 0, 0);
}

} // namespace

void ABClawMachinev2StrategySelector::OnInit() {
    // A missing or disabled test leaves `_strategy` as it was, so a repeated Init can add the
    // strategy but never withdraws it.
    const auto test = Services().ABTesting->GetABTestingDbo<ABClawMachinev2Dbo>(ABTestingId::ClawMachinev2);
    if (test && test->Enabled)
        _strategy = Share<ABClawMachinev2Strategy>();
}

void ABClawMachinev2StrategySelector::StartMiniGameForTheFirstTime(const WorkerDbo& worker) const {
    if (!HasStrategy() || !UnlocksMachine(worker))
        return;
    Managers().MiniGame->StartMiniGame(ClawMachineMiniGameData::ID);
}

void ABClawMachinev2StrategySelector::ChangeMiniGameLaunchState(IZComponent& launchButton) const {
    // Acts only when the wanted and the present visibility differ, so repeated calls don't show or
    // hide the button again.
    if (!HasStrategy() || AllowShowMiniGameLaunch() == launchButton.Visible())
        return;
    if (launchButton.Visible()) {
        launchButton.Hide();
        launchButton.Node().SetActive(false);
    } else {
        // The node is activated before Show and, in the other branch, deactivated after Hide, so
        // both run on an active node.
        launchButton.Node().SetActive(true);
        launchButton.Show();
    }
}

void ABClawMachinev2StrategySelector::RefreshMiniGameLaunchUI(IZComponent& launchButton) const {
    if (HasStrategy() && launchButton.Visible())
        launchButton.Refresh();
}

void ABClawMachinev2StrategySelector::ChangeMiniGameIndicatorState(Node& indicator, const WorkerDbo& worker) const {
    if (HasStrategy())
        indicator.SetActive(AllowShowMiniGameIndicator(worker));
}

void ABClawMachinev2StrategySelector::ChangeMiniGameIndicatorState(
    const FactoryDbo& factory, int workerCount, const std::function<void(int)>& refreshWorker) const {
    // The count must exceed the zero-based index for the slot to exist: index 2 needs at least 3
    // workers. Otherwise `refreshWorker` isn't called.
    if (HasStrategy() && factory.SlotIndex == MINI_GAME_INDICATOR_SHOW_FACTORY_INDEX &&
        workerCount > MINI_GAME_INDICATOR_SHOW_WORKER_INDEX)
        refreshWorker(MINI_GAME_INDICATOR_SHOW_WORKER_INDEX);
}

} // namespace vantrel
