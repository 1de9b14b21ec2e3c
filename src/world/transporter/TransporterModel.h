#pragma once

#include "data/line/TransporterDbo.h"
#include "economy/progress/AlertManager.h"
#include "framework/mvc/ZModel.h"

namespace vantrel {

/// Only Collect and Deploy pass with time. In the others the ship waits for the tutorial.
NAMED_ENUM(TransporterState, None, Idle, Collect, Collect_Idle, Deploy, Deploy_Idle);
/// After a delivery the ship leaves for good (in the first tutorial), or fetches the next load.
enum class TransporterMode { Trigger, Auto };

class TransporterModel final : public ZModel<TransporterDbo> {
public:
    Shared<FactoryDbo> CurrentFactoryDbo;
    TransporterMode Mode = TransporterMode::Trigger;
    TransporterState State = TransporterState::None;
    double MinUpgradePrice = 0; ///< Of the next level.
    int ViewOrderInLayer = 0;
    InsufficiencyAlertData AlertData;

    /// Of all levels from the present one up to the target.
    double GetUpgradePrice(int targetLevel) const;
    /// What the player's cash would buy if there were no last level.
    int GetMaxUpgradeCount() const;
    double GetMineralCapacity(int level) const { return Dbo()->CalculateNthLevelMineralCapacity(level); }
    double GetMineralDeployPerSecond(int level) const { return Dbo()->CalculateLoadingSpeed(level); }
    float GetMineralCollectPerSecond(int level) const { return Dbo()->CalculateNthLevelLoopSpeed(level); }

    /// How many times faster than at the first level.
    float GetCollectSpeedModifier() const { return Dbo()->CollectTime / Dbo()->BaseLoopSpeed; }
    float GetDeploySpeedModifier() const { return Dbo()->BaseLoadingTime / Dbo()->LoadingTime; }

private:
    void OnSetDbo() override { MinUpgradePrice = GetUpgradePrice(Dbo()->Level + 1); }
};

} // namespace vantrel
