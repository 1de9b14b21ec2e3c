/*
 * Plays the whole tutorial as a player would, tapping whatever is pointed at, while one kind of
 * mishap strikes once at each step met. FollowToTheEndOf runs the game in short frames and
 * alternates between mishaps, taps and what the player does when left alone. The long test calls
 * it part by part and compares gems, levels and sectors in between, so a step repeated after a
 * mishap must not charge or reward twice. Two shorter tests cover a research call that fails and a
 * player without cash.
 */
#include "data/line/ProductDbo.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/host/Reach.h"
#include "engine/ui/Control.h"
#include "framework/ui/ZPopup.h"
#include "tutorial/TutorialTest.h"
#include "ui/PopupManager.h"

#include <gmock/gmock.h>

#include <set>

namespace vantrel {
namespace {

// The names also end up in the names of the tests, through NameOf, so they must be unique and made
// of letters, digits or underscores.
NAMED_ENUM(Mishap, Pause, LongPause, Quit, LongQuit, Kill, LongKill, Offline, Flaky);

/// Every step that lasts a frame meets the mishap once.
class TutorialPlayThroughTest : public TutorialTest, public testing::WithParamInterface<Mishap> {
protected:
    /// Taps what is pointed at. `whenFree` is what the player does while the tutorial does not lead.
    bool FollowToTheEndOf(TutorialPartId part, const Action& whenFree = {}) {
        constexpr int FRAMES_PER_TAP = 8;
        // Gives up after 120 seconds of play, about 1200 frames of 0.1 seconds. The time spent
        // inside a mishap does not count, so hours away do not use it up.
        for (int frame = 1; frame * FRAME < 120 && !TutorialHelper::IsPartComplete(part); ++frame) {
            RunFrames(1, FRAME);
            // The insertion succeeds the first time a step is seen, so a mishap that throws the
            // player back to an earlier step is not repeated there, and the run can get ahead. The
            // set is kept from one part to the next.
            if (TutorialHelper::IsTutorialActive() && _met.insert(Progress()).second)
                MeetMishap();
            else if (frame % FRAMES_PER_TAP == 0 && !TapWhatIsAsked() && !IsShown("TutorialBlocker") && whenFree)
                whenFree();
        }
        return TutorialHelper::IsPartComplete(part);
    }

    bool TapIfReached(std::string_view name) {
        const Node* node = App().Scene().Find(name);
        const Control* control = node ? node->GetComponent<Control>() : nullptr;
        // A node without a Control needs just a reachable point; a disabled control is left alone.
        // The result tells whether a tap was made, which lets callers try several names in turn.
        const bool isReached = node && Reach::ForTap(*node).Point && (!control || control->IsInteractable());
        if (isReached)
            Tap(name);
        return isReached;
    }

    static void ClosePopup() {
        if (const Ref<IZPopup> popup = Managers().Popup->CurrentPopup())
            popup->Hide();
    }

    /// The steps at which the player was told that there is no connection.
    std::vector<std::string> Refusals;

private:
    static constexpr float FRAME = 0.1f;

    /// The tutorial's button passes a tap on to its target even where the player cannot see that.
    static void ExpectNoPopupOverTheTarget() {
        // Without the button nothing is pointed at, and the step's data may not be there to read.
        // The notice of a lost connection is let off, since it may cover the target.
        if (!IsShown("BtnTutorial") || IsShown("NoInternetPopup"))
            return;
        const TutorialPartId part = TutorialHelper::InProgressPart();
        const TutorialStepDbo& step = *Part(part).GetCurrentStepDbo();
        const Node* target = App().Scene().Find(step.UIData->ActionObjectData.Name);
        const Ref<IZPopup> popup = Managers().Popup->CurrentPopup();
        if (target && popup) {
            EXPECT_TRUE(target->IsWithin(popup->Node())) << popup->Node().Name() << " is open at " << Progress();
        }
    }

    bool TapWhatIsAsked() {
        ExpectNoPopupOverTheTarget();
        // Stops at the first name that can be tapped, so there is at most one tap per call. The
        // notice comes first because it lies over the rest.
        return TapIfReached("NoInternetPopup/BtnOk") || TapIfReached("BtnTutorial") ||
               TapIfReached("VideoPopup/BtnHide") || TapIfReached("BtnCloseAd");
    }

    void MeetMishap() {
        // Long enough for idle cash, and for a research or an unlock to end by itself.
        constexpr double HOURS = 3 * 3600;
        switch (GetParam()) {
        case Mishap::Pause: return Away(5);
        case Mishap::LongPause: return Away(HOURS);
        case Mishap::Quit: return RestartGame(5);
        case Mishap::LongQuit: return RestartGame(HOURS);
        case Mishap::Kill: return KillGame(5);
        case Mishap::LongKill: return KillGame(HOURS);
        case Mishap::Offline: return TapOffline();
        // Not switched back here, so the connection stays flaky for the steps that follow, unlike
        // Offline, which ends with its tap.
        case Mishap::Flaky: return SetNetwork(NetworkCondition::Flaky);
        }
    }

    void TapOffline() {
        const std::string step = Progress();
        SetNetwork(NetworkCondition::Off);
        // For 0.8 seconds the step may still finish by itself. If it does, there is nothing to
        // tap, and no refusal is noted.
        RunFrames(8, FRAME);
        if (Progress() == step && (TapIfReached("BtnTutorial") || IsShown("NoInternet"))) {
            // The step gets up to a second to move on. If it stands still, one of three notices
            // has to tell the player why; a notice puts the step on the list of refusals, and
            // silence fails the test.
            for (int frame = 0; frame < 10 && Progress() == step; ++frame)
                RunFrames(1, FRAME);
            if (IsShown("NoInternetPopup") || IsShown("NoInternet") || IsShown("TxtTryAgain"))
                Refusals.push_back(step);
            else
                EXPECT_NE(Progress(), step) << "The tap did nothing, and the player is not told why";
        }
        SetNetwork(NetworkCondition::On);
    }

    std::set<std::string> _met;
};

TEST_P(TutorialPlayThroughTest, ANewPlayerIsLedThroughEveryPart) {
    StartGame({.IsPastTutorial = false, .IsNewToPrompts = true, .SeesOffers = true});
    ASSERT_TRUE(FollowToTheEndOf(Core)) << Progress();
    EXPECT_LE(BoosterHelper::GetTotal_TimeLeft(BoosterType::Ad_Campaign), 600);

    ASSERT_TRUE(FollowToTheEndOf(Store, [&] {
        ClosePopup();
        // Store waits until a worker is unlocked, so the player is given its price and buys it
        // while the tutorial stands aside.
        Managers().Currency->IncreaseSoftCurrency(Worker(1).Price);
        TapIfReached("BtnUnlock_Meat_Worker_Chicken");
    })) << Progress();
    EXPECT_EQ(BackendGems(), 100);

    ASSERT_TRUE(FollowToTheEndOf(Product)) << Progress();
    EXPECT_EQ(Worker().ProductDbo->Level, 2);
    // A research that ends while the player is away costs nothing.
    EXPECT_THAT(BackendGems(), testing::AnyOf(40, 100));

    ASSERT_TRUE(FollowToTheEndOf(TutorialPartId::Sector, [&] {
        ClosePopup();
        // While paused, the player goes on alone: unlock if that can be reached, else skip the
        // wait, else open the menu that has both. Otherwise the part is waiting for cash, which is
        // handed over on the home screen.
        if (Tutorial().IsPaused()) {
            TapIfReached("BtnUnlock_GalaxyMenu_SectorItem_2") || TapIfReached("BtnSkipForFree_SectorUnlock") ||
                TapIfReached("BtnMenu_Galaxy");
        } else {
            TapIfReached("BtnMenu_Home");
            Managers().Currency->IncreaseSoftCurrency(Sector(2).UnLockPrice);
        }
    })) << Progress();
    RunFor(5);
    EXPECT_EQ(Sector(2).State, SectorState::UnLocked);
    EXPECT_FALSE(IsShown("TutorialBlocker"));
    // The gems shown in the game must agree with the backend's after all the lost and repeated
    // calls.
    EXPECT_EQ(Managers().Currency->HardCurrencyValue(), BackendGems());
    if (GetParam() == Mishap::Offline) {
        EXPECT_THAT(Refusals, testing::IsSupersetOf({"Store 3", "Product 3", "Product 4", "Sector 2", "Sector 3"}));
    }
}

std::string NameOf(const testing::TestParamInfo<Mishap>& info) {
    return std::string(ToString(info.param));
}

INSTANTIATE_TEST_SUITE_P(, TutorialPlayThroughTest,
                         testing::Values(Mishap::LongPause, Mishap::Kill, Mishap::Offline, Mishap::Flaky), NameOf);
// Too slow for every run, with forty starts each: make soak runs them, and so does --gtest_also_run_disabled_tests.
INSTANTIATE_TEST_SUITE_P(DISABLED_Thorough, TutorialPlayThroughTest,
                         testing::Values(Mishap::Pause, Mishap::Quit, Mishap::LongQuit, Mishap::LongKill), NameOf);

TEST_F(TutorialTest, AResearchThatFailsToStartCanBeTriedAgain) {
    StartAt(Product, 1, [] {
        OpenFactory(2);
        Worker().Level = 10;
    });
    Network.Fail("request_StartResearchProduct_v2");
    // The third tap on the pointer ends in the notice of a lost connection, which is then closed.
    // The fault stays set through all of this, so healing it is what lets the next tap succeed.
    for (const char* button : {"BtnTutorial", "BtnTutorial", "BtnTutorial", "NoInternetPopup/BtnOk"}) {
        RunFor(1);
        Tap(button);
    }
    Network.Heal();
    RunFor(1);
    Tap("BtnTutorial");
    RunFor(1);
    EXPECT_EQ(Progress(), "Product 4");
}

TEST_F(TutorialTest, TheSectorPartWaitsForAPlayerWhoHasSpentItsCash) {
    // No cash is set here, so the part has nothing to lead to and must not block the screen.
    StartAt(TutorialPartId::Sector, 1, [] { OpenFactory(2); });
    RunFor(1);
    EXPECT_FALSE(IsShown("TutorialBlocker"));
}

} // namespace
} // namespace vantrel
