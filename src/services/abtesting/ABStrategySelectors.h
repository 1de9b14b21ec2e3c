#pragma once

#include "services/abtesting/ABStrategySelector.h"

namespace vantrel {

class GameMenuView;
class IZComponent;
class Node;
class TutorialManager;
struct ABTutorialDbo;
struct FactoryDbo;
struct WorkerDbo;

/// Replaces the guided tutorial by an open game. It chooses only before the very first factory is built.
class ABTutorialStrategySelector final : public ABStrategySelector {
public:
    void CompleteAllParts(TutorialManager& tutorialManager) const;
    void InitOfferRemoteConfig() const;
    void RefreshButtonLocks(GameMenuView& view) const;
    void AddEvents(GameMenuView& view) const;
    void RemoveEvents(GameMenuView& view) const;

private:
    void OnInit() override;

    Shared<ABTutorialDbo> _abTutorialDbo;
};

/// Skips the tutorial's Sector part. It chooses only while a part is running.
class ABSectorTutorialStrategySelector final : public ABStrategySelector {
public:
    void CompleteSectorPart(TutorialManager& tutorialManager) const;

private:
    void OnInit() override;
};

/// Brings the claw machine: its launch button, and the indicator on the worker who unlocks it.
class ABClawMachinev2StrategySelector final : public ABStrategySelector {
public:
    void StartMiniGameForTheFirstTime(const WorkerDbo& worker) const;
    void ChangeMiniGameLaunchState(IZComponent& launchButton) const;
    void RefreshMiniGameLaunchUI(IZComponent& launchButton) const;
    void ChangeMiniGameIndicatorState(Node& indicator, const WorkerDbo& worker) const;
    /// After a purchase in a factory: calls `refreshWorker` with the slot whose indicator may have changed, if any.
    void ChangeMiniGameIndicatorState(const FactoryDbo& factory, int workerCount,
                                      const std::function<void(int)>& refreshWorker) const;

private:
    void OnInit() override;
};

} // namespace vantrel
