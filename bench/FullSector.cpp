#include "FullSector.h"

#include "backend/commands/RewardCommands.h"
#include "backend/protocol/PlayFabCommandManager.h"
#include "data/RepositoryManager.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/booster/BoosterRepository.h"
#include "data/config/InitialDataManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"
#include "data/player/ClickRepository.h"
#include "data/player/ReviewRepository.h"
#include "data/store/OfferRepository.h"
#include "data/tutorial/TutorialRepository.h"
#include "economy/rewards/RewardManager.h"
#include "economy/taps/ClickUIConfig.h"
#include "engine/core/Error.h"
#include "engine/prefs/Preferences.h"
#include "platform/backend/BackendTransport.h"
#include "shell/GameBoot.h"
#include "shell/IntroDataStore.h"
#include "shell/ManagerContainer.h"
#include "shell/startup/InitializerManager.h"

namespace vantrel {
namespace {

/// Long enough to start, and for the belts to fill.
constexpr int FILLING_FRAMES = 30 * 60;

} // namespace

FullSector::FullSector(const std::string& dataFolder, Greeting greeting)
    // A game that is saved is played later from the same moment by the system's clock, so its own ends now.
    : _clock(SystemClock().UtcNow() - TimeSpan::FromSeconds(FILLING_FRAMES * FRAME)),
      _application(
          {.AssetsFolder = VANTREL_ASSETS_DIR, .DataFolder = dataFolder.empty() ? _temporary.Path() : dataFolder},
          std::make_shared<GameClock>(_clock)) {
    BootGame(BootOptions{}, TransportMode::Lockstep);
    IntroDataStore::SetIsFinishedSuccess(true);
    Step();
    InitializerManager::Instance().OnReadyEvent.Add(this, [=] {
        Fill();
        if (greeting != Greeting::All)
            Settle();
    });
    for (int frame = 0; frame < FILLING_FRAMES; ++frame)
        Step();
    if (Repositories().Sector->CurrentSector()->SoftCurrency < 1e9)
        throw Error("The sector does not earn");
    if (greeting == Greeting::All)
        return;
    // The levels were given after the start had claimed the gems for those that the backend had not seen, so the next
    // start would claim them in a popup: claim and take them now.
    Command<PFCommand_RewardPastProgressGive>().Request(PastProgressRewardRequestData::FromRepository(), true);
    for (int frame = 0; frame < 60; ++frame)
        Step();
    Managers().Reward->Give(Managers().Reward->GetInitialRewardDboList());
    Managers().Reward->ClearInitialRewardDboList();
    // It opened as the sector filled: the next start opens it again, as if it had not.
    if (greeting == Greeting::StarterOffer)
        Repositories().Offer->SetOfferStatus(Repositories().Offer->GetStarterOfferDbo()->Id, false);
}

void FullSector::Step() {
    _clock.Advance(FRAME);
    App().Step(FRAME);
}

void FullSector::Quit() {
    App().Quit();
}

void FullSector::Fill() {
    for (const Shared<TutorialPartDbo>& part : Repositories().Tutorial->DboCollection().TutorialPartDboList) {
        part->State = TutorialPartState::Complete;
        for (const Shared<TutorialStepDbo>& step : part->StepDboList)
            step->State = TutorialStepState::Complete;
    }
    for (const Shared<FactoryDbo>& factory : Repositories().Sector->CurrentSector()->PlanetDbo->FactoryDboList) {
        factory->LockedState = FactoryLockedState::Unlocked;
        factory->Level = factory->MaxLevel;
        factory->TransporterDbo->Level = factory->TransporterDbo->MaxLevel;
        for (const Shared<WorkerDbo>& worker : factory->WorkerDboList) {
            worker->Locked = false;
            worker->Level = worker->MaxLevel;
        }
    }
    InitialDataManager::Instance().SetSectorData();
}

void FullSector::Settle() {
    if (const auto& starters = Repositories().Offer->DboCollection().StarterOfferSequence; !starters.empty())
        Repositories().Offer->AddOfferStatusDbo(starters.front()->Id, true);
    for (const auto& offer : Repositories().Offer->DboCollection().RemoveAdsOfferConfigDboList)
        Repositories().Offer->AddOfferStatusDbo(offer->Id, true);
    Repositories().RemoveAds->DboCollection().IsFreeRewardGranted = true;
    Repositories().Click->GetClickDbo<WorldClickDbo>(ClickId::WorldClick)->NextEventTime =
        DateTime::UtcNow().AddSeconds(ClickUIConfig::WORLD_CLICK_EVENT_COOLDOWN);
    Repositories().Booster->SetIsFreeGranted(true);
    Repositories().Review->DboCollection().Review->IsReviewPopupShow = true;
    Prefs().SetBool("ASKED_LOGIN_QUESTION", true);
}

} // namespace vantrel
