/*
 * Decides how much of the tutorial is replaced when its A/B tests switch it off. The tutorial
 * selector picks between a strategy that opens the menus at once and one that opens them with a
 * certain worker, and passes the menu view's calls on to it. The sector tutorial selector only
 * records that its part is to be completed. Both choose in OnInit, whose conditions depend on the
 * state of the game at that moment, so it matters when they are initialised.
 */
#include "backend/ServiceContainer.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryDataHelper.h"
#include "data/line/SectorRepository.h"
#include "data/player/GameFeatureRepository.h"
#include "data/tutorial/TutorialRepository.h"
#include "monetization/offers/OfferConfig.h"
#include "monetization/store/StoreManager.h"
#include "services/abtesting/ABStrategySelectors.h"
#include "services/abtesting/ABTestingService.h"
#include "shell/ManagerContainer.h"
#include "shell/menubar/GameMenuView.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/flow/TutorialPartProcessor.h"
#include "world/planet/GameSectorController.h"
#include "world/planet/PlanetController.h"
#include "world/worker/WorkerController.h"

namespace vantrel {
namespace {

// The base of both tutorial strategies: a subclass says whether the menus are open, and the locks
// follow from that.
class ABTutorialStrategy : public IABStrategy {
public:
    /// The store needs its catalogue as well.
    virtual bool AreMenusOpen() const = 0;
    // Empty by default, for a strategy whose answer never changes and so needs no events.
    virtual void AddEvents(GameMenuView& /*view*/) const {}
    virtual void RemoveEvents(GameMenuView& /*view*/) const {}

    void RefreshButtonLocks(GameMenuView& view) const {
        // The store has a second condition. If the menus are open but the store manager isn't
        // `Ready`, the product menu is unlocked and the store menu stays locked.
        view.SetLockStoreMenu(!AreMenusOpen() || Managers().Store->State() != StoreManagerState::Ready);
        view.SetLockProductMenu(!AreMenusOpen());
    }
};

class ABTutorialFullUnlockStrategy final : public ABTutorialStrategy {
    bool AreMenusOpen() const override { return true; }
};

/// Opens the menus with the worker who would have started the store's tutorial.
class ABTutorialLimitedStrategy final : public ABTutorialStrategy {
    bool AreMenusOpen() const override {
        // Looked up on each call, so the answer follows the worker's present state and nothing
        // needs to be invalidated.
        const Shared<GameFeatureDbo> store = Repositories().GameFeature->GetGameFeatureDbo(GameFeatureName::Store);
        return FactoryDataHelper::HasUnlockedWorker(store->SectorId, store->WorkerIndex);
    }

    void AddEvents(GameMenuView& view) const override {
        // A purchase can change the answer of AreMenusOpen, so the view is told of each one. It is
        // also the subscription's owner, which is how RemoveEvents finds the handler again.
        MainScreen().GameSectorController->PlanetController->WorkerPurchasedEvent.Add(&view,
                                                                                      &GameMenuView::OnWorkerPurchased);
    }

    void RemoveEvents(GameMenuView& view) const override {
        // The planet may have ended first.
        if (const auto& sector = MainScreen().GameSectorController)
            sector->PlanetController->WorkerPurchasedEvent.RemoveAll(&view);
    }
};

// A mere marker: CompleteSectorPart asks only whether it is there.
class ABSectorTutorialStrategy final : public IABStrategy {};

bool IsTutorialPartRunning() {
    return static_cast<bool>(Managers().Tutorial->CurrentPartProcessor());
}

} // namespace

void ABTutorialStrategySelector::OnInit() {
    // Past this point the choice is closed, but a strategy chosen earlier stays, because the early
    // return leaves `_strategy` alone.
    if (Repositories().Sector->CurrentSector()->Id != "1" || FactoryDataHelper::IsUnlocked(0))
        return;
    _abTutorialDbo = Services().ABTesting->GetABTestingDbo<ABTutorialDbo>(ABTestingId::Tutorial);
    // `Enabled` refers to the guided tutorial, so an enabled test keeps it and only a disabled one
    // goes on to a strategy.
    if (!_abTutorialDbo || _abTutorialDbo->Enabled)
        return;
    if (_abTutorialDbo->UnlockAll)
        _strategy = Share<ABTutorialFullUnlockStrategy>();
    else
        _strategy = Share<ABTutorialLimitedStrategy>();
}

void ABTutorialStrategySelector::CompleteAllParts(TutorialManager& tutorialManager) const {
    if (!HasStrategy())
        return;
    // Completes the parts one by one in the repository's order, whether or not they have been
    // started.
    for (const TutorialPartId part : Repositories().Tutorial->GetOrderList())
        tutorialManager.GetPartProcessor(part).Complete();
}

void ABTutorialStrategySelector::InitOfferRemoteConfig() const {
    // OnInit stores the record before it chooses a strategy, so having a strategy implies that a
    // record was found.
    if (HasStrategy())
        OfferConfig::Instance().INITIAL_OFFER_REQUEST_WORKER_UNLOCK_INDEX = _abTutorialDbo->OfferRequestWorkerIndex;
}

void ABTutorialStrategySelector::RefreshButtonLocks(GameMenuView& view) const {
    // Without a strategy the pointer is empty and the view's locks are left as they are.
    if (const auto strategy = GetStrategy<ABTutorialStrategy>())
        strategy->RefreshButtonLocks(view);
}

void ABTutorialStrategySelector::AddEvents(GameMenuView& view) const {
    if (const auto strategy = GetStrategy<ABTutorialStrategy>())
        strategy->AddEvents(view);
}

void ABTutorialStrategySelector::RemoveEvents(GameMenuView& view) const {
    if (const auto strategy = GetStrategy<ABTutorialStrategy>())
        strategy->RemoveEvents(view);
}

void ABSectorTutorialStrategySelector::OnInit() {
    // Has to be initialised while a part processor is current; before or after that, the test
    // isn't even read.
    if (!IsTutorialPartRunning())
        return;
    const auto test = Services().ABTesting->GetABTestingDbo<ABSectorTutorialDbo>(ABTestingId::SectorTutorial);
    // A missing test is not the same as a disabled one: without a record the Sector part runs as
    // usual.
    if (test && !test->Enabled)
        _strategy = Share<ABSectorTutorialStrategy>();
}

void ABSectorTutorialStrategySelector::CompleteSectorPart(TutorialManager& tutorialManager) const {
    if (HasStrategy())
        tutorialManager.GetPartProcessor(TutorialPartId::Sector).Complete();
}

} // namespace vantrel
