#pragma once

#include "data/line/FactoryDbo.h"
#include "economy/progress/AlertManager.h"
#include "framework/mvc/ZModel.h"

namespace vantrel {

/// Whether production uses up minerals. A factory has no mode before its first step.
enum class FactoryMode { Normal = 1, UnlimitedMineral };

/// A factory's saved data, what its controller and views share beyond that, and its formulas by level.
class FactoryModel final : public ZModel<FactoryDbo> {
public:
    int ViewOrderInLayer = 0;
    double MinUpgradePrice = 0; ///< Of the next level.
    InsufficiencyAlertData AlertData;
    int NextRewardLevel = 0; ///< As it stood before the latest upgrade.
    FactoryMode Mode{};
    bool IsOutOfSpace = false; ///< The delivery under way has filled the storage.

    bool IsStorageEmpty() const;
    /// Of all levels from the present one up to the target.
    double GetUpgradePrice(int targetLevel) const;
    /// What the player's cash would buy if there were no last level.
    int GetMaxPurchasableUpgradeCount() const;
    float GetProductLineSpeed(int level) const { return Dbo()->CalculateNthLevelProductLineSpeed(level); }
    double GetMineralCapacity(int level) const { return Dbo()->CalculateNthLevelMineralCapacity(level); }
    /// The need of all bought workers, those who have broken down included.
    double GetRequiredTotalMineralCountPerSecond() const;
    /// -1 when none is bought.
    int GetLastUnlockedWorkerIndex() const;

private:
    void OnSetDbo() override;
};

} // namespace vantrel
