/*
 * Takes a running game through pauses, quits, crashes, a full disk, sector changes and restarts,
 * and checks what is saved and what is renewed. Most tests set a value, end the run and read what
 * the next run loaded. RestartGame goes through a quit, while KillGame stands for a crash, so a
 * value that outlives KillGame must have been written before. Events are heard through handlers
 * added to the Game instance of the run under test.
 */
#include "data/line/SectorRepository.h"
#include "data/minigame/ClawMachineMiniGameData.h"
#include "economy/states/StateManager.h"
#include "engine/prefs/Preferences.h"
#include "minigame/MiniGameManager.h"
#include "services/resources/ResourceService.h"
#include "shell/ReviewManager.h"
#include "support/game/GameTest.h"
#include "support/game/SentAnalytics.h"

#include <sys/resource.h>

#include <csignal>

namespace vantrel {
namespace {

TEST_F(GameTest, APauseAndAQuitSaveAndAResumeBeginsAgain) {
    StartGame();
    SentAnalytics sent;
    std::vector<std::string> heard;
    Game::Instance().OnGameExitEvent.Add(
        this, [&](const GameExitEventArgs& args) { heard.emplace_back(args.IsQuit ? "quit" : "pause"); });
    Game::Instance().OnGameEnterEvent.Add(this, [&] { heard.emplace_back("enter"); });

    Away(5);
    EXPECT_THAT(sent.Names(AnalyticsSink::Firebase),
                testing::IsSupersetOf({"Prediction", "PauseSession", "ResumeSession"}));
    // Set after the pause and resume, so the save made at that pause cannot be what carries it
    // over.
    Sector().SoftCurrency = 5e6;
    RestartGame();
    EXPECT_THAT(heard, testing::ElementsAre("pause", "enter", "quit"));
    EXPECT_GE(Sector().SoftCurrency, 5e6);
}

TEST_F(GameTest, ACrashCostsHalfAMinuteAtMost) {
    StartGame();
    Sector().SoftCurrency = 5e6;
    // 31 frames of one second pass the half minute in which a save has to come. The stamp below,
    // less than 3 seconds old, shows that one came near the end of that time.
    RunFrames(31, 1);
    const DateTime stamp = Sector().LastOnlineTime;
    EXPECT_LT((DateTime::Now() - stamp).TotalSeconds(), 3);

    KillGame();
    EXPECT_GE(Sector().SoftCurrency, 5e6);
}

TEST_F(GameTest, AFullDiskIsShownUntilTheGameCanBeSavedAgain) {
    StartGame();
    const auto isWarned = [] { return App().Scene().Find("SaveWarning") != nullptr; };
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // A file size limit of 0 makes writes fail as on a full disk. Only the soft limit drops: the
    // hard one is kept, so the process may raise it again.
    const rlimit full{0, roomy.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write return an error that the
    // game can handle.
    std::signal(SIGXFSZ, SIG_IGN);

    Prefs().Flush();
    Sector().SoftCurrency = 5e6;
    setrlimit(RLIMIT_FSIZE, &full);
    Repositories().Sector->Save();
    Prefs().Flush();
    // Lifted before the check, so that test output sent to a file can be written again.
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_TRUE(isWarned());

    // Nothing is set or saved anew here: this flush has to write what the failed one could not.
    // KillGame below then shows that the cash reached the disk.
    Prefs().Flush();
    RunFrames(1);
    EXPECT_FALSE(isWarned());
    KillGame();
    EXPECT_GE(Sector().SoftCurrency, 5e6);
}

TEST_F(GameTest, AChangeOfSectorReloadsTheDataAndRenewsTheManagers) {
    StartGame({.Prepare = [] { Sector(2).State = SectorState::UnLocked; }});
    const Ref<ReviewManager> oldManager = Managers().Review.Get();
    bool hasChanged = false;
    Game::Instance().GameSectorChangedEvent.Add(this, [&] { hasChanged = true; });
    Services().Resource->Load("Sector_2");
    RunFor(0.5);

    Game::Instance().ChangeSector("2");
    ASSERT_TRUE(RunUntil([&] { return hasChanged; }));
    RunFrames(1);
    EXPECT_EQ(Repositories().Sector->CurrentSector()->Id, "2");
    // The reference turns false once its object is gone, which shows that the manager was replaced
    // and not reused.
    EXPECT_FALSE(oldManager);
    EXPECT_TRUE(Managers().IsAllManagersReady());
}

TEST_F(GameTest, AStateSwitchHidesBehindItsPanelAndAColdStartIsTheMainGame) {
    StartGame();
    bool wasCovered = false;
    // Looks for the panel at the very moment of the switch. Two seconds later it has to be gone.
    Game::Instance().GameStateChangedEvent.Add(this, [&] { wasCovered = App().Scene().Find("StateLoadingPanel"); });
    Managers().MiniGame->StartMiniGame(ClawMachineMiniGameData::ID);
    RunFor(2);
    EXPECT_TRUE(wasCovered);
    EXPECT_FALSE(App().Scene().Find("StateLoadingPanel"));

    KillGame();
    EXPECT_EQ(StateManager::CurrentGameState(), GameState::MainGame);
}

TEST_F(GameTest, ARestartWhoseDownloadFailsReturnsToTheLocalGame) {
    StartGame({.Cash = 5e6});
    Network.Fail("GetUserData");
    Game::Instance().RestartGame();
    ASSERT_TRUE(RunUntil([] { return !Game::Instance().RestartGameProcessInProgress(); }, 60));
    RunFor(1);
    EXPECT_FALSE(App().Scene().Find("RestartGameLoadingPanel"));
    EXPECT_GE(Sector().SoftCurrency, 5e6);
}

TEST_F(GameTest, AForcedUpdateDuringARestartShowsItsPopup) {
    StartGame({.Cash = 5e6});
    Network.ReplyWithData("request_PlayFabUserConfigData_Get_v3", R"({"MinApiVersion_Android": "99.0.0"})");
    Game::Instance().RestartGame();
    ASSERT_TRUE(RunUntil([] { return App().Scene().Find("ForceUpdatePopup") != nullptr; }));
    RunFor(0.5);
    Tap("ForceUpdatePopup/BtnOk");
    RunFor(0.2);
    EXPECT_TRUE(App().IsQuitRequested());

    // Otherwise the next start would get the same version answer and stop at the popup again.
    Network.Heal();
    RestartGame();
    EXPECT_GE(Sector().SoftCurrency, 5e6);
}

TEST_F(GameTest, AReviewIsAskedForOnceWhenItsWorkerIsUnlocked) {
    StartGame({.IsNewToPrompts = true});
    EXPECT_FALSE(Managers().Review->AllowShowReviewPopup());
    EXPECT_FALSE(Managers().Review->AllowShowReviewPopup(0, 2));
    // Allowed for 4 but not for 2. The form without arguments turns true only after
    // OpenFactory(5).
    EXPECT_TRUE(Managers().Review->AllowShowReviewPopup(0, 4));

    OpenFactory(5);
    EXPECT_TRUE(Managers().Review->AllowShowReviewPopup());
    Managers().Review->ShowReviewPopup();
    RunFrames(1);
    // With no quit to save it, the mark that the player was asked must already be stored: the same
    // call that was true above is now false.
    KillGame();
    EXPECT_FALSE(Managers().Review->AllowShowReviewPopup(0, 4));
}

} // namespace
} // namespace vantrel
