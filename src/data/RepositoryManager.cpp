#include "data/RepositoryManager.h"

#include "data/ads/AdRepository.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/booster/BoosterConfigRepository.h"
#include "data/booster/BoosterRepository.h"
#include "data/line/BaseStationRepository.h"
#include "data/line/FactoryRepository.h"
#include "data/line/GalaxyRepository.h"
#include "data/line/PlanetRepository.h"
#include "data/line/ProductRepository.h"
#include "data/line/SectorRepository.h"
#include "data/line/TransporterRepository.h"
#include "data/line/WorkerRepository.h"
#include "data/minigame/MiniGameConfigRepository.h"
#include "data/minigame/MiniGameRepository.h"
#include "data/player/ClickRepository.h"
#include "data/player/CurrencyRepository.h"
#include "data/player/GameFeatureRepository.h"
#include "data/player/OfflineCashManagerRepository.h"
#include "data/player/PlayerRepository.h"
#include "data/player/ReviewRepository.h"
#include "data/reward/RewardRepository.h"
#include "data/store/OfferRepository.h"
#include "data/store/StoreRepository.h"
#include "data/title/GameConfigRepository.h"
#include "data/title/PlayFabConfigRepository.h"
#include "data/title/PlayFabTitleRepository.h"
#include "data/tutorial/TutorialRepository.h"
#include "engine/core/Application.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/ZLog.h"

#include <filesystem>

namespace vantrel {
namespace {

void EndTutorialIfBegun() {
    TutorialRepository& tutorial = *Repositories().Tutorial;
    const bool hasBuilt = Repositories().Factory->DboCollection().FactoryDboList.at(0)->IsUnlocked();
    if (!hasBuilt && !tutorial.GetPartDbo(TutorialPartId::Core)->GetStepDbo(1)->IsState(TutorialStepState::Complete))
        return;
    for (const Shared<TutorialPartDbo>& part : tutorial.DboCollection().TutorialPartDboList)
        TutorialRepository::MarkComplete(*part);
    tutorial.Save();
}

/// A sector document that goes back in time would pay the time since its copy was made again as time away, and the
/// whole cap when it starts afresh. The player's own document still knows when the game was last left.
void KeepTimeAwaySinceTheLastExit() {
    const DateTime left = Repositories().Player->DboCollection().Player->LastOnlineTime;
    for (const Shared<SectorDbo>& sector : Repositories().Sector->DboCollection().SectorDboList)
        sector->LastOnlineTime = std::max(sector->LastOnlineTime, left);
}

/// A save whose clock's last reading is gone, as one from before that reading was kept, goes on from the latest time at
/// which it was played: not from an earlier time that a timer stored, which the backend would teach the clock. Only as
/// it first loads: the times that it stores later are the game's clock's, which the backend may since have set back.
void GoOnFromTheLastPlay(const RepositoryManager& all) {
    if (all.Ready || App().HasKeptClockReading())
        return;
    GameClock& clock = App().Clock();
    if (const Shared<PlayerDbo>& player = all.Player->DboCollection().Player)
        clock.ResumeFrom({player->LastOnlineTimeUTC.Ticks, DateTimeKind::Utc});
    for (const Shared<SectorDbo>& sector : all.Sector->DboCollection().SectorDboList)
        clock.ResumeFrom(sector->LastOnlineTime);
}

/// A document that is set aside goes back in time while the others do not, which could leave the player no way on.
void MendAfterDamage(RepositoryManager& all) {
    // The base station opens each factory only once.
    all.Factory->OnDocumentSetAside.Add(&all, [] { BaseStationRepository::RequestFix(); });
    all.Sector->OnDocumentSetAside.Add(
        &all, [&all] { all.Sector->OnLoadSuccess.Add(all.Sector.Get(), [] { KeepTimeAwaySinceTheLastExit(); }); });

    // The tutorial lets nothing be tapped but what it points at, and that may no longer be there.
    const auto endTutorial = [&all] {
        all.Tutorial->OnLoadSuccess.Add(all.Tutorial.Get(), [] { EndTutorialIfBegun(); });
    };
    for (const auto& repository :
         SharedList<ZRepositoryBase>{all.Product, all.Worker, all.Transporter, all.Factory, all.Sector, all.Tutorial})
        repository->OnDocumentSetAside.Add(&all, endTutorial);
}

} // namespace

RepositoryManager& RepositoryManager::Instance() {
    return App().Store<RepositoryManager>();
}

RepositoryManager& Repositories() {
    return RepositoryManager::Instance();
}

void RepositoryManager::Begin() {
    Log("Step-5: DataManagers.Init");
    CreateRepositories();
    LoadRepositories();
}

void RepositoryManager::ClearUserData() {
    if (const std::string& folder = App().Settings().DataFolder; !folder.empty()) {
        // The preferences' own files are open, and are emptied instead. The embedded backend is not the device's.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (const std::string name = entry.path().filename();
                !name.starts_with("preferences.") && name != "backend")
                std::filesystem::remove_all(entry);
    }
    Prefs().DeleteAll();
}

void RepositoryManager::ClearUserData(const std::string& fileName) {
    const std::filesystem::path folder = App().Settings().DataFolder;
    const std::filesystem::path file = fileName + ".json";
    if (!folder.empty() && !file.has_parent_path() && std::filesystem::remove(folder / file))
        Prefs().DeleteKey(fileName);
}

void RepositoryManager::CreateRepositories() {
    Log("Step-6: DataManagers.CreateManagers");
    DropRepositories();

    // The order matters: as it loads, each links itself to some of those above it.
    Create(PlayFabTitle, {.FileName = "PlayFabTitle"});
    Create(PlayFabConfig, {.FileName = "PlayFabConfig"});
    Create(GameConfig, {.FileName = "GameConfig"});
    Create(MiniGameConfig, {.FileName = "MiniGameConfig"});
    Create(Currency, {.FileName = "Currency"});
    Create(Player, {.FileName = "Player"});
    Create(Review, {.FileName = "Review"});
    Create(Ad, {.FileName = "Ad"});
    Create(Product, {.FileName = "Product", .RepositoryType = ZRepositoryType::Multi});
    Create(Worker, {.FileName = "Worker", .RepositoryType = ZRepositoryType::Multi});
    Create(Transporter, {.FileName = "Transporter", .RepositoryType = ZRepositoryType::Multi});
    Create(Factory, {.FileName = "Factory", .RepositoryType = ZRepositoryType::Multi});
    Create(BaseStation, {.FileName = "BaseStation", .RepositoryType = ZRepositoryType::Multi});
    Create(Planet, {.FileName = "Planet", .RepositoryType = ZRepositoryType::Multi});
    Create(Sector, {.FileName = "Sector"});
    Create(Galaxy, {.FileName = "Galaxy"});
    Create(Booster, {.FileName = "Booster"});
    Create(Tutorial, {.FileName = "Tutorial"});
    Create(Store, {.FileName = "Store", .Savable = false});
    Create(Offer, {.FileName = "Offer"});
    Create(RemoveAds, {.FileName = "RemoveAds"});
    Create(GameFeature, {.FileName = "GameFeature"});
    Create(MiniGame, {.FileName = "MiniGame"});
    Create(BoosterConfig, {.FileName = "BoosterConfig"});
    Create(Click, {.FileName = "Click"});
    Create(Reward, {.FileName = "Reward"});
    Create(OfflineCashManager, {.FileName = "OfflineCashManager"});
    MendAfterDamage(*this);
    // The player's document loads before the sectors', and both before anything reads a timer.
    Sector->OnLoadSuccess.Add(Sector.Get(), [this] { GoOnFromTheLastPlay(*this); });
}

void RepositoryManager::Log(std::string_view step) const {
    ZLog::Log(step, ZLogName::DataInitialize);
}

} // namespace vantrel
