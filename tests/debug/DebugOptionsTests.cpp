/*
 * Runs the debug options as a player of the real game would meet them: all in turn on the planet
 * and in the claw machine, and some through the panel's buttons. RunEveryOption closes popups and
 * ads between options and checks for exceptions after each, so a failure is traced to the option
 * that caused it. The remaining tests look closer at workers, products, popups, game speed and the
 * log export.
 */
#include "data/Config.h"
#include "data/line/ProductDbo.h"
#include "debug/DebugOptionsTest.h"
#include "debug/DebugPanel.h"
#include "economy/states/StateManager.h"
#include "engine/input/Input.h"
#include "tutorial/TutorialHelper.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsSupersetOf;

class DebugOptionsRun : public DebugOptionsTest {
protected:
    void PressF1() {
        Input::Instance().PressKey(Key::F1);
        RunFrames(2);
    }

    // The short run gives the panel time to react before the next tap.
    void Press(std::string_view name) {
        Tap(name);
        RunFor(0.2);
    }

    static bool IsInMiniGame() { return StateManager::CurrentGameState() == GameState::MiniGame; }

    /// All but those that change the game's state. Each starts with no popup open, so that its own is really shown.
    void RunEveryOption() {
        for (const DebugOption& option : DebugOptions::Current().All()) {
            if (option.Category == "State")
                continue;
            SCOPED_TRACE(option.Name);
            Managers().Popup->HideAll();
            Debug(option.Name);
            // Not every ad option shows an ad, so a missing close button after two seconds is no
            // failure.
            if (option.Category == "Ad" && RunUntil([] { return IsShown("BtnCloseAd"); }, 2)) {
                // 24 frames of 0.25 seconds let the ad play for six seconds before it is closed.
                RunFrames(24, 0.25f);
                Press("BtnCloseAd");
            }
            // Taking the exceptions also clears them for the next option.
            EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
        }
    }
};

TEST_F(DebugOptionsRun, EveryOptionRunsOnThePlanet) {
    StartGame({.Prepare = [] { OpenFactory(1); }});
    RunEveryOption();
    // Other console lines are allowed in between, and the order is not checked.
    EXPECT_THAT(ConsoleLines, IsSupersetOf({"Ad: ShowInterstitial: Result: True", "Ad: ShowInterstitial",
                                            "Ad: ROCKET_AD: Success", "Ad: ROCKET_AD: Closed"}));
    EXPECT_TRUE(WasLogged("Adjust: Is SDK Enabled ? True"));
    EXPECT_FALSE(FeatureConfig::EXPLODING_ANIMATION_ENABLED);
    EXPECT_EQ(Network.Sent("request_WatchAdStreakReward_Give").size(), 1);
    // The game has to start again from whatever state all these options left.
    RestartGame(60);
}

TEST_F(DebugOptionsRun, InTheClawMachineThePlanetIsLeftAlone) {
    StartGame();
    Debug("StartClawMachine");
    // Both conditions are needed: the state may change before the game is ready to take options.
    ASSERT_TRUE(RunUntil([] { return IsInMiniGame() && DebugOptions::IsGameReady(); }));
    RunEveryOption();
    // On the planet UnLockFactories opens this slot; run from the mini game it must not.
    EXPECT_NE(Factory(1).LockedState, FactoryLockedState::Unlocked);
    Debug("ReturnToMainGame");
    EXPECT_TRUE(RunUntil([] { return !IsInMiniGame() && DebugOptions::IsGameReady(); }));
}

TEST_F(DebugOptionsRun, ThePanelOpensOverTheTutorialAndItsButtonsAct) {
    StartGame({.IsPastTutorial = false});
    DebugPanel::Enable();
    PressF1();
    Press("Tab_SectorCash");
    Press("IncreaseSoftCurrency_100AE");
    // The cash is not reset first. Neighbouring doubles near 1e29 lie about 1.8e13 apart, so a
    // small starting sum disappears in the result.
    EXPECT_DOUBLE_EQ(Cash(), 1e29);
    Press("ResetSoftCurrency");
    EXPECT_EQ(Cash(), 0);

    // The lock's node has to exist even when the item is open, since only its active flag is read.
    const auto isLocked = [](std::string_view item) {
        return Root().Find(fmt::format("{}/ImgLock", item))->IsActiveSelf();
    };
    EXPECT_TRUE(isLocked("BtnMenu_Product"));
    Press("Tab_Ostrel");
    Press("UnlockTutorialAndAllLocks");
    EXPECT_FALSE(TutorialHelper::IsActive());
    EXPECT_TRUE(TutorialHelper::IsPartComplete(TutorialPartId::Store));
    EXPECT_FALSE(isLocked("BtnMenu_Store") || isLocked("BtnMenu_Product"));
    PressF1();
    EXPECT_FALSE(IsShown("DebugPanel"));
}

TEST_F(DebugOptionsRun, WorkersAreBoughtOnceAndProductsStopAtTheirLastLevel) {
    StartGame();
    // Factory 5 is slot 4. The slot before it is checked to stay closed.
    Debug("UnLockFactory5Workers");
    EXPECT_EQ(Factory(4).LockedState, FactoryLockedState::Unlocked);
    EXPECT_GT(Factory(4).Level, 1);
    EXPECT_NE(Factory(3).LockedState, FactoryLockedState::Unlocked);

    WorkerDbo& veteran = *Factory(4).WorkerDboList.front();
    // A level that a new worker would not have. If UnLockWorkers bought this one again, the 7
    // would be lost.
    veteran.Level = 7;
    Debug("UnLockWorkers");
    EXPECT_EQ(veteran.Level, 7);
    for (int slot = 0; slot < 5; ++slot)
        for (const Shared<WorkerDbo>& worker : Factory(slot).WorkerDboList)
            EXPECT_FALSE(worker->Locked) << worker->Id;

    Debug("UpgradeFactory5Products");
    EXPECT_EQ(veteran.ProductDbo->Level, 2);
    // Six more upgrades from level 2 would reach 8, but the product stops at 6.
    for (int i = 0; i < 6; ++i)
        Debug("UpgradeFactory5Products");
    EXPECT_EQ(veteran.ProductDbo->Level, 6);
}

TEST_F(DebugOptionsRun, PopupOptionsOpenTheirPopups) {
    StartGame();
    using enum PopupName;
    for (const auto& [option, popup] : {std::pair{"ShowVideoPopup", VideoPopup},
                                        {"ShowTVPopup", NewFactoryTVPopup},
                                        {"ShowLoginPopup", LoginPopup},
                                        {"ShowFreeBoosterPopup", FreeBoosterRewardPopup},
                                        {"ShowOfferRewardPopup", RewardPopup}}) {
        Debug(option);
        EXPECT_TRUE(Managers().Popup->IsPopupOpen(popup)) << option;
        // Closes the popup so that the next option has to open its own.
        Managers().Popup->HideAll();
    }
}

TEST_F(DebugOptionsRun, SpeedStatisticsAndExport) {
    StartGame();
    Debug("GameSpeed_X5");
    EXPECT_FLOAT_EQ(App().DeltaTime(), 5 * FRAME);
    Debug("GameSpeed_X1");
    EXPECT_FLOAT_EQ(App().DeltaTime(), FRAME);

    // One option both shows and hides the panel, so the third run must show it again.
    for (const bool isShown : {true, false, true}) {
        Debug("ToggleStats");
        EXPECT_EQ(IsShown("StatsPanel"), isShown);
    }

    // The folder is named after the time in whole seconds, so 1500999 milliseconds give 1500. The
    // name is worked out before the export, which must fall within the same second.
    const std::string folder =
        fmt::format("{}/ExportedData_{}", App().Settings().DataFolder, Clock.UtcNow().ToUnixMilliseconds() / 1000);
    Debug("ExportLogs");
    EXPECT_EQ(ListFiles(folder).size(), 3);
    EXPECT_THAT(ListFiles(folder), Contains(EndsWith("/_StackTrace_Log.txt")));
    EXPECT_THAT(ReadFile(folder + "/_ZLog.txt").value(), testing::HasSubstr("Initializer"));
}

} // namespace
} // namespace vantrel
