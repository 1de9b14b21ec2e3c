#pragma once

#include "engine/core/JsonFields.h"

// The tuning of one sector, a record for each kind of department. InitialDataManager derives the game's numbers from
// them, mostly into fields of the same name, where they are explained. A list is by factory slot unless it says
// otherwise.
namespace vantrel {

struct BaseStationConfigDbo {
    std::string SectorId;
    int UpgradeCountPerFactory = 0;
    std::vector<int> WorkerLevelForPlanet;
    int WorkerIndex = 0;
    int WorkerLevel = 1;
    float PlanetMultiplier = 100;
    std::vector<int> MaxPlanetLevel;

    void Fields(auto& json) {
        json(FIELDS(SectorId, UpgradeCountPerFactory, WorkerLevelForPlanet, WorkerIndex, WorkerLevel, PlanetMultiplier,
                    MaxPlanetLevel));
    }
};

struct FactoryConfigDbo {
    std::string SectorId;
    int MaxLevel = 0;
    float BaseCost = 0; ///< Only stored: a factory's cost follows from its first worker.
    int PatternProductionLineSpeed = 0;
    int MaxProductionLineSpeedLevel = 0;
    float BaseProductionLineSpeed = 0;
    float MaxProductionLineSpeed = 0;
    std::vector<float> FS_Multiplier;
    int ConfigLevel = 1;
    float FeatureRateMultiplier = 2;

    void Fields(auto& json) {
        json(FIELDS(SectorId, MaxLevel, BaseCost, PatternProductionLineSpeed, MaxProductionLineSpeedLevel,
                    BaseProductionLineSpeed, MaxProductionLineSpeed, FS_Multiplier, ConfigLevel,
                    FeatureRateMultiplier));
    }
};

struct TransporterConfigDbo {
    std::string SectorId;
    int MaxLevel = 0;
    int WorkerLevel = 0;
    int WorkerIndex = 0;
    int WorkerMaxLevel = 0; ///< The last level's capacity is what all the workers need at this level.
    std::vector<int> VisitCount;
    std::vector<float> FS_Multiplier;
    int PatternLoopSpeed = 0;
    int MaxLoopSpeedLevel = 0;
    float BaseLoopSpeed = 0;
    float MaxLoopSpeed = 0;
    int PatternLoadingTime = 0;
    int MaxLoadingTimeLevel = 0;
    float BaseLoadingTime = 0;
    float MaxLoadingTime = 0;
    int TutorialWorkerLevel = 17;
    int TutorialWorkerIndex = 0;
    int ConfigLevel = 1;
    float FeatureRateMultiplier = 2;

    void Fields(auto& json) {
        json(FIELDS(SectorId, MaxLevel, WorkerLevel, WorkerIndex, WorkerMaxLevel, VisitCount, FS_Multiplier,
                    PatternLoopSpeed, MaxLoopSpeedLevel, BaseLoopSpeed, MaxLoopSpeed, PatternLoadingTime,
                    MaxLoadingTimeLevel, BaseLoadingTime, MaxLoadingTime, TutorialWorkerLevel, TutorialWorkerIndex,
                    ConfigLevel, FeatureRateMultiplier));
    }
};

// These four each hold one factory's values, by worker slot.

struct WorkerRateUpgradeCost {
    std::vector<float> RateUpgradeCost;

    void Fields(auto& json) { json(FIELDS(RateUpgradeCost)); }
};

struct WorkerLevelForPurchase {
    std::vector<int> LevelForPurchase; ///< The level of the previous worker whose cost prices this one.

    void Fields(auto& json) { json(FIELDS(LevelForPurchase)); }
};

struct WorkerNextBuildTime {
    std::vector<float> NextBuildTime;

    void Fields(auto& json) { json(FIELDS(NextBuildTime)); }
};

struct WorkerAmortisingDurations {
    std::vector<float> AmortisingDurations;

    void Fields(auto& json) { json(FIELDS(AmortisingDurations)); }
};

struct WorkerConfigDbo {
    std::string SectorId;
    int MaxLevel = 0;
    double BaseMineralRequirement = 0; ///< This and BaseCost are those of the sector's first worker.
    float BaseCost = 0;
    float FeatureUpgradeRate = 0;
    std::vector<float> FeatureBuildRate; ///< The growth of the mineral need from one worker to the next.
    int PatternProductionSpeed = 0;
    int MaxProductionSpeedLevel = 0;
    float BaseProductionSpeed = 0;
    float MaxProductionSpeed = 0;
    std::vector<WorkerRateUpgradeCost> RateUpgradeCostList;
    int WorkerLevelForShip = 0;
    int WorkerLevelForFactory = 0;
    std::vector<WorkerLevelForPurchase> WorkerLevelForPurchaseList;
    std::vector<WorkerNextBuildTime> NextBuildTimeList;
    float AmortisingRate = 0;
    std::vector<WorkerAmortisingDurations> AmortisingDurationsList;
    std::vector<float> NextFactoryWorkerMultiplierList;
    float MaxProcessedMineralPerSecond = 2;
    float ProductProduceCountPerSecond = 2; ///< For a worker whose speed comes out as 0.

    void Fields(auto& json) {
        json(FIELDS(SectorId, MaxLevel, BaseMineralRequirement, BaseCost, FeatureUpgradeRate, FeatureBuildRate,
                    PatternProductionSpeed, MaxProductionSpeedLevel, BaseProductionSpeed, MaxProductionSpeed,
                    RateUpgradeCostList, WorkerLevelForShip, WorkerLevelForFactory, WorkerLevelForPurchaseList,
                    NextBuildTimeList, AmortisingRate, AmortisingDurationsList, NextFactoryWorkerMultiplierList,
                    MaxProcessedMineralPerSecond, ProductProduceCountPerSecond));
    }
};

struct ProductConfigDbo {
    std::string SectorId;
    std::vector<int> LevelRequirements; ///< By research step.
    /// The price increments rise from Min to Max percent in NumberOfProduct steps, rounded by ProductDivider.
    int ProductBaseIncrementMax = 0;
    int ProductBaseIncrementMin = 0;
    int NumberOfProduct = 0;
    int ProductDivider = 0;
    std::vector<int> WaitingTime; ///< Hours, by research step.

    void Fields(auto& json) {
        json(FIELDS(SectorId, LevelRequirements, ProductBaseIncrementMax, ProductBaseIncrementMin, NumberOfProduct,
                    ProductDivider, WaitingTime));
    }
};

struct SectorConfigDbo {
    std::string SectorId;
    /// The unlock costs Multiplier times the upgrade to WorkerLevel of this worker of the paying sector.
    int FactoryIndex = 0;
    int WorkerIndex = 0;
    int WorkerLevel = 0;
    double Multiplier = 1;
    std::string RequiredSectorCashId;
    double UnlockDuration = 0; ///< Minutes.

    void Fields(auto& json) {
        json(
            FIELDS(SectorId, FactoryIndex, WorkerIndex, WorkerLevel, Multiplier, RequiredSectorCashId, UnlockDuration));
    }
};

/// The backend sends a sector's whole research tuning.
using PlayFabProductConfig = ProductConfigDbo;

/// The backend's word on a sector's unlock.
struct PlayFabSectorConfig {
    std::string SectorId;
    std::string RequiredSectorCashId;
    int BaseSkipCost = 0;
    int UnlockDuration = 0; ///< Minutes.
    int InitialSkipCost = 0;
    int PriceUpdatePerXSeconds = 0;

    void Fields(auto& json) {
        json(FIELDS(SectorId, RequiredSectorCashId, BaseSkipCost, UnlockDuration, InitialSkipCost,
                    PriceUpdatePerXSeconds));
    }
};

} // namespace vantrel
