#include "data/line/ProductDbo.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/sectors/SectorManager.h"
#include "engine/host/Reach.h"
#include "framework/ui/ZPopup.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "tutorial/TutorialTest.h"
#include "ui/PopupManager.h"

#include <gmock/gmock.h>

#include <set>

namespace vantrel {
namespace {

NAMED_ENUM(Mishap, None, Pause, LongPause, Quit, LongQuit, Kill, LongKill, Offline);

/// Every step that lasts a frame meets the mishap once.
class TutorialPlayThroughTest : public TutorialTest, public testing::WithParamInterface<Mishap> {
protected:
    /// Taps what is pointed at. `whenFree` is what the player does while the tutorial does not lead.
    bool FollowToTheEndOf(TutorialPartId part, const Action& whenFree = {}) {
        constexpr int FRAMES_PER_TAP = 8;
        for (int frame = 1; frame * FRAME < 120 && !TutorialHelper::IsPartComplete(part); ++frame) {
            RunFrames(1, FRAME);
            if (getenv("TRACE") && Progress() != _last) { _last = Progress(); fmt::print("{} {:.1f} cash {} gems {}\n", _last, frame * FRAME, Sector().SoftCurrency, Managers().Currency->HardCurrencyValue()); fflush(stdout); } //SCRATCH
            if (getenv("SHOTS") && TutorialHelper::IsTutorialActive() && !_met.contains(Progress())) { _met.insert(Progress()); auto p = Progress(); for (int i = 0; i < 12 && p == Progress(); ++i) RunFrames(1, FRAME); if (p == Progress()) Screenshot(fmt::format("/tmp/pacing/s/{:02}_{}.png", _met.size(), p)); frame = frame / 8 * 8; continue; } //SCRATCH
            if (TutorialHelper::IsTutorialActive() && _met.insert(Progress()).second)
                MeetMishap();
            else if (frame % FRAMES_PER_TAP == 0 && !TapWhatIsAsked() && !IsShown("TutorialBlocker") && whenFree)
                whenFree();
        }
        if (getenv("TRACE")) Screenshot(fmt::format("/tmp/pacing/end_{}.png", int(GetParam()))); //SCRATCH
        return TutorialHelper::IsPartComplete(part);
    }

    bool TapIfReached(std::string_view name) {
        const bool isReached = IsShown(name) && Reach::ForTap(Find(name)).Point;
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

    bool TapWhatIsAsked() {
        return TapIfReached("NoInternetPopup/BtnOk") || TapIfReached("BtnTutorial") ||
               TapIfReached("VideoPopup/BtnHide") || TapIfReached("BtnCloseAd");
    }

    void MeetMishap() {
        // Long enough for idle cash, and for a research or an unlock to end by itself.
        constexpr double HOURS = 3 * 3600;
        switch (GetParam()) {
        case Mishap::None: break;
        case Mishap::Pause: return Away(5);
        case Mishap::LongPause: return Away(HOURS);
        case Mishap::Quit: return RestartGame(5);
        case Mishap::LongQuit: return RestartGame(HOURS);
        case Mishap::Kill: return KillGame(5);
        case Mishap::LongKill: return KillGame(HOURS);
        case Mishap::Offline: return TapOffline();
        }
    }

    void TapOffline() {
        const std::string step = Progress();
        SetNetwork(NetworkCondition::Off);
        RunFrames(8, FRAME);
        if (Progress() == step && TapIfReached("BtnTutorial")) {
            for (int frame = 0; frame < 10 && Progress() == step; ++frame)
                RunFrames(1, FRAME);
            if (getenv("TRACE") && Progress() == step) Screenshot(fmt::format("/tmp/pacing/off_{}.png", step)); //SCRATCH
            if (IsShown("NoInternetPopup") || IsShown("TxtTryAgain"))
                Refusals.push_back(step);
            else
                EXPECT_NE(Progress(), step) << "The tap did nothing, and the player is not told why";
        }
        SetNetwork(NetworkCondition::On);
    }

    std::set<std::string> _met;
    std::string _last; //SCRATCH
};

TEST_P(TutorialPlayThroughTest, ANewPlayerIsLedThroughEveryPart) {
    StartGame({.IsPastTutorial = false});
    ASSERT_TRUE(FollowToTheEndOf(Core)) << Progress();
    EXPECT_LE(BoosterHelper::GetTotal_TimeLeft(BoosterType::Ad_Campaign), 600);

    ASSERT_TRUE(FollowToTheEndOf(Store, [&] {
        ClosePopup();
        Managers().Currency->IncreaseSoftCurrency(Worker(1).Price);
        TapIfReached("BtnUnlock_Meat_Worker_Chicken");
    })) << Progress();
    EXPECT_EQ(BackendGems(), 100);

    ASSERT_TRUE(FollowToTheEndOf(Product)) << Progress();
    EXPECT_EQ(Worker().ProductDbo->Level, 2);
    EXPECT_THAT(BackendGems(), testing::AnyOf(40, 100));

    ASSERT_TRUE(FollowToTheEndOf(TutorialPartId::Sector, [&] {
        ClosePopup();
        if (Tutorial().IsPaused()) {
            TapIfReached("BtnUnlock_GalaxyMenu_SectorItem_2") || TapIfReached("BtnSkipForFree_SectorUnlock") ||
                TapIfReached("BtnMenu_Galaxy");
        } else {
            TapIfReached("BtnMenu_Home");
            Managers().Currency->IncreaseSoftCurrency(Sector(2).UnLockPrice);
        }
    })) << Progress();
    RunFor(5);
    EXPECT_TRUE(Managers().Sector->IsCurrentSector("2"));
    EXPECT_FALSE(IsShown("TutorialBlocker"));
    EXPECT_EQ(Managers().Currency->HardCurrencyValue(), BackendGems());
    if (GetParam() == Mishap::Offline) {
        EXPECT_THAT(Refusals, testing::IsSupersetOf({"Store 3", "Product 3", "Product 4", "Sector 2", "Sector 3"}));
    }
}

INSTANTIATE_TEST_SUITE_P(, TutorialPlayThroughTest,
                         testing::Values(Mishap::None, Mishap::Pause, Mishap::LongPause, Mishap::Quit, Mishap::LongQuit,
                                         Mishap::Kill, Mishap::LongKill, Mishap::Offline));

TEST_F(TutorialTest, TheSectorPartWaitsForAPlayerWhoHasSpentItsCash) {
    StartAt(TutorialPartId::Sector, 1, [] { OpenFactory(2); });
    RunFor(1);
    EXPECT_FALSE(IsShown("TutorialBlocker"));
}

} // namespace
} // namespace vantrel
