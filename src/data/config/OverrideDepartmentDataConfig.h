#pragma once

#include <array>

/// Values that replace the formulas' while a department stands at exactly one level.
namespace vantrel::OverrideDepartmentDataConfig {

struct FactoryData {
    const char* SectorId;
    const char* FactoryId;
    int Level;
    double MineralCapacity;
};

struct TransporterData {
    const char* SectorId;
    const char* FactoryId;
    int Level;
    double MineralCapacity;
    double MineralDeployCountPerSecond;
};

constexpr std::array FactoryDataList{FactoryData{"1", "Factory_Meat", 1, 50}};
constexpr std::array TransporterDataList{TransporterData{"1", "Factory_Meat", 1, 25, 12.5}};

} // namespace vantrel::OverrideDepartmentDataConfig
