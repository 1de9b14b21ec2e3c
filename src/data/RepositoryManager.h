#pragma once

#include "data/RepositoryManagerBase.h"

namespace vantrel {

class AdRepository;
class BaseStationRepository;
class BoosterConfigRepository;
class BoosterRepository;
class ClickRepository;
class CurrencyRepository;
class FactoryRepository;
class GalaxyRepository;
class GameConfigRepository;
class GameFeatureRepository;
class MiniGameConfigRepository;
class MiniGameRepository;
class OfferRepository;
class OfflineCashManagerRepository;
class PlanetRepository;
class PlayFabConfigRepository;
class PlayFabTitleRepository;
class PlayerRepository;
class ProductRepository;
class RemoveAdsRepository;
class ReviewRepository;
class RewardRepository;
class SectorRepository;
class StoreRepository;
class TransporterRepository;
class TutorialRepository;
class WorkerRepository;

/// Owns every repository of the player's progress. Each Begin replaces them all, so keep neither a repository nor a
/// data object across a change of sector or a restart.
class RepositoryManager final : public RepositoryManagerBase {
public:
    static RepositoryManager& Instance();

    Shared<PlayFabTitleRepository> PlayFabTitle;
    Shared<PlayFabConfigRepository> PlayFabConfig;
    Shared<GameConfigRepository> GameConfig;
    Shared<MiniGameConfigRepository> MiniGameConfig;
    Shared<CurrencyRepository> Currency;
    Shared<PlayerRepository> Player;
    Shared<ReviewRepository> Review;
    Shared<AdRepository> Ad;
    Shared<ProductRepository> Product;
    Shared<WorkerRepository> Worker;
    Shared<TransporterRepository> Transporter;
    Shared<FactoryRepository> Factory;
    Shared<BaseStationRepository> BaseStation;
    Shared<PlanetRepository> Planet;
    Shared<SectorRepository> Sector;
    Shared<GalaxyRepository> Galaxy;
    Shared<BoosterRepository> Booster;
    Shared<TutorialRepository> Tutorial;
    Shared<StoreRepository> Store;
    Shared<OfferRepository> Offer;
    Shared<RemoveAdsRepository> RemoveAds;
    Shared<GameFeatureRepository> GameFeature;
    Shared<MiniGameRepository> MiniGame;
    Shared<BoosterConfigRepository> BoosterConfig;
    Shared<ClickRepository> Click;
    Shared<RewardRepository> Reward;
    Shared<OfflineCashManagerRepository> OfflineCashManager;

    /// Loads them all anew. Ends in OnReady or OnFail before it returns.
    void Begin();

    /// Writes nothing: an export is for handing to others, and the player's documents stay out of it.
    static void ExportRepositories(const std::string& /*folder*/) {}

    /// Deletes everything in the data folder but an embedded backend, and every preference.
    static void ClearUserData();
    /// Deletes the data folder's JSON file of that name and, if there was one, the preference of that name.
    static void ClearUserData(const std::string& fileName);

private:
    void CreateRepositories();
    void Log(std::string_view step) const override;
};

/// Short for `RepositoryManager::Instance()`.
RepositoryManager& Repositories();

} // namespace vantrel
