#include "economy/currency/CurrencyManager.h"
#include "engine/host/Reach.h"
#include "tutorial/TutorialTest.h"

namespace vantrel {
namespace {

/// Where an interstitial began: whether a tutorial part was running, and how many parts were done.
struct Interstitial {
    bool DuringAPart;
    int PartsDone;
    std::string Progress;
};

/// A first start played as the tutorial's pointer asks, with an interstitial ready at every moment.
class InterstitialTest : public TutorialTest {
protected:
    /// Taps what is pointed at until the part is done, and notes each interstitial as it begins.
    bool FollowToTheEndOf(TutorialPartId part, const Action& whenFree = {}) {
        constexpr float FRAME = 0.1f;
        constexpr int FRAMES_PER_TAP = 8;
        for (int frame = 1; frame * FRAME < 120 && !TutorialHelper::IsPartComplete(part); ++frame) {
            RunFrames(1, FRAME);
            Notice();
            if (frame % FRAMES_PER_TAP == 0 && !TapIfReached("BtnTutorial") && !TapIfReached("VideoPopup/BtnHide") &&
                !TapIfReached("BtnCloseAd") && !IsShown("TutorialBlocker") && whenFree)
                whenFree();
        }
        return TutorialHelper::IsPartComplete(part);
    }

    std::vector<Interstitial> Met;

private:
    bool TapIfReached(std::string_view name) {
        const Node* node = App().Scene().Find(name);
        const bool isReached = node && Reach::ForTap(*node).Point;
        if (isReached) {
            Tap(name);
            Notice();
        }
        return isReached;
    }

    /// The loading overlay comes in the frame of the tap that asked for the interstitial.
    void Notice() {
        const bool isShown = IsShown("InterstitialAdLoadingOverlay");
        if (isShown && !_wasShown) {
            const auto parts = Repositories().Tutorial->GetOrderList();
            const auto done =
                std::ranges::count_if(parts, [](TutorialPartId each) { return TutorialHelper::IsPartComplete(each); });
            Met.push_back({TutorialHelper::IsTutorialActive(), static_cast<int>(done), Progress()});
        }
        _wasShown = isShown;
    }

    bool _wasShown = false;
};

TEST_F(InterstitialTest, AFirstStartMeetsNoInterstitialWhileATutorialPartRuns) {
    StartGame({.IsPastTutorial = false, .IsNewToPrompts = true});
    const int partsAtStart =
        static_cast<int>(std::ranges::count_if(Repositories().Tutorial->GetOrderList(), [](TutorialPartId part) {
            return TutorialHelper::IsPartComplete(part);
        }));
    ASSERT_TRUE(FollowToTheEndOf(Core));
    ASSERT_TRUE(FollowToTheEndOf(Store, [&] {
        Managers().Currency->IncreaseSoftCurrency(Worker(1).Price);
        if (Node* button = App().Scene().Find("BtnUnlock_Meat_Worker_Chicken"); button && Reach::ForTap(*button).Point)
            Tap("BtnUnlock_Meat_Worker_Chicken");
    }));
    ASSERT_TRUE(FollowToTheEndOf(Product));
    ASSERT_TRUE(FollowToTheEndOf(TutorialPartId::Sector,
                                 [&] { Managers().Currency->IncreaseSoftCurrency(Sector(2).UnLockPrice); }));

    for (const Interstitial& interstitial : Met)
        EXPECT_FALSE(interstitial.DuringAPart) << "an interstitial at " << interstitial.Progress;
    // The last step of Product asks for the tap on HOME, which ends the part before the menu asks for an interstitial:
    // no part runs then, as the Sector part waits for the cash of the next planet.
    ASSERT_FALSE(Met.empty());
    EXPECT_EQ(Met.front().PartsDone, partsAtStart + 3) << Met.front().Progress;
}

} // namespace
} // namespace vantrel
