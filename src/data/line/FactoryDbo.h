#pragma once

#include "data/line/DepartmentDbo.h"

namespace vantrel {

struct SectorDbo;
struct TransporterDbo;
struct WorkerDbo;

NAMED_ENUM(FactoryLockedState, Unlocked, Available, Locked, WaitForAvailable);

/// One production line: a storage of minerals, the transporter that fills it and the workers who empty it.
struct FactoryDbo : DepartmentDbo {
    FactoryLockedState LockedState{};
    std::string Name;
    double MineralCapacity = 0;
    float ProductLineSpeed = 0;
    double UpgradeCostRate = 0;
    double MineralStorage = 0;
    double LastIdleCashBase = 0; ///< The latest idle earning rate, without boosters and with them.
    double LastIdleCash = 0;
    int SlotIndex = 0; ///< On the planet.
    std::string TransporterId;
    std::vector<std::string> WorkerIdList;

    // From the configuration, at every start.
    int MaxLevel = 0;
    double BaseCost = 0;
    float FS_Multiplier = 0; ///< The base cost, in seconds of the first worker's earnings.
    int PatternProductionLineSpeed = 0;
    int MaxProductionLineSpeedLevel = 0;
    float BaseProductionLineSpeed = 0;
    float MaxProductionLineSpeed = 0;
    int ConfigLevel = 0;
    float FeatureRateMultiplier = 0;

    Shared<vantrel::TransporterDbo> TransporterDbo;
    SharedList<WorkerDbo> WorkerDboList; ///< In slot order.
    Weak<vantrel::SectorDbo> SectorDbo;

    int GetFactoryNo() const { return SlotIndex + 1; }
    bool IsMaxLevel() const { return Level == MaxLevel; }
    bool IsUnlocked() const { return LockedState == FactoryLockedState::Unlocked; }

    /// What the workers who are bought and not broken down use.
    double GetTotalMineralRequirementPerSecond() const;
    /// The minerals per second that the transporter can bring.
    double Get_m_speed_fs() const;

    double CalculateNthLevelMineralCapacity(int targetLevel) const;
    float CalculateNthLevelProductLineSpeed(int targetLevel) const;
    /// The growth of the cost, from the workers' earnings. Also sets BaseCost.
    double CalculateUpgradeCostRate();

    void Fields(auto& json) {
        json(FIELDS(Id, LockedState, Name, Level, MineralCapacity, ProductLineSpeed, UpgradeCostRate, MineralStorage,
                    LastIdleCashBase, LastIdleCash, SlotIndex, TransporterId, WorkerIdList));
    }
};

} // namespace vantrel
