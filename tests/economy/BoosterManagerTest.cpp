/*
 * Takes boosters through their life against the test backend: bought, put in stock, used, run down
 * while the game plays, is away or is killed, and ended. Buy and Use go through the backend, and
 * Stock shows what is left unused as a flat list of ids. The waits are worked out from the
 * boosters' durations, so changing one means changing the other.
 */
#include "economy/boosters/BoosterManager.h"

#include "backend/cloudsave/PlayFabRestoreDataModule.h"
#include "data/booster/BoosterRepository.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/player/AnalyticHelper.h"
#include "framework/timer/TimerContainer.h"
#include "monetization/store/StoreManager.h"
#include "support/game/GameTest.h"
#include "support/game/SentAnalytics.h"

#include <gmock/gmock.h>

namespace vantrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto TRIPLE = "vcp_booster_cash_3x_15m";
constexpr auto LONG_TRIPLE = "vcp_booster_cash_3x_1h";
constexpr auto MINERALS = "vcp_booster_minerals_30m";
constexpr auto OFFLINE = "vcp_booster_offline_8h";
constexpr auto AD_CAMPAIGN = "Ad_Campaign_600";
constexpr double MINUTE = 60;

class BoosterManagerTest : public GameTest {
protected:
    static BoosterManager& Boosters() { return *Managers().Booster; }

    // The purchase goes to the backend directly, so the store's success handler is called by hand
    // to let the game know of it. The frames after it give the stock time to follow.
    void Buy(const std::string& id, int price) {
        CallBackend("PurchaseItem",
                    fmt::format(R"({{"CatalogVersion": "StoreCatalog_v2", "ItemId": "{}", "VirtualCurrency": "HC",
                                     "Price": {}}})",
                                id, price));
        Managers().Store->OnPurchaseVCPItemSuccessEvent({id});
        RunFrames(3);
    }

    // Waits until the activation is answered and returns whether it succeeded. An activation that
    // starts clears an earlier answer. If none comes before RunUntil gives up, value() throws and
    // the test fails.
    bool Use(const std::string& id, int count = 1) {
        std::optional<bool> outcome;
        Boosters().OnBoosterActivateStartEvent.Add(this, [&] { outcome.reset(); });
        Boosters().OnBoosterActivatedEvent.Add(this,
                                               [&](const BoosterActivatedEventArgs& e) { outcome = e.IsSuccess; });
        Boosters().Use(id, count);
        RunUntil([&] { return outcome.has_value(); });
        // Both handlers write to a local of this call, so they have to go before it returns.
        Boosters().OnBoosterActivateStartEvent.RemoveAll(this);
        Boosters().OnBoosterActivatedEvent.RemoveAll(this);
        return outcome.value();
    }

    // An entry with a count of 2 gives its id twice, so tests can compare amounts and order in one
    // list.
    static std::vector<std::string> Stock() {
        std::vector<std::string> stock;
        for (const auto& entry : Boosters().GetBoosterInventoryList())
            stock.insert(stock.end(), entry->Count, entry->Id);
        return stock;
    }
};

TEST_F(BoosterManagerTest, BoostersStartStackAndEndAcrossARestart) {
    StartGame({.Gems = 1000});
    Buy(MINERALS, 50);
    Buy(TRIPLE, 60);
    Buy(TRIPLE, 60);
    Buy(LONG_TRIPLE, 180);
    EXPECT_THAT(Stock(), ElementsAre(LONG_TRIPLE, TRIPLE, TRIPLE, MINERALS));

    EXPECT_TRUE(Use(TRIPLE));
    EXPECT_TRUE(Use(TRIPLE));
    EXPECT_FALSE(Use(TRIPLE));
    CallBackend("request_IncreaseAdCount", R"({"PlacementName": "AD_CAMPAIGN_X2_CASH", "AdCount": 3})");
    EXPECT_TRUE(Use(AD_CAMPAIGN, 3));
    // 3 from the cash booster plus 2 from the campaign: the two are added, not multiplied to 6,
    // and the second triple lengthens the first instead of raising it.
    EXPECT_EQ(BoosterHelper::GetTotal_Multiplier(), 5);

    KillGame(5 * MINUTE);
    EXPECT_THAT(Stock(), ElementsAre(LONG_TRIPLE, MINERALS));
    EXPECT_EQ(AnalyticHelper::GetActiveAdCampaignAmount(), 2);

    int finished = 0;
    Boosters().OnBoosterFinishedEvent.Add(this, [&] { ++finished; });
    SentAnalytics sent;
    // Two triples of 15 minutes and three campaign uses of 10 both make 30 minutes. The kill took
    // 5, so this stops about 8 seconds before the end: the boost still holds after 2 more and is
    // gone after 9.
    Away(25 * MINUTE - 8);
    RunFor(2);
    EXPECT_EQ(BoosterHelper::GetTotal_Multiplier(), 5);
    RunFor(7);
    EXPECT_EQ(finished, 2);
    EXPECT_THAT(Boosters().GetActiveBoosterGroupDboList(), IsEmpty());
    EXPECT_THAT(sent.Lines(AnalyticsSink::Firebase), Contains(R"(BoosterCompleted {"id":"Cash_Multiplierx3"})"));
    EXPECT_EQ(Network.Sent("request_HasBoosterFinished").size(), 2);
}

TEST_F(BoosterManagerTest, WithoutTheBackendAUseFailsButOneCanRunAndEndOnTheDevice) {
    StartGame();
    SetNetwork(NetworkCondition::Off);
    EXPECT_FALSE(Use(AD_CAMPAIGN));

    Boosters().UseOffline(AD_CAMPAIGN);
    Boosters().UseOffline(OFFLINE);
    RunFrames(1);
    KillGame(MINUTE);
    EXPECT_EQ(BoosterHelper::GetTotal_Multiplier(), 2);

    Away(9 * 60 * MINUTE);
    RunFor(1.5);
    EXPECT_EQ(Repositories().Booster->GetExpiredOfflineBoosterDboList().size(), 1);
    ASSERT_EQ(Boosters().GetActiveBoosterGroupDboList().size(), 1) << "only the backend ends an offline multiplier";
    // Nine hours away have not touched the eight of this one, while the other has ended and sits
    // in the expired list.
    EXPECT_EQ(Boosters().GetActiveBoosterGroupDboList()[0]->TimeLeft, 8 * 60 * MINUTE);
}

TEST_F(BoosterManagerTest, TheGiftIsOfferedFromItsWorkerUntilItIsGranted) {
    StartGame({.IsNewToPrompts = true});
    EXPECT_FALSE(Boosters().AllowFreeRewardPopup());
    OpenFactory(6);
    EXPECT_TRUE(Boosters().AllowFreeRewardPopup());
    EXPECT_EQ(Boosters().GetFreeBoosterRewardData().Title, "x3");
    EXPECT_EQ(Boosters().GetFreeBoosterRewardData().Duration, 900);

    std::vector<bool> outcomes;
    Boosters().OnGiveBoosterFreeRewardSuccessEvent.Add(this, [&] { outcomes.push_back(true); });
    Boosters().OnGiveBoosterFreeRewardFailedEvent.Add(this, [&] { outcomes.push_back(false); });
    // No data, a grant without a stock list, and a stock list without a grant: each counts as a
    // failure and leaves the gift on offer.
    for (const char* data : {"null", R"({"FreeRewardGranted": true})", R"({"InventoryBoosterList": []})"}) {
        Network.ReplyWithData("request_GiveFreeBoosterReward", data);
        Boosters().RequestCommand_GiveFreeBoosterReward();
        RunFrames(3);
    }
    EXPECT_TRUE(Boosters().AllowFreeRewardPopup());

    Network.Heal();
    Boosters().RequestCommand_GiveFreeBoosterReward();
    RunFrames(3);
    EXPECT_THAT(outcomes, ElementsAre(false, false, false, true));
    EXPECT_THAT(Stock(), ElementsAre(TRIPLE));
    EXPECT_FALSE(Boosters().AllowFreeRewardPopup());
}

TEST_F(BoosterManagerTest, TheStockOutlastsAJourneyButNotARestore) {
    StartGame();
    Boosters().RefreshInventory({{.ItemId = TRIPLE, .RemainingUses = 1}, {.ItemId = "retired", .RemainingUses = 1}});
    Game::Instance().ChangeSector("1");
    ASSERT_TRUE(RunUntil([] { return !Game::Instance().SectorChangeProcessInProgress(); }));
    EXPECT_THAT(Stock(), ElementsAre(TRIPLE));

    bool isRestored = false;
    Game::Instance().GameRestartGameCompletedEvent.Add(this, [&] { isRestored = true; });
    // The triple was only handed to the manager above, not bought from the backend, so the restore
    // does not bring it back.
    Services().PlayFab->SendWriteAllRequest();
    RunFor(1);
    Services().PlayFab->RestoreDataModule->RestoreDataTransitionStart();
    ASSERT_TRUE(RunUntil([&] { return isRestored; }));
    EXPECT_THAT(Stock(), IsEmpty());
}

TEST_F(BoosterManagerTest, TimeAwayIsBoostedAlikeAfterAResumeAndAfterAStart) {
    StartGame({.Gems = 1000, .Prepare = [] { OpenFactory(1); }});
    const auto leaveWithAnHourLeft = [this](const Action& leave) {
        Buy(LONG_TRIPLE, 180);
        Use(LONG_TRIPLE);
        RunFor(1.1);
        // The next check is due in the very next frame.
        TimerContainer::Instance().CreateTimer("BoosterManager")->RestartTimer(false);
        RunFrames(1, 0.999f);
        leave();
        // Read before the restart below, whose hour away lets the booster run out before the next
        // round and changes the idle cash.
        const double minutesPaid = Sector().IdleCashValue / Factory().LastIdleCashBase / MINUTE;
        RestartGame(60 * MINUTE);
        return minutesPaid;
    };

    // 50 minutes fall inside the boosted hour and pay 150; of 70, 60 count three times and 10
    // once, which makes 190. The four rounds spend 720 of the 1000 gems.
    for (const auto& [away, paid] : {std::pair(50, 3 * 50), std::pair(70, 3 * 60 + 10)}) {
        const double seconds = away * MINUTE;
        EXPECT_NEAR(leaveWithAnHourLeft([&] { Away(seconds); }), paid, 0.5) << away;
        EXPECT_NEAR(leaveWithAnHourLeft([&] { RestartGame(seconds); }), paid, 0.5) << away;
    }
}

} // namespace
} // namespace vantrel
