#pragma once

#include "data/line/DepartmentDbo.h"

namespace vantrel {

struct WorkerDbo;

/// The ship that brings one factory its minerals.
struct TransporterDbo : DepartmentDbo {
    double MineralCapacity = 0;
    double MineralDeployCountPerSecond = 0;
    float CollectTime = 0; ///< Despite its name a speed: collecting takes 1 / CollectTime seconds.
    double BaseCost = 0;
    double FeatureRate = 0; ///< The growth of the capacity per level.
    double UpgradeCostRate = 0;
    int TriggerCount = 0;
    float LoadingTime = 0; ///< The seconds to unload a full load.
    double BaseMineralCapacity = 0;

    // From the configuration, at every start.
    int MaxLevel = 0;
    float FS_Multiplier = 0; ///< The base cost, in seconds of the first worker's earnings.
    int VisitCount = 0;      ///< The loads that fill the factory's storage.
    int WorkerIndex = 0;     ///< The base capacity is this worker's need at WorkerLevel.
    int WorkerLevel = 0;
    int PatternLoopSpeed = 0;
    int MaxLoopSpeedLevel = 0;
    float BaseLoopSpeed = 0;
    float MaxLoopSpeed = 0;
    int PatternLoadingTime = 0;
    int MaxLoadingTimeLevel = 0;
    float BaseLoadingTime = 0;
    float MaxLoadingTime = 0;
    int ConfigLevel = 0;
    float FeatureRateMultiplier = 0;
    int SlotIndex = 0; ///< That of its factory.

    bool IsMaxLevel() const { return Level == MaxLevel; }
    /// The two halves of a trip, in seconds.
    float GetTotalMineralCollectTime() const { return 1 / CollectTime; }
    double GetTotalMineralDeployTime() const { return MineralCapacity / MineralDeployCountPerSecond; }

    double CalculateNthLevelMineralCapacity(int targetLevel) const;
    float CalculateNthLevelLoopSpeed(int targetLevel) const;
    float CalculateNthLevelLoadingTime(int targetLevel) const;
    /// Minerals unloaded per second.
    double CalculateLoadingSpeed(int targetLevel) const;

    void SetBaseMineralCapacity(double value) { BaseMineralCapacity = value; }
    /// The growth that takes the capacity from the base to the total at the last level.
    double GetFeatureRate(double totalRequiredMineralMaxLevel, double baseMineralCapacity) const;
    void SetFeatureRate(double totalRequiredMineralMaxLevel);
    /// The growth of the cost, from the earnings of the factory's workers. Also sets BaseCost.
    double CalculateUpgradeCostRate(const SharedList<WorkerDbo>& workerDboList);

    void Fields(auto& json) {
        json(FIELDS(Id, Level, MineralCapacity, MineralDeployCountPerSecond, CollectTime, BaseCost, FeatureRate,
                    UpgradeCostRate, TriggerCount, LoadingTime, BaseMineralCapacity));
    }
};

} // namespace vantrel
