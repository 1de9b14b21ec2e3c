#pragma once

#include "data/RepositoryManagerBase.h"

namespace vantrel {

class BaseStationConfigRepository;
class FactoryConfigRepository;
class ProductConfigRepository;
class SectorConfigRepository;
class TransporterConfigRepository;
class WorkerConfigRepository;

/// Owns the sectors' tuning. It is loaded before the player's data, and not again on a change of sector.
class ConfigRepositoryManager final : public RepositoryManagerBase {
public:
    static ConfigRepositoryManager& Instance();

    Shared<BaseStationConfigRepository> BaseStation;
    Shared<FactoryConfigRepository> Factory;
    Shared<TransporterConfigRepository> Transporter;
    Shared<WorkerConfigRepository> Worker;
    Shared<ProductConfigRepository> Product;
    Shared<SectorConfigRepository> Sector;

    /// Loads all six anew. Ends in OnReady or OnFail before it returns.
    void Begin();
    /// Keeps what the backend has changed during the start-up.
    void OnInitializerManagerReady() { SaveRepositories(); }
};

} // namespace vantrel
