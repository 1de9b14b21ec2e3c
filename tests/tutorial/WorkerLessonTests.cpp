#include "economy/currency/CurrencyManager.h"
#include "engine/render/Text.h"
#include "server/Server.h"
#include "server/http/HttpListener.h"
#include "tutorial/TutorialTest.h"
#include "ui/PopupManager.h"

#include <set>

namespace vantrel {
namespace {

class WorkerLessonTest : public TutorialTest {
protected:
    /// From the end of Core to the gift that the second worker brings.
    void BuySecondWorker(const Action& alsoPrepare = {}) {
        StartAt(Core, 22, [&] {
            if (alsoPrepare)
                alsoPrepare();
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

/// A new player behind an address whose other players have made all the new accounts that it may for now, on a server
/// that the game reaches from that address.
class CrowdedAddressTest : public WorkerLessonTest {
protected:
    CrowdedAddressTest() { BackendUrl = fmt::format("http://127.0.0.1:{}", _listener.Port()); }

    /// From before the game's first frame, the others take every account that the address gains, at every frame,
    /// until the test lets them go.
    void BuySecondWorkerInTheCrowd() {
        Crowd();
        BuySecondWorker([this] {
            App().On(Phase::Input).Add(this, [this] {
                if (IsCrowded)
                    Crowd();
            });
        });
    }

    bool IsCrowded = true;

private:
    /// Other new devices behind the address, until the server turns one away.
    void Crowd() {
        for (;;) {
            const Json request = Json::Object(
                {{"Call", "LoginWithCustomID"},
                 {"Body", Json::Object({{"CustomId", fmt::format("crowd {}", _crowd++)}, {"CreateAccount", true}})}});
            if (!Json::Parse(Server->Handle(request.Dump(), "127.0.0.1"))["Result"].IsObject())
                return;
        }
    }

    server::HttpListener _listener{*Server, "127.0.0.1", 0};
    int _crowd = 0;
};

TEST_F(CrowdedAddressTest, AClaimWhileTheLoginWaitsSaysWhatTheGameDoesAndGoesThroughOnceItHasLoggedIn) {
    BuySecondWorkerInTheCrowd();
    ASSERT_EQ(Progress(), "Store 3");
    ASSERT_FALSE(Services().PlayFab->CheckAllowRequest());
    Tap("BtnTutorial");
    RunFor(1);
    ASSERT_TRUE(IsShown("TxtTryAgain"));

    // The text counts down to each login that the game tries by itself, and leaves the claim to the player.
    const auto tryAgainText = [] { return App().Scene().Find("TxtTryAgain")->GetComponent<Text>()->Value(); };
    std::set<std::string> shown;
    RunUntil(
        [&] {
            shown.insert(tryAgainText());
            return false;
        },
        12);
    EXPECT_FALSE(Services().PlayFab->CheckAllowRequest());
    EXPECT_THAT(shown, testing::IsSupersetOf({BusyLoginText(3), BusyLoginText(2), BusyLoginText(1), BusyLoginText(0)}));
    for (const std::string& text : shown)
        EXPECT_THAT(text, testing::HasSubstr("Try again once it has.")) << text;

    // Once the address is free again, the device logs in, and the text no longer tells of a wait.
    IsCrowded = false;
    RunFor(25);
    EXPECT_TRUE(Services().PlayFab->CheckAllowRequest());
    EXPECT_EQ(tryAgainText(), "That didn't get through. Please try again.");
    Tap("BtnTutorial");
    RunFor(2);
    EXPECT_TRUE(TutorialHelper::IsPartComplete(Store));
    EXPECT_FALSE(Managers().Popup->IsPopupOpen(PopupName::FreeTutorialGemRewardPopup));
    EXPECT_EQ(BackendGems(), 100);
}

} // namespace
} // namespace vantrel
