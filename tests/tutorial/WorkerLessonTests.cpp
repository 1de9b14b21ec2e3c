#include "economy/currency/CurrencyManager.h"
#include "tutorial/TutorialTest.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

class WorkerLessonTest : public TutorialTest {
protected:
    /// From the end of Core to the gift that the second worker brings.
    void BuySecondWorker() {
        StartAt(Core, 22, [] {
            OpenFactory(1);
            Worker(0).PurchaseState = WorkerPurchaseState::Available;
        });
        ASSERT_TRUE(RunUntil([] { return TutorialHelper::IsPartComplete(Core); }));
        EXPECT_TRUE(IsShown("BtnUnlock_" + Worker(1).Id));
        RunFor(1);

        Managers().Currency->IncreaseSoftCurrency(Worker(1).Price);
        Tap("BtnUnlock_" + Worker(1).Id);
        RunFor(2);
    }
};

TEST_F(WorkerLessonTest, TheFreeWorkerCountsEvenWithoutCash) {
    StartAt(Core, 7, [] { OpenFactory(0); });
    Managers().Currency->SetSoftCurrencyValue(0);
    RunFor(1);
    ASSERT_EQ(Progress(), "Core 7");
    Tap("BtnTutorial");
    RunFor(2);
    EXPECT_TRUE(TutorialHelper::IsStepComplete(Core, 7));
    EXPECT_FALSE(IsShown("BtnUpgrade_" + Worker(0).Id));
    EXPECT_FALSE(IsShown("BtnUnlock_" + Worker(1).Id));
}

TEST_F(WorkerLessonTest, TheSecondWorkerGoesOnSaleAfterCoreAndBringsTheGift) {
    BuySecondWorker();
    EXPECT_TRUE(Managers().Popup->IsPopupOpen(PopupName::FreeTutorialGemRewardPopup));
    EXPECT_EQ(Progress(), "Store 3");
}

TEST_F(WorkerLessonTest, TheGiftOfAGameThatStartedOfflineIsClaimedOnceTheNetworkIsBack) {
    SetNetwork(NetworkCondition::Off);
    BuySecondWorker();
    ASSERT_EQ(Progress(), "Store 3");
    Tap("BtnTutorial");
    RunFor(1);
    EXPECT_TRUE(IsShown("TxtTryAgain"));

    // The login comes within a minute.
    SetNetwork(NetworkCondition::On);
    RunFor(62);
    Tap("BtnTutorial");
    RunFor(2);
    EXPECT_TRUE(TutorialHelper::IsPartComplete(Store));
    EXPECT_FALSE(Managers().Popup->IsPopupOpen(PopupName::FreeTutorialGemRewardPopup));
    EXPECT_EQ(BackendGems(), 100);
    EXPECT_EQ(Managers().Currency->HardCurrencyValue(), 100);
}

} // namespace
} // namespace vantrel
