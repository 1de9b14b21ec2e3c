#pragma once

#include "data/line/DepartmentDbo.h"

namespace vantrel {

struct FactoryDbo;
struct ProductDbo;

NAMED_ENUM(WorkerPurchaseState, NotAvailable, Available);
NAMED_ENUM(WorkerType, Default = 1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9);
/// The tap mechanic that a worker shows.
NAMED_ENUM(WorkerMechState, None, WorkerClick, WorkerMalfunction, WorkerHeatUp);
NAMED_ENUM(WorkerHeatUpState, NotActive, Charging, Discharging, HeatedUp);

/// A product that was on the line when its worker was saved.
struct ProductStateDbo {
    float PosX = 0;

    void Fields(auto& json) { json(FIELDS(PosX)); }
};

/// One of a factory's workers, who turns minerals into a product.
struct WorkerDbo : DepartmentDbo {
    bool Locked = true; ///< Not yet bought.
    WorkerPurchaseState PurchaseState{};
    std::string Name;
    int SlotIndex = 0; ///< Within the factory.
    WorkerType Type{};
    bool NewFeature = false;
    std::string ProductId;
    double MineralRequirementPerSecond = 0;
    float ProductProducePerSecond = 0;
    double Price = 0;
    double BaseMineralRequirement = 0;
    double ProductFraction = 0; ///< How much of the next product is made.
    float SliderValue = 0;
    std::vector<ProductStateDbo> CreatedProductList;

    // From the configuration, at every start.
    int MaxLevel = 0;
    double BaseCost = 0;
    bool IsFree = false;
    float FeatureUpgradeRate = 0;                   ///< The growth of the mineral need per level.
    std::vector<float> NextFactoryWorkerMultiplier; ///< By factory slot.
    int PatternProductionSpeed = 0;
    float BaseProductionSpeed = 0;
    float MaxProductionSpeed = 0;
    int MaxProductionSpeedLevel = 0;
    float UpgradeCostRate = 0;
    float AmortisingDuration = 0; ///< The seconds of production that pay for level 1.
    float AmortisingRate = 0;     ///< Their growth per level.
    float NextBuildDuration = 0;  ///< The factor on the next worker's price.
    int WorkerLevelForShip = 0;   ///< This worker's earnings at that level price the transporter's last level.
    int WorkerLevelForFactory = 0;
    int WorkerLevelForPurchase = 0;

    Shared<vantrel::ProductDbo> ProductDbo;
    Weak<vantrel::FactoryDbo> FactoryDbo;
    WorkerMechState MechState{};
    vantrel::WorkerHeatUpState WorkerHeatUpState{};

    /// The position within the sector, from 0.
    int GetWorkerIndex() const;
    int GetWorkerNo() const { return GetWorkerIndex() + 1; }
    /// The number within the factory, from 1.
    int GetWorkerNoDefault() const { return SlotIndex + 1; }
    bool IsWorkerMechActive(WorkerMechState state) const { return MechState == state; }
    bool IsMaxLevel() const { return Level == MaxLevel; }

    /// The seconds and the minerals that one product takes.
    float GetProductProduceDuration() const { return 1 / ProductProducePerSecond; }
    double GetRequiredTotalMineralCount() const { return MineralRequirementPerSecond * GetProductProduceDuration(); }
    double GetIncomingSoftCurrencyValuePerSecond(bool withBoost) const;

    /// Minerals, products and cash per second at a level.
    double CalculateNthLevelMineralRequirement(int targetLevel) const;
    float CalculateNthLevelProductionSpeed(int targetLevel) const;
    double CalculateNthLevelProductEarning(int targetLevel) const;
    float CalculateNthLevelAmortising(int targetLevel) const;
    double CalculateNthLevelWorkersProductPrice(int targetLevel) const;
    /// The base cost of a factory's first worker, from that of the previous factory's last.
    double CalculateBaseCost(int factorySlotIndex, double prevFactoryWorkerCost) const;

    void Fields(auto& json) {
        json(FIELDS(Id, Locked, PurchaseState, Name, SlotIndex, Type, NewFeature, ProductId, Level,
                    MineralRequirementPerSecond, ProductProducePerSecond, Price, BaseMineralRequirement,
                    ProductFraction, SliderValue, CreatedProductList));
    }
};

} // namespace vantrel
