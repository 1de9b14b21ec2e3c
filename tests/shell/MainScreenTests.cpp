/*
 * Checks what the main screen shows as the wallet, the menu and the game's state change. A test
 * acts through a manager or a tap, lets frames run, and then looks nodes up by name. The run times
 * are part of what is checked: several tests look just before and just after a moment, so a change
 * in an animation's length changes what they see.
 */
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/minigame/ClawMachineMiniGameData.h"
#include "data/store/StoreDbo.h"
#include "data/tutorial/TutorialRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/states/StateManager.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Text.h"
#include "minigame/MiniGameManager.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "shell/scoreboard/ScoreboardControllerView.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "support/game/GameTest.h"
#include "ui/collect/RewardCoinCollectAnimView.h"

namespace vantrel {

namespace {

class MainScreenTest : public GameTest {
protected:
    // Needs the node to be there, whereas IsShown may be asked about one that is absent.
    static std::string Read(std::string_view name) { return Find(name).GetComponent<Text>()->Value(); }
    static bool IsShown(std::string_view name) { return App().Scene().Find(name) != nullptr; }
    static CurrencyManager& Wallet() { return *Managers().Currency; }
};

TEST_F(MainScreenTest, CashCountsUpAndDropsAtOnce) {
    StartGame({.Cash = 100});
    Wallet().IncreaseSoftCurrency(100);
    RunFrames(1);
    // One frame shows a fifteenth of the gain: 100 + 100 / 15 = 106.67. A loss is not counted
    // down, so further on a single frame goes from 200 to 50.
    EXPECT_EQ(Read("TxtSectorCash"), "106.67");
    RunFor(2);
    EXPECT_EQ(Read("TxtSectorCash"), "200.00");
    Wallet().DecreaseSoftCurrency(150);
    RunFrames(1);
    EXPECT_EQ(Read("TxtSectorCash"), "50.00");
}

TEST_F(MainScreenTest, AnimatedGainsShowWhenTheyLandOrAtOnceWithTheAnimationOff) {
    StartGame({.Cash = 100, .Gems = 5});
    const auto gain = [] {
        Wallet().IncreaseSoftCurrency(100, true);
        Wallet().SetHardCurrencyValue(Wallet().HardCurrencyValue() + 10);
        // The event speaks of 6 gems while the balance rose by 10. The text goes from 5 to 15, so
        // it follows the balance and not the event.
        Wallet().RewardHardCurrencyChanged({CurrencyType::Hard, 6, Share<RewardCollectCurrencyItemStartValues>()});
    };
    int completions = 0;
    Find("RewardFlyIn").GetComponent<RewardCoinCollectAnimView>()->OnAnimCompleteEvent.Add(this, [&] {
        ++completions;
    });
    gain();
    // Nothing has landed after 0.7 seconds. By 0.9 the gems have, while the cash and the
    // completion event come later.
    RunFor(0.7);
    EXPECT_EQ(Read("TxtSectorCash"), "100.00");
    EXPECT_EQ(Read("TxtHardCurrency"), "5");
    RunFor(0.2);
    EXPECT_EQ(Read("TxtHardCurrency"), "15");
    EXPECT_EQ(completions, 0);
    RunFor(2);
    EXPECT_EQ(Read("TxtSectorCash"), "200.00");
    EXPECT_EQ(completions, 1);

    FeatureConfig::SECTOR_CASH_GALAXY_GEM_COLLECT_ANIMATIONS_ENABLED.Set(false);
    gain();
    // No frame has run since the gain, so with the animation off the gems show at once: 15 + 10 =
    // 25. The cash still gets its time to count up to 300.
    EXPECT_EQ(Read("TxtHardCurrency"), "25");
    RunFor(2);
    EXPECT_EQ(Read("TxtSectorCash"), "300.00");
}

TEST_F(MainScreenTest, TheBarSwitchesMenusOnceADueInterstitialIsOver) {
    StartGame();
    Tap("BtnMenu_Product");
    EXPECT_EQ(MainScreen().CurrentMenuId(), GameMenuId::Product);
    Tap("BtnMenu_Galaxy");
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnCloseAd"); }));
    // The tap is held back while the advert is open, so the menu changes only after it is closed.
    EXPECT_EQ(MainScreen().CurrentMenuId(), GameMenuId::Product);
    Tap("BtnCloseAd");
    RunFor(0.5);
    EXPECT_EQ(MainScreen().CurrentMenuId(), GameMenuId::Galaxy);
    EXPECT_FALSE(IsShown("BtnSettings"));
    Tap("BtnMenu_Home");
    RunFor(0.5);
    EXPECT_EQ(MainScreen().CurrentMenuId(), GameMenuId::Home);
    EXPECT_TRUE(IsShown("BtnSettings"));
}

TEST_F(MainScreenTest, ALockedButtonSaysWhyForTwoSeconds) {
    StartGame({.IsPastTutorial = false, .Prepare = [] {
                   // Only the core part is complete, so the store is still locked and its button
                   // carries a tooltip.
                   Repositories().Tutorial->GetPartDbo(TutorialPartId::Core)->State = TutorialPartState::Complete;
               }});
    EXPECT_FALSE(IsShown("BtnHardCurrency"));
    Tap("BtnMenu_Store/BtnTooltip");
    // The tooltip is still there at 1.9 seconds and gone at 2.3, which puts its end around two
    // seconds.
    RunFor(1.9);
    EXPECT_EQ(Read("DefaultTooltip/TxtInfo"), "You need to unlock\nWorker 2.");
    EXPECT_EQ(MainScreen().CurrentMenuId(), GameMenuId::Home);
    RunFor(0.4);
    EXPECT_FALSE(IsShown("DefaultTooltip"));
}

TEST_F(MainScreenTest, ANewPlayerSeesOnlyTheSettingsButton) {
    StartGame({.IsPastTutorial = false});
    RunFor(0.5);
    // The video popup opens first for a new player and is closed before the buttons are looked
    // for.
    Tap("VideoPopup/BtnHide");
    RunFor(0.5);
    for (const char* name : {"BtnSoftCurrency", "BtnHardCurrency", "BtnIdleCash", "BtnMenu_Home"})
        EXPECT_FALSE(IsShown(name)) << name;
    EXPECT_TRUE(MainScreen().Scoreboard().GetSettingsButtonVisibility());
}

TEST_F(MainScreenTest, TheMiniGameReplacesTheScreenUntilTheNextStart) {
    StartGame();
    Managers().MiniGame->StartMiniGame(ClawMachineMiniGameData::ID);
    ASSERT_TRUE(RunUntil([] { return IsShown("MiniGameStateView"); }));
    EXPECT_FALSE(IsShown("GameStateView"));
    // The mini-game is not resumed: a cold start brings the usual screen back.
    KillGame();
    EXPECT_TRUE(IsShown("GameStateView"));
}

TEST_F(MainScreenTest, MusicStaysOffAcrossARestart) {
    StartGame();
    EXPECT_EQ(Mixer::Instance().GetFloat("MusicVolume"), -30);
    Managers().Audio->SetMusicSettings(false);
    RestartGame();
    EXPECT_EQ(Mixer::Instance().GetFloat("MusicVolume"), -80);
    // The effects keep their own level, so switching the music off does not reach them.
    EXPECT_EQ(Mixer::Instance().GetFloat("SFXVolume"), -20);
}

} // namespace

} // namespace vantrel
