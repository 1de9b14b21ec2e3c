/*
 * Boots the whole game and takes it to the main screen, for a first start or after a quit, a kill
 * or a reboot. A first start also skips the intro and edits the loaded data through Apply. Later
 * starts use the same data folder and Server, so what was saved carries over.
 */
#include "support/game/GameTest.h"

#include "data/ads/RemoveAdsRepository.h"
#include "data/booster/BoosterRepository.h"
#include "data/player/ClickRepository.h"
#include "data/player/CurrencyRepository.h"
#include "data/player/ReviewRepository.h"
#include "data/store/OfferRepository.h"
#include "data/tutorial/TutorialRepository.h"
#include "economy/taps/ClickUIConfig.h"
#include "engine/prefs/Preferences.h"
#include "platform/backend/BackendClient.h"
#include "server/Server.h"
#include "shell/GameBoot.h"
#include "shell/IntroDataStore.h"
#include "shell/scenes/SceneName.h"
#include "shell/startup/InitializerManager.h"

namespace vantrel {

/// Long enough for every step to sit out its time-outs.
constexpr double START_LIMIT_SECONDS = 240;

GameTest::GameTest() : BackendTest(NotStarted()) {
    // Takes effect at the start in Boot; the application that is already running was started
    // without a folder.
    Host().Settings().DataFolder = _folder.Path();
}

void GameTest::StartGame(const TestPlayer& player) {
    // Comes before Boot, which connects to whatever Server is set by then. Apply sets the same
    // balance in the local data, so that both sides agree.
    if (player.Gems)
        ConfigureBackend([&](Json& config) { config.Set("StartingGems", *player.Gems); });
    Boot();
    IntroDataStore::SetIsFinishedSuccess(true);
    RunFrames(1);
    InitializerManager::Instance().OnReadyEvent.Add(this, [player] { Apply(player); });
    RunToMainScreen();
}

void GameTest::Apply(const TestPlayer& player) {
    Sector().LastOnlineTime = DateTime::Now();
    // An amount of 0 counts as given and leaves the sector without cash; only an unset one keeps a
    // new player's.
    if (player.Cash)
        Sector().SoftCurrency = *player.Cash;
    if (player.Gems)
        Repositories().Currency->DboCollection().HardCurrencyDbo->Value = *player.Gems;
    if (player.IsPastTutorial) {
        for (const Shared<TutorialPartDbo>& part : Repositories().Tutorial->DboCollection().TutorialPartDboList) {
            part->State = TutorialPartState::Complete;
            for (const Shared<TutorialStepDbo>& step : part->StepDboList)
                step->State = TutorialStepState::Complete;
        }
    }
    if (!player.SeesOffers) {
        if (const auto& starters = Repositories().Offer->DboCollection().StarterOfferSequence; !starters.empty())
            Repositories().Offer->AddOfferStatusDbo(starters.front()->Id, true);
        for (const auto& offer : Repositories().Offer->DboCollection().RemoveAdsOfferConfigDboList)
            Repositories().Offer->AddOfferStatusDbo(offer->Id, true);
        Repositories().RemoveAds->DboCollection().IsFreeRewardGranted = true;
    }
    // Takes both conditions: a player still in the tutorial keeps the prompts, even when
    // IsNewToPrompts is false.
    if (player.IsPastTutorial && !player.IsNewToPrompts) {
        Repositories().Click->GetClickDbo<WorldClickDbo>(ClickId::WorldClick)->NextEventTime =
            DateTime::UtcNow().AddSeconds(ClickUIConfig::WORLD_CLICK_EVENT_COOLDOWN);
        Repositories().Booster->SetIsFreeGranted(true);
        Repositories().Review->DboCollection().Review->IsReviewPopupShow = true;
        Prefs().SetBool("ASKED_LOGIN_QUESTION", true);
    }
    // Prepare comes after the edits above, so it can override them, and what depends on its
    // changes is then derived again.
    if (player.Prepare) {
        player.Prepare();
        Derive();
    }
    // Saved at once, so that a later KillGame, which does not quit, still finds this state.
    Repositories().SaveRepositories();
}

void GameTest::RestartGame(double seconds) {
    App().Quit();
    KillGame(seconds);
}

void GameTest::KillGame(double seconds) {
    // Moves the clock without running a frame, so the game sees the gap only as it boots.
    Clock.Advance(seconds);
    Boot();
    RunToMainScreen();
}

void GameTest::RebootGame(double seconds, double clockMove) {
    App().Quit();
    Clock.Reboot(seconds);
    // The two moves add up: with 60 and -3600 the game starts on a clock 3540 seconds behind the
    // one it quit on.
    Clock.Shift(clockMove);
    Boot();
    RunToMainScreen();
}

void GameTest::Away(double seconds) {
    Host().Away(seconds);
    RunFrames(1);
}

void GameTest::SetNetwork(NetworkCondition condition) {
    // Kept even while there is no client, because each Boot connects a new one and applies the
    // condition again.
    _network = condition;
    if (App().FindStore<BackendClient>())
        BackendTest::SetNetwork(condition);
}

void GameTest::Boot() {
    Host().Start();
    BootGame(Connect());
    SetNetwork(_network);
}

void GameTest::RunToMainScreen() {
    // HasInstance is asked first, so that Instance is not called before the game exists.
    const auto hasBegun = [] { return Game::HasInstance() && Game::Instance().PresentationLayer().Initialized; };
    // The scene gets the long limit, and the presentation layer one more second after it. Throwing
    // ends the test here, where a mere failure would let it go on in a half-started game.
    if (!RunUntil([] { return App().Scene().Name() == SceneName::MAIN; }, START_LIMIT_SECONDS) ||
        !RunUntil(hasBegun, 1))
        throw Error("The game has not reached its main screen, and is in " + App().Scene().Name());
    RunFrames(1);
}

void GameTest::ConfigureBackend(const std::function<void(Json& config)>& change) {
    // Changes add up.
    const std::string path = _folder.Path() + "/backend.json";
    const std::optional<std::string> earlier = ReadFile(path);
    Json config = Json::Parse(earlier ? *earlier : ReadFile(App().AssetPath("backend.json")).value());
    change(config);
    WriteFile(path, config.Dump());
    // Without a data folder the new server starts with no players, so this belongs before the boot
    // that connects to it.
    Server = std::make_shared<server::Server>(server::ServerOptions{
        .ConfigFile = path,
        .DataFolder = {},
        // The game's clock, as the embedded backend reads it.
        .Clock = [clock = App().SharedClock()] { return clock->UtcNow().ToUnixMilliseconds(); },
    });
}

} // namespace vantrel
