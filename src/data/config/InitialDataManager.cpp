/*
 * Turns the selected tuning and the player's levels into the values the game objects carry. For
 * each sector, Calculate picks the six configurations into member fields, links the planet, and
 * then fills base station, factories, workers, transporters, rewards and unlock terms, in that
 * order. Later steps read what earlier ones wrote: a worker's price builds on the worker before
 * it, a transporter on its factory's workers, and an unlock price on a finished worker. Fixed
 * overrides go on top of the formulas' results, and the new-feature marks are set once all sectors
 * are done.
 */
#include "data/config/InitialDataManager.h"

#include "backend/PlayFabDataStore.h"
#include "data/RepositoryManager.h"
#include "data/config/ConfigRepositories.h"
#include "data/config/ConfigRepositoryManager.h"
#include "data/config/OverrideDepartmentDataConfig.h"
#include "data/formulas/FeatureCalculator.h"
#include "data/line/BaseStationRepository.h"
#include "data/line/PlanetRepository.h"
#include "data/line/ProductDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerRepository.h"
#include "data/player/GameFeatureRepository.h"
#include "data/title/PlayFabTitleRepository.h"

namespace vantrel {
namespace {

// Dereferences without a check, so the sector must exist and its PlanetDbo must be linked already.
// Calculate makes that link as it reaches each sector, so an override row must not name a sector
// later in the list than the one being derived.
const PlanetDbo& GetPlanet(std::string_view sectorId) {
    return *Repositories().Sector->GetSectorDbo(sectorId)->PlanetDbo;
}

/// Whether the derivation can use it. One that it cannot would be saved, and would then stop every later start.
bool IsUsable(const ProductConfigDbo& config) {
    // Level 1 needs no step, so the lists hold one entry fewer than there are levels.
    // SetProductData reads them up to index MAX_PRODUCT_LEVEL - 2.
    constexpr int STEPS = Config::MAX_PRODUCT_LEVEL - 1;
    // The other limits protect CalculateIncrementPercentage: it divides by the minimum and by
    // NumberOfProduct - 1, and takes a remainder by twice the divider, which would not be a number
    // for a divider of 0.
    return std::ssize(config.LevelRequirements) >= STEPS && std::ssize(config.WaitingTime) >= STEPS &&
           config.ProductBaseIncrementMin > 0 && config.ProductBaseIncrementMax > 0 && config.NumberOfProduct > 1 &&
           config.ProductDivider > 0;
}

} // namespace

InitialDataManager& InitialDataManager::Instance() {
    return App().Store<InitialDataManager>();
}

void InitialDataManager::SetSectorData() {
    Calculate();
    // The repair waits for ready repositories and for one full derivation, so that Fix finds the
    // derived values in place. Once IsFixed holds, a single pass is enough.
    if (Repositories().CheckIsReady() && !BaseStationRepository::IsFixed()) {
        Repositories().BaseStation->Fix();
        Calculate(); // The repair may have changed levels.
    }
}

// Writes through the pointer to the repository's entry, and derived values stay as they are until
// the next SetSectorData. An unknown sector ends the whole update, while an incomplete entry is
// only skipped: with "1", an unknown id and "2" in that order, "1" is taken and "2" is not.
void InitialDataManager::Update_ProductConfig(const std::vector<PlayFabProductConfig>& configs) {
    for (const PlayFabProductConfig& config : configs) {
        const auto stored = ConfigRepositoryManager::Instance().Product->GetProductConfigDbo(config.SectorId);
        if (!stored) {
            Console::Error(fmt::format("config is NULL! (config.SectorId: {})", config.SectorId));
            return;
        }
        if (IsUsable(config))
            *stored = config;
        else
            Console::Error(fmt::format("config is incomplete! (config.SectorId: {})", config.SectorId));
    }
}

void InitialDataManager::Update_SectorConfig(const std::vector<PlayFabSectorConfig>& configs) {
    for (const PlayFabSectorConfig& config : configs) {
        const auto stored = ConfigRepositoryManager::Instance().Sector->GetSectorConfigDbo(config.SectorId);
        if (!stored) {
            Console::Error(fmt::format("sectorConfigDbo is NULL! (config.SectorId: {})", config.SectorId));
            return;
        }
        // Only these two fields come from the backend. The indices, level and multiplier that set
        // the unlock price keep their loaded values.
        stored->RequiredSectorCashId = config.RequiredSectorCashId;
        stored->UnlockDuration = config.UnlockDuration;
    }
}

// Overwrites the capacity only at the exact level of a row and does not bring the formula's value
// back, so that value has to be written before the call. Factory_Meat of sector "1" holds 50 at
// level 1; at level 2 the formula's result stands.
void InitialDataManager::RecalculateFactoryData() {
    for (const auto& data : OverrideDepartmentDataConfig::FactoryDataList) {
        // The id has to exist on the planet, since the result of the search is dereferenced at
        // once.
        FactoryDbo& factory = *FindById(GetPlanet(data.SectorId).FactoryDboList, data.FactoryId);
        if (factory.Level == data.Level)
            factory.MineralCapacity = data.MineralCapacity;
    }
}

void InitialDataManager::RecalculateTransporterData() {
    for (const auto& data : OverrideDepartmentDataConfig::TransporterDataList) {
        TransporterDbo& transporter =
            *FindById(GetPlanet(data.SectorId).FactoryDboList, data.FactoryId)->TransporterDbo;
        // Compares the transporter's own level, not its factory's. At level 1 the row for
        // Factory_Meat gives a capacity of 25 and a deploy rate of 12.5.
        if (transporter.Level == data.Level) {
            transporter.MineralCapacity = data.MineralCapacity;
            transporter.MineralDeployCountPerSecond = data.MineralDeployCountPerSecond;
        }
    }
}

bool InitialDataManager::AllowNewFeatureBanner() const {
    return PlayFabHelper::PlayFabTagCheck(PlayFabPlayerTag::ShowNewFeatureBanner);
}

void InitialDataManager::Calculate() {
    // In list order, since a sector's unlock price follows from a worker of an earlier one.
    for (const auto& sector : Repositories().Sector->DboCollection().SectorDboList) {
        // Must come first, because the Set methods below read the tuning from the member fields
        // and not from a parameter.
        SelectConfigs(sector->Id);
        // GetPlanet and the steps below follow this link, so nothing of the sector can be derived
        // before it.
        sector->PlanetDbo = Repositories().Planet->GetPlanetDbo(sector->PlanetId);
        SetBaseStationData(*sector->PlanetDbo->BaseStationDbo);
        SetFactoryData(*sector->PlanetDbo);
        SetLevelRewardData(*sector);
        // Runs after SetFactoryData because it prices from a worker's BaseCost and
        // UpgradeCostRate, either of the paying sector or, without one, of this sector.
        SetSectorUnlockData(*sector, Repositories().Sector->GetSectorDbo(sector->UnLockSectorId));
    }
    // Stays outside the loop: it can reach a planet of any sector, and SetWorkerTuning clears the
    // marks while the loop runs.
    SetNewFeatureData();
}

// Replaces all six together, so that no step mixes the tuning of two sectors. The fields keep
// pointing at the last sector after Calculate ends.
void InitialDataManager::SelectConfigs(const std::string& sectorId) {
    const ConfigRepositoryManager& configs = ConfigRepositoryManager::Instance();
    _factoryDataConfig = configs.Factory->GetFactoryConfigDbo(sectorId);
    _transporterDataConfig = configs.Transporter->GetTransporterConfigDbo(sectorId);
    _workerDataConfig = configs.Worker->GetWorkerConfigDbo(sectorId);
    _productDataConfig = configs.Product->GetProductConfigDbo(sectorId);
    _baseStationDataConfig = configs.BaseStation->GetBaseStationConfigDbo(sectorId);
    _sectorDataConfig = configs.Sector->GetSectorConfigDbo(sectorId);
}

void InitialDataManager::SetBaseStationData(BaseStationDbo& baseStation) const {
    const BaseStationConfigDbo& config = *_baseStationDataConfig;
    baseStation.UpgradeCountPerFactory = config.UpgradeCountPerFactory;
    for (int slot = 0; slot < Config::FACTORY_COUNT_PER_SECTOR; ++slot) {
        // Both lists need an entry for each factory slot; at() throws on a shorter one instead of
        // reading past its end.
        baseStation.WorkerLevelForPlanet[slot] = config.WorkerLevelForPlanet.at(slot);
        baseStation.MaxPlanetLevel[slot] = config.MaxPlanetLevel.at(slot);
    }
    baseStation.WorkerLevel = config.WorkerLevel;
    baseStation.PlanetMultiplier = config.PlanetMultiplier;
    baseStation.WorkerIndex = config.WorkerIndex;
}

// Workers come first, then the transporter, which sums their mineral needs, then the factory's own
// tuning, and last the formulas at the factory's current level.
void InitialDataManager::SetFactoryData(const PlanetDbo& planet) {
    const FactoryConfigDbo& config = *_factoryDataConfig;
    for (const auto& factory : planet.FactoryDboList) {
        const int slot = factory->SlotIndex;
        // The first worker of a factory is priced from the last one of the factory before, so the
        // list has to be in slot order, with the earlier factory already derived. Slot 0 has no
        // predecessor and passes null.
        SetWorkerData(*factory, slot == 0 ? nullptr : planet.FactoryDboList.at(slot - 1));
        SetTransporterData(*factory);

        factory->FS_Multiplier = config.FS_Multiplier.at(slot);
        factory->MaxLevel = config.MaxLevel;
        factory->PatternProductionLineSpeed = config.PatternProductionLineSpeed;
        factory->MaxProductionLineSpeedLevel = config.MaxProductionLineSpeedLevel;
        factory->MaxProductionLineSpeed = config.MaxProductionLineSpeed;
        factory->BaseProductionLineSpeed = config.BaseProductionLineSpeed;
        factory->ConfigLevel = config.ConfigLevel;
        factory->FeatureRateMultiplier = config.FeatureRateMultiplier;

        factory->UpgradeCostRate = factory->CalculateUpgradeCostRate();
        factory->MineralCapacity = factory->CalculateNthLevelMineralCapacity(factory->Level);
        factory->ProductLineSpeed = factory->CalculateNthLevelProductLineSpeed(factory->Level);
        // Has to follow the formulas, which would otherwise overwrite the fixed value. Each call
        // walks the whole table, so a row may touch a factory that is still to come; that
        // factory's formulas then replace the value, and its own pass applies the row again.
        RecalculateFactoryData();
    }
}

void InitialDataManager::SetWorkerData(const FactoryDbo& factory, const Shared<FactoryDbo>& prevFactory) const {
    // In slot order, since each worker's price builds on the one before.
    for (const auto& worker : factory.WorkerDboList) {
        // Tuning goes before the price, which reads this worker's WorkerLevelForPurchase. The
        // formulas further down run on the worker's current level.
        SetWorkerTuning(*worker, factory.SlotIndex);
        SetWorkerPrice(*worker, factory, prevFactory);

        worker->ProductProducePerSecond = worker->CalculateNthLevelProductionSpeed(worker->Level);
        worker->MineralRequirementPerSecond = worker->CalculateNthLevelMineralRequirement(worker->Level);
        Repositories().Worker->SetDataConfigProductProduceCountPerSecond(
            *worker, _workerDataConfig->ProductProduceCountPerSecond);
        // The price lands on the product, not on the worker, and follows the worker's level;
        // SetProductData then fills in the product's own research steps.
        worker->ProductDbo->UnitPrice = worker->CalculateNthLevelWorkersProductPrice(worker->Level);
        SetProductData(*worker->ProductDbo);
    }
}

void InitialDataManager::SetWorkerTuning(WorkerDbo& worker, int factorySlot) const {
    const WorkerConfigDbo& config = *_workerDataConfig;
    const int slot = worker.SlotIndex;
    worker.MaxLevel = config.MaxLevel;
    worker.WorkerLevelForShip = config.WorkerLevelForShip;
    worker.WorkerLevelForFactory = config.WorkerLevelForFactory;
    worker.AmortisingRate = config.AmortisingRate;
    worker.BaseProductionSpeed = config.BaseProductionSpeed;
    worker.MaxProductionSpeed = config.MaxProductionSpeed;
    worker.MaxProductionSpeedLevel = config.MaxProductionSpeedLevel;
    worker.PatternProductionSpeed = config.PatternProductionSpeed;
    worker.FeatureUpgradeRate = config.FeatureUpgradeRate;
    worker.NextFactoryWorkerMultiplier = config.NextFactoryWorkerMultiplierList;
    // The outer index is the factory's slot and the inner one the worker's: the third worker of
    // the second factory reads entry 1, then entry 2.
    worker.WorkerLevelForPurchase = config.WorkerLevelForPurchaseList.at(factorySlot).LevelForPurchase.at(slot);
    worker.UpgradeCostRate = config.RateUpgradeCostList.at(factorySlot).RateUpgradeCost.at(slot);
    worker.AmortisingDuration = config.AmortisingDurationsList.at(factorySlot).AmortisingDurations.at(slot);
    worker.NextBuildDuration = config.NextBuildTimeList.at(factorySlot).NextBuildTime.at(slot);
    // Scales twice: by factory slot in powers of ten, then by build rate within the factory. With
    // a base of 2, factory slot 1, a rate of 3 and a worker number of 3, that is 2 * 10^14 * 3^2 =
    // 1.8 * 10^15.
    worker.BaseMineralRequirement = FeatureCalculator::CalculateNthBuildFeatureWorkerBaseValue(
        FeatureCalculator::CalculateBaseFeature(config.BaseMineralRequirement, factorySlot),
        config.FeatureBuildRate.at(factorySlot), worker.GetWorkerNoDefault());
    // Each derivation starts without marks; SetNewFeatureData sets them again at the end.
    worker.NewFeature = false;
}

// Chooses between three cases: the very first worker takes the configured cost, the first worker
// of a later factory continues from the last worker of the previous factory, and the others
// continue from their left neighbour. A predecessor's BaseCost must be final by then.
void InitialDataManager::SetWorkerPrice(WorkerDbo& worker, const FactoryDbo& factory,
                                        const Shared<FactoryDbo>& prevFactory) const {
    worker.IsFree = worker.SlotIndex == 0 && !prevFactory;
    if (worker.IsFree) {
        worker.Price = worker.BaseCost = _workerDataConfig->BaseCost;
    } else if (worker.SlotIndex == 0) {
        const WorkerDbo& last = *prevFactory->WorkerDboList.at(Config::WORKER_COUNT_PER_FACTORY - 1);
        worker.Price = worker.BaseCost = worker.CalculateBaseCost(factory.SlotIndex, last.BaseCost);
    } else {
        const WorkerDbo& previous = *factory.WorkerDboList.at(worker.SlotIndex - 1);
        // Both values build on the neighbour's BaseCost, not its Price. With a BaseCost of 100, an
        // UpgradeCostRate of 2 and a purchase level of 4, the new BaseCost is 100 * 2^3 = 800; a
        // NextBuildDuration of 5 makes the Price 4000.
        worker.Price = FeatureCalculator::CalculateNthWorkerPurchasePrice(previous, worker.WorkerLevelForPurchase);
        worker.BaseCost = FeatureCalculator::CalculateNthWorkerBaseCost(previous, worker.WorkerLevelForPurchase);
    }
}

void InitialDataManager::SetTransporterData(const FactoryDbo& factory) {
    const TransporterConfigDbo& config = *_transporterDataConfig;
    TransporterDbo& transporter = *factory.TransporterDbo;
    transporter.MaxLevel = config.MaxLevel;
    transporter.SlotIndex = factory.SlotIndex;
    transporter.WorkerIndex = config.WorkerIndex;
    transporter.WorkerLevel = config.WorkerLevel;
    transporter.VisitCount = config.VisitCount.at(factory.SlotIndex);
    transporter.FS_Multiplier = config.FS_Multiplier.at(factory.SlotIndex);
    transporter.ConfigLevel = config.ConfigLevel;
    transporter.FeatureRateMultiplier = config.FeatureRateMultiplier;
    transporter.PatternLoopSpeed = config.PatternLoopSpeed;
    transporter.MaxLoopSpeedLevel = config.MaxLoopSpeedLevel;
    transporter.BaseLoopSpeed = config.BaseLoopSpeed;
    transporter.MaxLoopSpeed = config.MaxLoopSpeed;
    transporter.PatternLoadingTime = config.PatternLoadingTime;
    transporter.MaxLoadingTimeLevel = config.MaxLoadingTimeLevel;
    transporter.BaseLoadingTime = config.BaseLoadingTime;
    transporter.MaxLoadingTime = config.MaxLoadingTime;

    // The feature rate is fitted to what all workers of the factory need together at
    // WorkerMaxLevel, while the base capacity comes from a single worker at WorkerLevel. Both need
    // the workers' tuning, so SetWorkerData has to run before.
    double totalNeed = 0;
    for (const auto& worker : factory.WorkerDboList)
        totalNeed += worker->CalculateNthLevelMineralRequirement(config.WorkerMaxLevel);
    transporter.SetBaseMineralCapacity(
        factory.WorkerDboList.at(config.WorkerIndex)->CalculateNthLevelMineralRequirement(config.WorkerLevel));
    transporter.SetFeatureRate(totalNeed);

    transporter.UpgradeCostRate = transporter.CalculateUpgradeCostRate(factory.WorkerDboList);
    transporter.CollectTime = transporter.CalculateNthLevelLoopSpeed(transporter.Level);
    transporter.LoadingTime = transporter.CalculateNthLevelLoadingTime(transporter.Level);
    transporter.MineralCapacity = transporter.CalculateNthLevelMineralCapacity(transporter.Level);
    transporter.MineralDeployCountPerSecond = transporter.CalculateLoadingSpeed(transporter.Level);
    // Last for the same reason as in SetFactoryData: the fixed capacity and deploy rate replace
    // what was just calculated.
    RecalculateTransporterData();
}

void InitialDataManager::SetProductData(ProductDbo& product) const {
    const ProductConfigDbo& config = *_productDataConfig;
    product.WaitingTimeList = config.WaitingTime;
    // Assigning a fresh list keeps repeated derivations from piling up entries. Level 1 is the
    // starting point and has no ratio, duration or requirement of its own.
    product.LevelDataList = {{.Level = 1}};
    // A step leads to the level after it and reads the entry before it: step 1 describes level 2
    // from WaitingTime[0] and LevelRequirements[0].
    for (int step = 1; step < Config::MAX_PRODUCT_LEVEL; ++step)
        product.LevelDataList.push_back(
            {.Level = step + 1,
             .IncrementRatio = FeatureCalculator::CalculateIncrementPercentage(step, config),
             .Duration = static_cast<float>(config.WaitingTime.at(step - 1)),
             .LevelRequirement = config.LevelRequirements.at(step - 1)});
}

void InitialDataManager::SetLevelRewardData(const SectorDbo& sector) const {
    const auto rewards = Repositories().PlayFabTitle->DboCollection().Title->Reward_Config->GetRewardConfig(sector.Id);
    // Without rewards for this sector, the departments keep the LevelRewardConfig they already
    // have.
    if (!rewards)
        return;
    for (const auto& factory : sector.PlanetDbo->FactoryDboList) {
        factory->LevelRewardConfig = rewards->FactoryRewardConfig;
        factory->TransporterDbo->LevelRewardConfig = rewards->TransporterRewardConfig;
        for (const auto& worker : factory->WorkerDboList)
            worker->LevelRewardConfig = rewards->WorkerRewardConfig;
    }
}

// Prices the unlock as one upgrade of a chosen worker, times a multiplier. A BaseCost of 100, an
// UpgradeCostRate of 2, a WorkerLevel of 3 and a Multiplier of 1.5 give 100 * 2^2 * 1.5 = 600. The
// worker must already be derived.
void InitialDataManager::SetSectorUnlockData(SectorDbo& sector, const Shared<SectorDbo>& payer) const {
    const SectorConfigDbo& config = *_sectorDataConfig;
    const PlanetDbo& planet = payer ? *payer->PlanetDbo : *sector.PlanetDbo;
    const WorkerDbo& worker = *planet.GetWorkerDbo(config.FactoryIndex, config.WorkerIndex);
    sector.UnLockPrice =
        FeatureCalculator::CalculateNthUpgradeCost(worker.BaseCost, worker.UpgradeCostRate, config.WorkerLevel) *
        config.Multiplier;
    sector.UnLockSectorId = config.RequiredSectorCashId;
    sector.UnLockDuration = config.UnlockDuration;
}

void InitialDataManager::SetNewFeatureData() const {
    // Returning here leaves no worker marked, since the derivation has just cleared the flags.
    if (!AllowNewFeatureBanner())
        return;
    for (const auto& feature : Repositories().GameFeature->DboCollection().GameFeatureDboList) {
        // WorkerIndex counts across factories, and the remainder is the slot within one. If a
        // factory had 5 workers, index 7 would be slot 2.
        const int workerSlot = feature->WorkerIndex % Config::WORKER_COUNT_PER_FACTORY;
        GetPlanet(feature->SectorId).GetWorkerDbo(feature->FactoryIndex(), workerSlot)->NewFeature = true;
    }
}

} // namespace vantrel
