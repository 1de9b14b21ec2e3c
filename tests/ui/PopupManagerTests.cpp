/*
 * Checks which popups PopupManager opens, refuses, keeps waiting or brings back. Probes carrying a
 * number and a callback take the names of eight popups, so no real popup's behaviour gets in the
 * way. Comparing the open names as one string covers both their count and their order, and the
 * number tells which request for a popup is on screen.
 */
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "framework/ui/ZPopup.h"
#include "shell/ManagerContainer.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "support/game/GameTest.h"
#include "ui/PopupManager.h"

namespace vantrel {

namespace {

struct ProbeData {
    int Number = 0;
    Action OnHide{};
};

class ProbePopup final : public ZPopup<ProbeData> {
    void OnHide() override {
        // Many tests show a probe without data or without a callback, so both are checked before
        // the call.
        if (HasData() && Data().OnHide)
            Data().OnHide();
    }
};
REGISTER_COMPONENT(ProbePopup);

using enum PopupName;

/// Probes stand in for some of the game's popups.
class PopupManagerTest : public GameTest {
protected:
    PopupManagerTest() {
        StartGame();
        for (const PopupName name : {WorkerPopup, ProductPopup, RewardPopup, SettingsPopup, ReviewPopup, IdleCashPopup,
                                     StarterOfferPopup, SkipTimerPopup}) {
            Node& probe = Build(R"(<use template="PopupFrame" component="ProbePopup"/>)");
            probe.SetName(ToString(name));
            probe.SetParent(Find("Popups"));
        }
        // Comes after the loop, once the probes hang under Popups and bear the names by which they
        // are asked for.
        Popups().ReBegin();
    }

    static PopupManager& Popups() { return *Managers().Popup; }
    static void Close() { Popups().CurrentPopup()->Hide(); }
    // Needs a probe on top that was opened with data; the cast itself checks nothing.
    static int Number() { return static_cast<ProbePopup&>(*Popups().CurrentPopup()).Data().Number; }
    static std::string Open() {
        std::string names;
        for (const Ref<IZPopup>& popup : Popups().PopupListOpened())
            names += (names.empty() ? "" : " ") + popup->Name;
        return names;
    }
};

TEST_F(PopupManagerTest, QueuesByLevelThenByArrivalAndLetsModalsThrough) {
    EXPECT_TRUE(PopupManager::ShowDefault(WorkerPopup));
    EXPECT_FALSE(PopupManager::ShowDefault(WorkerPopup));
    EXPECT_FALSE(PopupManager::ShowDefault(SettingsPopup, ProbeData{1}));
    PopupManager::ShowDefault(ReviewPopup);
    PopupManager::ShowDefault(SettingsPopup, ProbeData{2});
    PopupManager::ShowDefault(RewardPopup);

    EXPECT_TRUE(PopupManager::ShowModal(SkipTimerPopup));
    EXPECT_EQ(Open(), "WorkerPopup SkipTimerPopup");
    // RewardPopup was asked for last but comes first by its level. SettingsPopup precedes
    // ReviewPopup because it was asked for earlier.
    for (const char* next : {"WorkerPopup", "RewardPopup", "SettingsPopup"}) {
        Close();
        EXPECT_EQ(Open(), next);
    }
    // The first request's data is shown; the later one with 2 has not replaced it.
    EXPECT_EQ(Number(), 1);
    Close();
    EXPECT_EQ(Open(), "ReviewPopup");

    Away(5);
    EXPECT_EQ(Open(), "");
    EXPECT_FALSE(Popups().ControlWaitingQueue(SettingsPopup));
}

TEST_F(PopupManagerTest, AChainLeadsBackButNeverToItselfOrToWhatAPauseClosed) {
    PopupManager::ShowForce(WorkerPopup, ProbeData{1});
    Away(5);
    // The pause has closed the popup holding 1. The chain from ProductPopup must therefore lead
    // back to the one holding 2.
    PopupManager::ShowForce(WorkerPopup, ProbeData{2});
    PopupManager::ShowForce(ProductPopup, {}, {.UseChain = true});
    EXPECT_EQ(Open(), "ProductPopup");
    Close();
    ASSERT_EQ(Open(), "WorkerPopup");
    EXPECT_EQ(Number(), 2);
    Close();

    // Nothing is open beneath this time, so closing it must not revive the WorkerPopup of the
    // earlier chain.
    PopupManager::ShowForce(ProductPopup, {}, {.UseChain = true});
    Close();
    EXPECT_EQ(Open(), "");
}

TEST_F(PopupManagerTest, AMasterGoesHomeAndHoldsBackForcePopups) {
    MainScreen().ChangeMenu(GameMenuId::Galaxy);
    PopupManager::ShowDefault(SettingsPopup);
    PopupManager::ShowMaster(IdleCashPopup);
    // Refused for now but not lost: it opens as soon as the master closes.
    EXPECT_FALSE(PopupManager::ShowForce(WorkerPopup));
    EXPECT_EQ(Open(), "IdleCashPopup");
    EXPECT_EQ(MainScreen().CurrentMenuId(), GameMenuId::Home);
    Close();
    EXPECT_EQ(Open(), "WorkerPopup");
}

TEST_F(PopupManagerTest, AFullScreenPopupReturnsAfterARewardAndHidesTheScoreboardMeanwhile) {
    PopupManager::ShowDefault(StarterOfferPopup, ProbeData{7});
    EXPECT_FALSE(App().Scene().Find("TxtSectorCash"));
    Popups().Show(PopupManager::CreatePopupConfig(RewardPopup, {}, PopupType::Force, false, true));
    EXPECT_TRUE(App().Scene().Find("TxtSectorCash"));
    Close();
    // The offer gives way to the reward, then returns with the data it was first given.
    ASSERT_EQ(Open(), "StarterOfferPopup");
    EXPECT_EQ(Number(), 7);
}

TEST_F(PopupManagerTest, APopupMayOpenAnotherAsItCloses) {
    int closes = 0;
    // The callbacks run while a popup is still closing, so the manager must cope with a show
    // inside a hide. The counter makes sure that SettingsPopup is not hidden twice on the way.
    PopupManager::ShowDefault(SettingsPopup, ProbeData{.OnHide = [&] {
                                  ++closes;
                                  PopupManager::ShowForce(
                                      WorkerPopup, ProbeData{.OnHide = [] { PopupManager::ShowDefault(RewardPopup); }});
                              }});
    Close();
    EXPECT_EQ(closes, 1);
    ASSERT_EQ(Open(), "WorkerPopup");
    Close();
    EXPECT_EQ(Open(), "RewardPopup");
}

} // namespace

} // namespace vantrel
