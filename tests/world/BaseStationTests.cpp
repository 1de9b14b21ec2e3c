/*
 * Plays the base station on the planet screen: its levels are bought with cash, its rewards pay
 * gems, and it folds away or leaves as factories open. Tests start from a given number of workers,
 * bring the station into view, tap its upgrade button and compare the stored level with what the
 * screen shows. Expected prices come from the station's own data and not from fixed numbers.
 */
#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/line/BaseStationDbo.h"
#include "data/line/PlanetDbo.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "framework/util/ZDoubleExtension.h"
#include "world/PlanetMenuTest.h"

namespace vantrel {
namespace {

class BaseStationScreenTest : public PlanetMenuTest {
protected:
    static BaseStationDbo& Dbo() { return *Sector().PlanetDbo->BaseStationDbo; }
    static Node& Building() { return Find("BaseStation"); }
    // The station can be in the scene without running, so this asks whether its controls accept
    // input.
    static bool IsRunning() { return Building().Find("Controls")->GetComponent<CanvasGroup>()->Interactable; }
    static float Progress() { return Find("BaseStation/Progress").GetComponent<Slider>()->Value(); }
    static std::string Price(int level) {
        return ZDoubleExtension::FormatDouble(Dbo().CalculatePlanetUpgradeCost(level));
    }

    /// Waits for it to open, and brings it into view.
    void ScrollToStation() {
        RunFor(1);
        // Rows are taken as 1200 high: at index 2 the offset is 2400 - 500 = 1900. The index is
        // read after the wait because the station changes its place in the list.
        Find("FactoryList/Content").AnchoredPosition.Y = 1200.0f * static_cast<float>(Building().SiblingIndex()) - 500;
        RunFrames(2);
    }

    void Upgrade() {
        Tap("BtnUpgrade_BaseStation");
        RunFor(0.15);
    }
};

TEST_F(BaseStationScreenTest, ALevelCostsItsPriceAndGivesItsGems) {
    StartWith(2);
    Starve();
    ScrollToStation();
    EXPECT_EQ(TextOf("BaseStation/TxtPrice"), Price(1));
    EXPECT_FALSE(Sees("BaseStation/UpgradeArrow"));

    // Exactly the price must be enough, both for the arrow and for the purchase.
    SetCash(Dbo().CalculatePlanetUpgradeCost(1));
    const int gems = Managers().Currency->HardCurrencyValue();
    EXPECT_TRUE(Sees("BaseStation/UpgradeArrow"));
    Upgrade();
    RunFor(0.5);
    EXPECT_EQ(Dbo().Level, 1);
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(TextOf("BaseStation/TxtPrice"), Price(2));
    EXPECT_FALSE(Sees("BaseStation/UpgradeArrow"));
    EXPECT_TRUE(Sees("Reward_0/Collected") && Sees("Reward_1/Available"));

    // The gems arrive some time after the level. Both the game's own count and the backend's must
    // then agree.
    RunFor(6);
    EXPECT_EQ(Managers().Currency->HardCurrencyValue(), gems + Dbo().GetRewardDbo(1)->Amount);
    EXPECT_EQ(BackendGems(), Managers().Currency->HardCurrencyValue());
}

TEST_F(BaseStationScreenTest, WithoutTheBackendALevelIsBoughtAndTheRewardsHide) {
    StartWith(2, 1e12);
    ScrollToStation();
    const int gems = Managers().Currency->HardCurrencyValue();
    SetNetwork(NetworkCondition::Off);
    Services().PlayFab->CheckAllowRequest();
    Upgrade();
    EXPECT_EQ(Dbo().Level, 1);
    // The level is paid from cash and goes through offline, but its gem reward is not credited.
    EXPECT_EQ(Managers().Currency->HardCurrencyValue(), gems);
    EXPECT_FALSE(Sees("Reward_0"));
}

TEST_F(BaseStationScreenTest, AFinishedGroupOpensTheNextFactoryAndTheNextGroupHasItsOwnPrice) {
    // Two purchases lead from level 6 to 8, which ends a group; level 9 is the first of the next.
    StartWith(2, 1e60, [] { Dbo().Level = 6; });
    ScrollToStation();
    Upgrade();
    Upgrade();
    EXPECT_EQ(Factory(1).LockedState, FactoryLockedState::Available);
    // Cash is plentiful here, so the arrow is missing because the group is finished.
    EXPECT_FALSE(Sees("BaseStation/UpgradeArrow"));
    RunFor(0.5);
    EXPECT_FALSE(IsRunning());
    RunFor(2);
    // Folded to no height but still in the list, since a later group will need it again.
    EXPECT_EQ(Building().Size().Y, 0);
    EXPECT_EQ(Building().SiblingIndex(), 2);

    // The news of the factory's second worker brings the station back.
    OpenFactory(2, 1);
    // The event is raised by hand in place of showing and closing the popup.
    Managers().Popup->OnHidePopupEvent({.PopupName = PopupName::NewFactoryTVPopup});
    ScrollToStation();
    EXPECT_TRUE(IsRunning());
    // Progress starts again from zero with the group, though the level itself stays at 8.
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(TextOf("BaseStation/TxtPrice"), Price(9));
    EXPECT_TRUE(Sees("Reward_0/Available"));
    Upgrade();
    EXPECT_EQ(Dbo().Level, 9);
}

TEST_F(BaseStationScreenTest, WaitsForTheSecondWorkerAndTheNewsOfTheNextFactory) {
    StartWith(1, 1e12);
    RunFor(1);
    EXPECT_FALSE(IsRunning());

    // Buying the second worker brings the news. The station may start only some time after that
    // popup appears, hence the longer wait below.
    Tap(Named("BtnUnlock", 1));
    ASSERT_TRUE(RunUntil([] { return Sees("NewFactoryTVPopup"); }, 2));
    EXPECT_THAT(TextOf("FactoryText"), testing::StartsWith(" You Can Build " + Factory(1).Name));
    EXPECT_TRUE(RunUntil(IsRunning, 10));
}

TEST_F(BaseStationScreenTest, LeavesForGoodOnceTheLastFactoryIsOpen) {
    StartWith(2, 1e250, [] {
        for (int slot = 1; slot < 4; ++slot)
            OpenFactory(2, slot);
        // One purchase short of the highest level, with the factories before the last already
        // open.
        Dbo().Level = Dbo().GetMaxLevel() - 1;
    });
    ScrollToStation();
    Upgrade();
    RunFor(2.5);
    EXPECT_EQ(Factory(4).LockedState, FactoryLockedState::Available);
    // Here the node itself is gone, unlike the folded station between groups. The restart checks
    // that it is not built again from the saved game.
    EXPECT_FALSE(Root().Find("BaseStation"));
    RestartGame();
    EXPECT_FALSE(Root().Find("BaseStation"));
}

} // namespace
} // namespace vantrel
