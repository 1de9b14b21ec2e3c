/*
 * Plays the galaxy menu, where a sector is unlocked for cash, its wait is skipped for gems, and
 * the player travels to it. The tests set up the sectors' state or cash, open the menu directly
 * and tap its buttons, then read the labels, the sector data and the backend's gems. Lost or
 * refused requests are staged through Network, to check that an unlock goes on and that no loading
 * sign stays behind. The last test builds the prestige menu and one of its items through
 * MvcFactory, so it has to begin and end their controllers itself.
 */
#include "MenuTest.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/PrestigeDbo.h"
#include "data/line/SectorRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/sectors/SectorManager.h"
#include "framework/util/ZDoubleExtension.h"
#include "shell/MvcFactory.h"
#include "support/game/SentAnalytics.h"
#include "world/prestige/PrestigeMenuController.h"
#include "world/prestige/PrestigeUIController.h"

#include <gmock/gmock.h>

namespace vantrel {

namespace {

using testing::Contains;

constexpr char BTN_UNLOCK[] = "BtnUnlock_GalaxyMenu_SectorItem_2";

class GalaxyTest : public MenuTest {
protected:
    // The cash is exactly the price of sector 2, so a started unlock leaves a balance of 0.
    void OpenGalaxyWithTheFare(int gems = 100) {
        StartGame({.Gems = gems, .Prepare = [] { Sector().SoftCurrency = Sector(2).UnLockPrice; }});
        OpenMenu(GameMenuId::Galaxy);
    }
};

TEST_F(GalaxyTest, ASectorIsUnlockedForGemsAndTravelledToWhileTheOldOneEarns) {
    // The price is not provided yet, so the tooltip has a missing amount to explain.
    StartGame({.Gems = 100, .Prepare = [] { OpenFactory(2); }});
    OpenMenu(GameMenuId::Galaxy);
    Press("Sector2/BtnTooltip");
    EXPECT_EQ(TextOf("DefaultTooltip/TxtInfo"),
              "You need " + ZDoubleExtension::FormatDouble(Sector(2).UnLockPrice) + "\nSector 1 Cash.");

    Managers().Currency->IncreaseSoftCurrency(Sector(2).UnLockPrice);
    // Sector 2 is still locked, so this tap must not travel and the galaxy menu stays open.
    Press("BtnChange_Sector2");
    EXPECT_EQ(MainScreen().CurrentMenuId(), GameMenuId::Galaxy);
    Press(BTN_UNLOCK);
    EXPECT_EQ(TextOf("Sector2/BtnSkip_SectorUnlock/TxtAmount"), "60");
    EXPECT_FALSE(IsShown("BtnSkipForFree_SectorUnlock"));

    Press("BtnSkip_SectorUnlock");
    // The skip costs the 60 gems shown on its button: 100 - 60 = 40.
    EXPECT_EQ(BackendGems(), 40);
    EXPECT_EQ(TextOf("SectorDiscoveredPopup/TxtPlanet"), Sector(2).Name);
    Press("BtnDone_SectorDiscovered");
    Press("BtnChange_Sector2");
    // The manager is tested for null first, because this condition is also polled while the
    // sectors are being exchanged. Waiting for the loading panel to go keeps it from covering the
    // next taps.
    ASSERT_TRUE(RunUntil(
        [] { return Managers().Sector && Managers().Sector->IsCurrentSector("2") && !IsShown("SectorLoadingPanel"); }));
    RunFor(1);
    EXPECT_EQ(MainScreen().CurrentMenuId(), GameMenuId::Home);

    OpenMenu(GameMenuId::Product);
    EXPECT_FALSE(IsShown("ProductRow0"));
    OpenMenu(GameMenuId::Galaxy);
    EXPECT_TRUE(IsShown("Sector2/CurrentSectorIndicator"));
    EXPECT_FALSE(IsShown("Sector1/CurrentSectorIndicator"));

    // Time passes while sector 2 is the current one, so the idle cash found on the return is what
    // sector 1 earned meanwhile.
    Clock.Advance(600);
    Press("BtnChange_Sector1");
    ASSERT_TRUE(RunUntil([] {
        return IsShown("Factory_(Factory_Meat)") && Managers().Sector->IsCurrentSector("1") &&
               !IsShown("SectorLoadingPanel");
    }));
    EXPECT_GT(Sector().IdleCashValue, 0);
}

TEST_F(GalaxyTest, AnUnlockThatRunsOutWaitsForTheBackend) {
    OpenGalaxyWithTheFare();
    Press(BTN_UNLOCK);
    EXPECT_EQ(Sector().SoftCurrency, 0);

    // Drops the question whether the unlock is complete. The wait runs out during the absence, but
    // the sector may not open on the game's own clock alone.
    Network.Drop("request_IsSectorUnlockProcessCompleted");
    Away(3601);
    RunFor(1);
    EXPECT_TRUE(IsShown("Sector2/WaitingForServer"));
    Network.Heal();
    // No tap comes in between, so the game must ask again by itself once the network is back.
    EXPECT_TRUE(RunUntil([] { return IsOpen(PopupName::SectorDiscoveredPopup); }));
    EXPECT_TRUE(IsShown("Sector2/UnlockedStateUI"));
}

TEST_F(GalaxyTest, NoRefusalLeavesASpinnerOn) {
    // Ten gems are too few for the skip, which gives the test its second refusal.
    OpenGalaxyWithTheFare(10);
    SentAnalytics sent;
    Network.Fail("request_StartSectorUnlockProcess");
    Press(BTN_UNLOCK);
    EXPECT_TRUE(RunUntil([] { return !IsShown("GalaxyMenu/LoadingAnim"); }));
    // The event is expected although the backend refused the start.
    EXPECT_THAT(sent.Names(AnalyticsSink::Firebase), Contains("UnlockedSector"));

    Network.Heal();
    Press(BTN_UNLOCK);
    // This time the unlock starts, and the skip button is shown disabled. Tapping it anyway must
    // leave no loading sign.
    EXPECT_TRUE(IsShown("BtnSkip_SectorUnlock/Disabled"));
    Press("BtnSkip_SectorUnlock");
    EXPECT_FALSE(IsShown("GalaxyMenu/LoadingAnim"));

    SetNetwork(NetworkCondition::Off);
    Press("BtnSkip_SectorUnlock");
    EXPECT_TRUE(IsOpen(PopupName::NoInternetPopup));
    EXPECT_FALSE(IsShown("GalaxyMenu/LoadingAnim"));
    // Neither the lack of gems nor the lost connection ends the unlock that is under way.
    EXPECT_EQ(Sector(2).State, SectorState::Processing);
}

TEST_F(GalaxyTest, SectorsOutOfReachSayWhy) {
    StartGame();
    // The states are written before the menu opens, so that its items are built from them.
    Sector(2).State = SectorState::Locked;
    Sector(3).State = SectorState::NotAvailable;
    OpenMenu(GameMenuId::Galaxy);
    // Scrolls the list so that sector 3 can be tapped.
    Drag("GalaxyMenu/List", {0, 300});
    RunFor(1);
    Press("Sector2/BtnTooltip");
    EXPECT_EQ(TextOf("DefaultTooltip/TxtInfo"), "Complete Sector 1.");
    Press("Sector3/BtnTooltip");
    EXPECT_EQ(TextOf("DefaultTooltip/TxtInfo"), "Coming Soon");

    Managers().Sector->StartDownloading(Repositories().Sector->GetSectorDbo("2"));
    Managers().Sector->OnDownloadProcessEvent({0.999f});
    // The percentage is cut, not rounded: 0.999 gives 99, so 100 does not appear before the
    // download is done. The sector's number gives way to the progress until then.
    EXPECT_EQ(TextOf("Sector2/TxtProgress"), "%99");
    EXPECT_FALSE(IsShown("Sector2/TxtSectorNo"));
    EXPECT_TRUE(RunUntil([] { return IsShown("Sector2/AvailableStateUI"); }));
    EXPECT_TRUE(IsShown("Sector2/TxtSectorNo"));
}

TEST_F(GalaxyTest, TheCrossAndTheCurrentPlanetLeadHome) {
    StartGame();
    for (const auto& [button, event] : {std::pair{"GalaxyMenu/BtnHide", "GalaxyScreenCloseExitButton"},
                                        std::pair{"BtnChange_Sector1", "GalaxyScreenCloseHomePlanet"}}) {
        OpenMenu(GameMenuId::Galaxy);
        // Created after the menu has opened, so that it records what the closing tap sends.
        SentAnalytics sent;
        Press(button);
        EXPECT_EQ(MainScreen().CurrentMenuId(), GameMenuId::Home);
        EXPECT_FALSE(IsShown("GalaxyMenu"));
        EXPECT_THAT(sent.Names(AnalyticsSink::Firebase), Contains(event).Times(1));
    }
}

TEST_F(GalaxyTest, ThePrestigeMenuIsEmptyAndAnItemSellsLevelsUpToItsLast) {
    StartGame({.Cash = 0});
    const MvcFactory& factory = MvcFactory::Instance();
    auto& view = factory.CreateView<PrestigeMenuView>("PrestigeMenu", Find("Menus"));
    const auto menu = factory.CreateController<PrestigeMenuController>(factory.CreateModel<PrestigeMenuModel>(), view);
    menu->Begin();
    EXPECT_EQ(TextOf("PrestigeMenu/Total/TxtAmount"), "0");

    // Two levels are for sale, with one entry for each in the lists. The test keeps the pointer
    // that it gives to the model and reads the level reached through it.
    const auto prestige = Share(PrestigeDbo{.SectorId = "1",
                                            .CurrentBoost = 1,
                                            .NextBoost = 1,
                                            .NumOfPrestige = 2,
                                            .PrestigeBaseMax = 20,
                                            .PrestigeBaseMin = 2,
                                            .PrestigeDivider = 1,
                                            .WorkerIndexForPrestige = {1, 1},
                                            .FactoryIndexForPrestige = {1, 1},
                                            .LevelNumberForPrestige = {10, 20},
                                            .TimeForPrestige = {60, 60},
                                            .ShownToPlayerMultiplier = 1,
                                            .RequiredTotalPrestige = {}});
    const auto item = factory.CreateController<PrestigeUIController>(
        factory.CreateModel<PrestigeUI>(prestige), factory.CreateView<PrestigeUIView>("PrestigeUIView", view.Parent()));
    item->Begin();
    RunFrames(2);
    Press("BtnInfoPanel");
    // Calls the model directly, past the button, so that the purchase itself must refuse a player
    // who has no cash.
    item->Model()->OnBtnPurchasePrestigeClick();
    EXPECT_EQ(prestige->CurrentPrestigeLevel, 0);

    for (const int level : {1, 2}) {
        // The price is read anew in each round, as it may change with the level, and the balance
        // is raised by that amount.
        Managers().Currency->IncreaseSoftCurrency(prestige->Price);
        Press("BtnPurchase");
        EXPECT_EQ(prestige->CurrentPrestigeLevel, level);
    }
    EXPECT_EQ(TextOf("TxtMaxIncFactor"), "20x");
    // At the last level, 2 of 2, there is nothing left to buy, so both buttons are gone.
    EXPECT_FALSE(IsShown("BtnInfoPanel") || IsShown("BtnPurchase"));
    // The controllers end in the reverse of the order in which they began.
    item->End();
    menu->End();
}

} // namespace

} // namespace vantrel
