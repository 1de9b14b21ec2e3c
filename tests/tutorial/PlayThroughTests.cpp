#include "economy/currency/CurrencyManager.h"
#include "engine/host/Reach.h"
#include "tutorial/TutorialTest.h"

#include <set>

namespace vantrel {
namespace {

enum class Interruption { None, Pause, Quit, Kill };

class TutorialPlayThroughTest : public TutorialTest, public testing::WithParamInterface<Interruption> {
protected:
    /// Taps what is pointed at, and is interrupted once at every step. Returns the seconds played.
    double FollowTo(std::string_view goal) {
        std::set<std::string> met;
        double seconds = 0;
        for (; Progress() != goal && seconds < 300; seconds += 0.5) {
            if (met.insert(Progress()).second)
                Interrupt();
            RunFrames(10, 0.05f);
            for (const char* name : {"BtnTutorial", "VideoPopup/BtnHide"})
                if (IsShown(name) && Reach::ForTap(Find(name)).Point && met.contains(Progress()))
                    Tap(name);
        }
        return seconds;
    }

    void Interrupt() {
        if (GetParam() == Interruption::Pause)
            Away(5);
        else if (GetParam() == Interruption::Quit)
            RestartGame(5);
        else if (GetParam() == Interruption::Kill)
            KillGame(5);
    }
};

TEST_P(TutorialPlayThroughTest, ANewPlayerIsLedToTheFirstSales) {
    StartGame({.IsPastTutorial = false});
    // TODO(#12): follow to the end of the Sector part.
    EXPECT_LT(FollowTo("Core 10"), 90);
    EXPECT_EQ(Progress(), "Core 10");
    EXPECT_GT(Managers().Currency->SoftCurrencyValue(), 0);
}

INSTANTIATE_TEST_SUITE_P(, TutorialPlayThroughTest,
                         testing::Values(Interruption::None, Interruption::Pause, Interruption::Quit,
                                         Interruption::Kill));

} // namespace
} // namespace vantrel
