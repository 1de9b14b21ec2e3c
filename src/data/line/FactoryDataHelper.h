#pragma once

#include "data/line/FactoryDbo.h"

/// Questions about factories. A slot without a sector is one of the current sector's.
namespace vantrel::FactoryDataHelper {

bool IsUnlocked(int factorySlotIndex);
bool HasUnlockedWorker(int factorySlotIndex);
/// Whether that worker is bought, in an unlocked factory of an unlocked sector.
bool HasUnlockedWorker(std::string_view sectorId, int factorySlotIndex, int workerSlotIndex);
/// The same by the worker's position within the sector.
bool HasUnlockedWorker(std::string_view sectorId, int workerIndex);

// These four are 0 while the current sector's factory in the same slot is locked.
float GetLoopSpeed(const FactoryDbo& factoryDbo);
double GetFactoryMineralStorage(const FactoryDbo& factoryDbo);
double GetMineralLoading(const FactoryDbo& factoryDbo);
double GetTransporterMineralStorage(const FactoryDbo& factoryDbo);

/// The minerals per second that arrive, and that the bought workers need.
double GetMineralReceiving(const FactoryDbo& factoryDbo);
double GetTotalMineralRequirement(const FactoryDbo& factoryDbo);
/// The share of that need which is met, at most 1.
double GetProfitRate(const FactoryDbo& factoryDbo);

int GetUnlockedWorkerCount(const FactoryDbo& factoryDbo);
/// The products per second of all the bought workers.
float GetTotalProductionSpeed(const FactoryDbo& factoryDbo);
/// The mean worker's products per second, as far as the supply allows; 0 without workers.
double GetRealFactoryProductionSpeed(const FactoryDbo& factoryDbo);

} // namespace vantrel::FactoryDataHelper
