#pragma once

#include "data/config/ConfigDbos.h"

namespace vantrel {

struct BaseStationDbo;
struct FactoryDbo;
struct PlanetDbo;
struct ProductDbo;
struct SectorDbo;
struct WorkerDbo;

/// Derives every price, rate, speed and capacity from the sectors' tuning and the player's levels.
class InitialDataManager {
public:
    static InitialDataManager& Instance();

    /// The whole derivation, due after every load of the player's repositories. The first on a device also repairs
    /// the factories of an old save.
    void SetSectorData();

    /// These take the backend's tuning into the configuration, for the next derivation.
    void Update_ProductConfig(const std::vector<PlayFabProductConfig>& configs);
    void Update_SectorConfig(const std::vector<PlayFabSectorConfig>& configs);

    /// These apply OverrideDepartmentDataConfig, and are due after every upgrade.
    void RecalculateFactoryData();
    void RecalculateTransporterData();

    bool AllowNewFeatureBanner() const;

private:
    void Calculate();
    void SelectConfigs(const std::string& sectorId);
    void SetBaseStationData(BaseStationDbo& baseStation) const;
    void SetFactoryData(const PlanetDbo& planet);
    void SetWorkerData(const FactoryDbo& factory, const Shared<FactoryDbo>& prevFactory) const;
    void SetWorkerTuning(WorkerDbo& worker, int factorySlot) const;
    void SetWorkerPrice(WorkerDbo& worker, const FactoryDbo& factory, const Shared<FactoryDbo>& prevFactory) const;
    void SetTransporterData(const FactoryDbo& factory);
    void SetProductData(ProductDbo& product) const;
    void SetLevelRewardData(const SectorDbo& sector) const;
    void SetSectorUnlockData(SectorDbo& sector, const Shared<SectorDbo>& payer) const;
    void SetNewFeatureData() const;

    // Those of the sector that is being derived.
    Shared<FactoryConfigDbo> _factoryDataConfig;
    Shared<TransporterConfigDbo> _transporterDataConfig;
    Shared<WorkerConfigDbo> _workerDataConfig;
    Shared<ProductConfigDbo> _productDataConfig;
    Shared<BaseStationConfigDbo> _baseStationDataConfig;
    Shared<SectorConfigDbo> _sectorDataConfig;
};

} // namespace vantrel
