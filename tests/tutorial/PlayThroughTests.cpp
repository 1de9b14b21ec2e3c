#include "data/line/ProductDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/sectors/SectorManager.h"
#include "engine/host/Reach.h"
#include "framework/ui/ZPopup.h"
#include "tutorial/TutorialTest.h"
#include "ui/PopupManager.h"

#include <set>

namespace vantrel {
namespace {

enum class Interruption { None, Pause, Quit, Kill };

class TutorialPlayThroughTest : public TutorialTest, public testing::WithParamInterface<Interruption> {
protected:
    static constexpr float FRAME = 0.05f;
    static constexpr int FRAMES_PER_TAP = 15;

    /// Taps what is pointed at, and is interrupted once at every step that lasts a frame.
    bool FollowToTheEndOf(TutorialPartId part, const Action& whenFree = {}) {
        for (int frame = 1; frame * FRAME < 300 && !TutorialHelper::IsPartComplete(part); ++frame) {
            RunFrames(1, FRAME);
            if (getenv("TRACE") && Progress() != _last) { _last = Progress(); fmt::print("{} {:.1f} cash {} gems {}\n", _last, frame * FRAME, Sector().SoftCurrency, Managers().Currency->HardCurrencyValue()); }
            if (getenv("SHOTS") && TutorialHelper::IsTutorialActive() && !_met.contains(Progress())) { _met.insert(Progress()); auto p = Progress(); for (int i = 0; i < 24 && p == Progress(); ++i) RunFrames(1, FRAME); if (p == Progress()) Screenshot(fmt::format("/tmp/pacing/s/{:02}_{}.png", _met.size(), p)); }
            if (TutorialHelper::IsTutorialActive() && _met.insert(Progress()).second)
                Interrupt();
            else if (frame % FRAMES_PER_TAP != 0)
                continue;
            else if (TutorialHelper::IsTutorialActive())
                TapIfReached("BtnTutorial") || TapIfReached("VideoPopup/BtnHide");
            else if (whenFree)
                whenFree();
        }
        if (getenv("TRACE")) Screenshot(fmt::format("/tmp/pacing/end_{}.png", int(GetParam())));
        return TutorialHelper::IsPartComplete(part);
    }

    bool TapIfReached(std::string_view name) {
        const bool isReached = IsShown(name) && Reach::ForTap(Find(name)).Point;
        if (isReached)
            Tap(name);
        return isReached;
    }

    void ClosePopup() {
        if (const Ref<IZPopup> popup = Managers().Popup->CurrentPopup())
            popup->Hide();
    }

private:
    void Interrupt() {
        if (GetParam() == Interruption::Pause)
            Away(5);
        else if (GetParam() == Interruption::Quit)
            RestartGame(5);
        else if (GetParam() == Interruption::Kill)
            KillGame(5);
    }

    std::set<std::string> _met;
    std::string _last;
};

TEST_P(TutorialPlayThroughTest, ANewPlayerIsLedThroughEveryPart) {
    StartGame({.IsPastTutorial = false});
    ASSERT_TRUE(FollowToTheEndOf(Core)) << Progress();

    const auto hire = [&] {
        Managers().Currency->IncreaseSoftCurrency(Worker(1).Price);
        ClosePopup();
        TapIfReached("BtnUnlock_Meat_Worker_Chicken");
    };
    ASSERT_TRUE(FollowToTheEndOf(Store, hire)) << Progress();
    EXPECT_EQ(BackendGems(), 100);
    ASSERT_TRUE(FollowToTheEndOf(Product)) << Progress();
    EXPECT_EQ(Worker().ProductDbo->Level, 2);
    EXPECT_EQ(BackendGems(), 40);

    const auto growRich = [&] {
        ClosePopup();
        Managers().Currency->IncreaseSoftCurrency(Sector(2).UnLockPrice - Sector().SoftCurrency);
    };
    ASSERT_TRUE(FollowToTheEndOf(TutorialPartId::Sector, growRich)) << Progress();
    EXPECT_TRUE(Managers().Sector->IsCurrentSector("2"));
    EXPECT_EQ(Managers().Currency->HardCurrencyValue(), BackendGems());
}

INSTANTIATE_TEST_SUITE_P(, TutorialPlayThroughTest,
                         testing::Values(Interruption::None, Interruption::Pause, Interruption::Quit,
                                         Interruption::Kill));

} // namespace
} // namespace vantrel
