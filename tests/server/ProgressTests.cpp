/*
 * Checks what a player gets for time, gems, ads and reported levels: sector unlocks, product
 * research, one-off rewards and the claw game. The fixture tests send calls with Ask or ErrorOf,
 * set the clock Now by hand, and compare the replies and the gem balance with amounts reckoned
 * from Config. Progress holds the helpers for the first sector, and ClawMachine adds those for
 * grabs and chests. Some calls that look like questions also change the state, such as the one
 * that asks whether a research is completed, so the order of the expectations matters.
 */
#include "server/ServerTest.h"
#include "server/progress/Wait.h"

namespace vantrel::server {
namespace {

class Progress : public ServerTest {
protected:
    Json Product(std::size_t index) const { return {{"SectorId", "1"}, {"ProductId", Home.Products[index]}}; }
    // Relies on the reply listing the first sector first and its products in the order of
    // Home.Products, since both are looked up by position.
    int Level(std::size_t index) {
        return Ask("request_ProductListData_Get_v2")["SectorProductList"][0]["Products"][index]["Level"];
    }
    Json RunningResearch() { return Ask("request_GetResearchProduct_v2")["ResearchDataList"]; }
    // Not a mere look: the first call that finds the research finished also raises the product's
    // level and takes the research off the list.
    bool IsResearchCompleted() {
        return Ask("request_IsResearchProductCompleted_v2", {{"SectorId", "1"}})["IsCompleted"];
    }

    const SectorConfig& Home = Config.Sectors[0];
};

// Part of a second counts for nothing and a begun step costs a whole one. With HOUR + 1000 left,
// 3601 seconds begin a second step, so an unlock costs 2 * 7 = 14. A research still costs 7 there
// and reaches 14 a second later, which fits a research being finished with one second to go.
TEST(SkipPrice, IsReckonedInBegunStepsOfWholeSeconds) {
    Config config;
    config.SectorSkip = config.ResearchSkip = {.StepSeconds = 3600, .GemsPerStep = 7};
    const struct {
        Millis Left;
        int Unlock, Research;
    } cases[] = {{0, 0, 0}, {999, 0, 0}, {2000, 7, 7}, {HOUR + 999, 7, 7}, {HOUR + 1000, 14, 7}, {HOUR + 2000, 14, 14}};
    for (const auto& each : cases) {
        EXPECT_EQ(UnlockSkipPrice(config, each.Left), each.Unlock) << each.Left;
        EXPECT_EQ(ResearchSkipPrice(config, each.Left), each.Research) << each.Left;
    }
}

TEST_F(Progress, AnUnlockIsListedUntilConfirmedAndCompletedEverAfter) {
    const Json sector = {{"SectorId", "2"}};
    const auto completed = [&] { return Ask("request_IsSectorUnlockProcessCompleted", sector)["IsCompleted"] == true; };
    const auto listed = [&] { return Ask("request_GetSectorUnlockProcess")["SectorUnlockProcessList"]; };
    EXPECT_FALSE(completed());

    // The end is fixed by the first start. The second start, 5 seconds before it, must answer with
    // this same end instead of counting the duration anew.
    const Millis end = Now + Config.Sectors[1].UnlockDuration;
    Ask("request_StartSectorUnlockProcess", sector);
    Now = end - 5 * SECOND;
    Json restarted = Ask("request_StartSectorUnlockProcess", sector);
    EXPECT_EQ(restarted["EndTime"], std::to_string(end));
    EXPECT_EQ(restarted["TimeLeft"], 5);
    EXPECT_FALSE(completed());

    Now = end + MINUTE;
    // The list has to be read before the question about completion, because that question confirms
    // the unlock and so empties the list.
    EXPECT_EQ(listed().at(0)["TimeLeft"], 0);
    EXPECT_TRUE(completed());
    EXPECT_EQ(listed(), Json::array());
    // With the clock back before the end, the answer stays true: a confirmed unlock is remembered
    // and no longer worked out from the time.
    Now = end - HOUR;
    EXPECT_TRUE(completed());
}

TEST_F(Progress, AnUnlockSkipIsChargedOnceAndFreeOnlyForTheSecondSector) {
    const auto skip = [&](const char* sector, bool free) {
        return Ask("request_SkipSectorUnlockProcessWithHC", {{"SectorId", sector}, {"IsFree", free}});
    };
    // There is nothing to skip before the unlock has been started, not even for free.
    EXPECT_EQ(skip("2", true)["IsCompleted"], false);
    Ask("request_StartSectorUnlockProcess", {{"SectorId", "2"}});
    Ask("request_StartSectorUnlockProcess", {{"SectorId", "3"}});
    Now += MINUTE;
    // Sector 3 has been unlocking for a minute by now, so the price is that of the time left and
    // not of the whole duration.
    const int price = static_cast<int>(UnlockSkipPrice(Config, Config.Sectors[2].UnlockDuration - MINUTE));

    SetGems(price - 1);
    EXPECT_EQ(skip("2", true)["IsCompleted"], true);
    EXPECT_EQ(skip("3", true)["IsCompleted"], false);
    // One gem short, the call reports the price and leaves the balance at price - 1.
    EXPECT_EQ(skip("3", false), Json({{"SectorId", "3"},
                                      {"IsCompleted", false},
                                      {"HasEnoughHC", false},
                                      {"HardCurrency", price - 1},
                                      {"ReqHardCurrency", price}}));
    SetGems(price);
    EXPECT_EQ(skip("3", false)["HardCurrency"], 0);
    // The balance is 0 here, so a second charge could not succeed; the finished unlock is simply
    // confirmed.
    EXPECT_EQ(skip("3", false)["IsCompleted"], true);
}

TEST_F(Progress, ResearchRunsOneAtATimeAndRaisesOneLevelUpToTheSixth) {
    EXPECT_FALSE(IsResearchCompleted());
    for (int level = 1; level < 6; ++level) {
        // The duration at index level - 1 leads from that level to the next, so five durations
        // take a product from level 1 to 6.
        const Millis end = Now + Home.ResearchDurations.at(static_cast<std::size_t>(level - 1));
        EXPECT_EQ(Ask("request_StartResearchProduct_v2", Product(0))["EndTime"], std::to_string(end));
        // While product 0 is being researched, starting product 1 begins nothing and answers with
        // the research that is running.
        EXPECT_EQ(Ask("request_StartResearchProduct_v2", Product(1))["ProductId"], Home.Products[0]);
        Now = end - 2 * SECOND;
        EXPECT_FALSE(IsResearchCompleted());

        // Odd levels are checked one second before the end, even ones an hour after it. The time
        // left is thus 1 or 0, and both count as finished, while 2 seconds before the end did not.
        Now = level % 2 ? end - SECOND : end + HOUR;
        // The clock has jumped by a whole research, and a ticket does not outlive a day, so a new
        // one is fetched.
        LogIn("first device");
        EXPECT_EQ(RunningResearch().at(0)["TimeLeft"], level % 2);
        // Time alone does not raise the level. The first question about completion does, and the
        // second one still says yes without raising it again.
        EXPECT_EQ(Level(0), level);
        EXPECT_TRUE(IsResearchCompleted());
        EXPECT_TRUE(IsResearchCompleted());
        EXPECT_EQ(Level(0), level + 1);
        EXPECT_EQ(RunningResearch(), Json::array());
    }
    EXPECT_EQ(ErrorOf("request_StartResearchProduct_v2", Product(0)), ErrorCode::InvalidParams);

    SetGems(100'000);
    Ask("request_StartResearchProduct_v2", Product(1));
    // The limit of one research holds for each sector by itself, so this one runs beside that of
    // sector 1. The keys are also accepted with a small first letter.
    Ask("request_StartResearchProduct_v2", {{"sectorId", "2"}, {"productId", Config.Sectors[1].Products[0]}});
    EXPECT_EQ(RunningResearch().size(), 2);
    // Gems are plentiful, but product 0 has reached the sixth level and has no further one to buy.
    EXPECT_EQ(Ask("request_SkipResearchProductWithHC_v2", Product(0))["IsCompleted"], false);
}

TEST_F(Progress, AnAdSkipThatEndsAResearchRaisesTheLevelItself) {
    Ask("request_StartResearchProduct_v2", Product(0));
    // Leaves the length of one ad skip plus 10 seconds, so the first ad brings the time left to 10
    // and the second one ends the research.
    Now += Home.ResearchDurations[0] - Config.ResearchAdSkip - 10 * SECOND;
    EXPECT_EQ(Ask("request_SkipResearchProductWithAd_v2", Product(0))["TimeLeft"], 10);
    EXPECT_EQ(Level(0), 1);
    // The second round is a new call and not a copy. It finds the research already over, reports
    // it as completed and must leave the level at 2.
    for (int repeat = 0; repeat < 2; ++repeat) {
        Json reply = Ask("request_SkipResearchProductWithAd_v2", Product(0));
        EXPECT_EQ(reply["IsCompleted"], true);
        EXPECT_EQ(reply["TimeLeft"], 0);
        EXPECT_EQ(Level(0), 2);
    }
}

TEST_F(Progress, GemsFinishTheRunningResearchOrBuyAnotherBesideIt) {
    const auto skip = [&](std::size_t index) { return Ask("request_SkipResearchProductWithHC_v2", Product(index)); };
    const int whole = static_cast<int>(ResearchSkipPrice(Config, Home.ResearchDurations[0]));
    const int rest = static_cast<int>(ResearchSkipPrice(Config, 10 * MINUTE));
    Ask("request_StartResearchProduct_v2", Product(0));
    Now += Home.ResearchDurations[0] - 10 * MINUTE;

    // Enough for all of product 1, which is not running and costs its whole duration, but then one
    // gem too few for the last 10 minutes of product 0.
    SetGems(whole + rest - 1);
    EXPECT_EQ(skip(1)["HardCurrency"], rest - 1);
    EXPECT_EQ(skip(0)["HasEnoughHC"], false);
    EXPECT_EQ(RunningResearch().size(), 1);

    SetGems(10'000);
    EXPECT_EQ(skip(0)["IsCompleted"], true);
    // A further skip right after the finish completes nothing and takes no gems, as the balance of
    // 10'000 - rest shows.
    EXPECT_EQ(skip(0)["IsCompleted"], false);
    EXPECT_EQ(Gems(), 10'000 - rest);
    EXPECT_EQ(Level(0), 2);
    EXPECT_EQ(Level(1), 2);
}

TEST_F(Progress, LevelsArePaidOnceEachWhicheverOfThemAreReported) {
    SetGems(0);
    // Level 3 comes twice and level 2 after it, yet the total is one reward for each of the levels
    // 1, 2 and 3.
    for (const int level : {1, 3, 3, 2})
        Ask("request_Reward_Give_v3", {{"SectorId", "1"}, {"Source", "BaseStation"}, {"Level", level}});
    const auto& station = Home.BaseStationRewards;
    EXPECT_EQ(Gems(), station.at(1).Gems() + station.at(2).Gems() + station.at(3).Gems());

    SetGems(0);
    const auto report = [&](const char* sector, int fraction) {
        return Ask("request_Reward_Give_v3",
                   {{"SectorId", sector}, {"Source", "Worker"}, {"TotalLevelFraction", fraction}});
    };
    const int each = Home.LevelRewards.at("Worker").Reward.Gems();
    const Json result = {
        {"AllowGive", true}, {"RewardType", "Currency"}, {"RewardSubType", "HC"}, {"Amount", 4 * each}};
    // The reported number is a running total, and only what exceeds the highest one so far is
    // paid. Reports of 4, 2 and 5 pay 4, 0 and 1 times the reward, and sector 2 keeps a total of
    // its own.
    EXPECT_EQ(report("1", 4), Json({{"Source", 5}, {"RewardResultDataList", Json::array({result})}}));
    EXPECT_EQ(report("1", 2)["RewardResultDataList"], Json::array());
    report("1", 5);
    report("2", 1);
    EXPECT_EQ(Gems(), 5 * each + Config.Sectors[1].LevelRewards.at("Worker").Reward.Gems());
}

TEST_F(Progress, TheTutorialGiftPaysOnceButIsAlwaysShown) {
    SetGems(0);
    const Json claim = {{"SectorId", "1"}, {"Source", "Tutorial"}, {"PartId", 3}, {"StepId", 2}};
    Json first = Ask("request_Reward_Give_v3", claim);
    // The second claim shows the same amount although it adds nothing: the balance started at 0
    // and equals a single gift.
    EXPECT_EQ(Ask("request_Reward_Give_v3", claim), first);
    EXPECT_EQ(first["RewardResultDataList"].at(0)["Amount"], Gems());
}

TEST_F(Progress, PastProgressGemsAreLeftForTheirPopupToAdd) {
    SetGems(40);
    Json progress = {{"BaseStation", {{"Source", "BaseStation"}, {"SectorId", "1"}, {"Level", 2}}}};
    for (const char* source : {"Factory", "Transporter", "Worker"})
        progress[source] = {{"Source", source}, {"SectorId", "1"}, {"TotalLevelFraction", 1}};
    // Adds up as the game does: the inventory's balance plus the amounts that the popup counts
    // onto it. The progress must be reported before the inventory is read.
    const auto gemsShownAfterStartUp = [&] {
        int popup = 0;
        const Json reply = Ask("request_Reward_PastProgressGive_v3", progress);
        for (const Json& source : reply["resultDataList"])
            for (const Json& reward : source["RewardResultDataList"])
                popup += reward["Amount"].get<int>();
        return Ask("GetUserInventory")["VirtualCurrency"]["HC"].get<int>() + popup;
    };
    const int shown = gemsShownAfterStartUp();
    EXPECT_GT(shown, 40);
    // The gems are in the balance at once, and only the first inventory afterwards leaves them
    // out. If they pay P, that inventory says 40 and the popup adds P; otherwise the player would
    // briefly see 40 + 2P.
    EXPECT_EQ(Gems(), shown);
    EXPECT_EQ(Ask("GetUserInventory")["VirtualCurrency"]["HC"], shown);
    // A second start-up pays nothing new, so the sum stays the same.
    EXPECT_EQ(gemsShownAfterStartUp(), shown);
}

class ClawMachine : public Progress {
protected:
    Json Grab(int small, int medium = 0, int large = 0) const {
        return {{"Id", "ClawMachine"},
                {"Type", "Default"},
                {"HCSmallCount", small},
                {"HCMediumCount", medium},
                {"HCLargeCount", large}};
    }
    static Json Chest(int index = 0) { return {{"Id", "ClawMachine"}, {"Type", "MiniChest"}, {"Index", index}}; }
    /// Grabs that are paid, up to `most`.
    int PaidGrabs(int most) {
        // Each grab claims a single large prize, which leaves PrizesPerGrab - 1 prizes of its claw
        // for chests. The first refusal ends the count.
        int paid = 0;
        while (paid < most && !ErrorOf("request_GiveMiniGameReward", Grab(0, 0, 1)))
            ++paid;
        return paid;
    }
    bool UseClaw() { return Ask("request_DecreaseMiniGameTicketCount", CLAW)["IsSuccess"]; }
    void CountRefillVideos(int count) {
        Ask("request_IncreaseAdCount", {{"PlacementName", "MINI_GAME_REFILL_TICKET_AD"}, {"AdCount", count}});
    }

    const Json CLAW = {{"Id", "ClawMachine"}};
    const MiniGameConfig& Game = Config.MiniGames.at("ClawMachine");
};

TEST_F(ClawMachine, AGrabIsPaidAgainstAClawThatItUsedAndARefillSellsClaws) {
    SetGems(Game.RefillPrice);
    EXPECT_EQ(Ask("request_RefillMiniGameTicketsWithHC", CLAW), Json({{"HCValue", 0}, {"IsSuccess", true}}));
    EXPECT_EQ(Ask("request_RefillMiniGameTicketsWithHC", CLAW), Json({{"HCValue", 0}, {"IsSuccess", false}}));

    // The refill took the whole balance, so the total after the chest is made up of this grab and
    // the chest alone.
    const int grab = Config.PrizeGems.at("HCSmallCount") + 2 * Config.PrizeGems.at("HCLargeCount");
    EXPECT_TRUE(UseClaw());
    Ask("request_GiveMiniGameReward", Grab(1, 0, 2));
    EXPECT_EQ(Ask("request_GiveMiniGameReward", Chest(1)),
              Json({{"TotalHCAmount", grab + Game.ChestGems[1]}, {"TotalHCReward", Game.ChestGems[1]}}));

    // A full stock of which one claw is used, the refill, and then one refill whose video is still to be reported.
    for (int left = Game.MaxTickets - 2 + Game.RefillTickets; left >= 0; --left)
        EXPECT_EQ(Ask("request_DecreaseMiniGameTicketCount", CLAW)["TicketCount"], left);
    // At 0 the stock goes on from AdTickets - 1: the refill for a video is granted ahead of the
    // report that it was watched.
    for (int left = Game.AdTickets - 1; left >= 0; --left)
        EXPECT_EQ(Ask("request_DecreaseMiniGameTicketCount", CLAW)["TicketCount"], left);
    EXPECT_FALSE(UseClaw());
    Now += Game.TicketInterval;
    EXPECT_EQ(Ask("request_UpdateMiniGameTicketCount", CLAW)["TicketCount"], Game.TicketGain);
}

TEST_F(ClawMachine, GemsAreMintedByNoClawThatWasNotUsed) {
    SetGems(0);
    EXPECT_EQ(ErrorOf("request_GiveMiniGameReward", Chest()), ErrorCode::InvalidParams);
    EXPECT_EQ(ErrorOf("request_GiveMiniGameReward", Grab(0, 0, Game.PrizesPerGrab + 1)), ErrorCode::InvalidParams);
    // The limit is on the sum of the three sizes: 3 + 3 + PrizesPerGrab - 5 is one prize too many.
    EXPECT_EQ(ErrorOf("request_GiveMiniGameReward", Grab(3, 3, Game.PrizesPerGrab - 5)), ErrorCode::InvalidParams);
    EXPECT_EQ(Gems(), 0);

    // A stock, the refill of the video that is on its way, and a second refill that is not: 50 calls pay for 10.
    EXPECT_EQ(PaidGrabs(50), Game.MaxTickets + Game.AdTickets);
    EXPECT_EQ(Gems(), (Game.MaxTickets + Game.AdTickets) * Config.PrizeGems.at("HCLargeCount"));
    CountRefillVideos(1'000);
    const std::int64_t limit = Config.AdLimits.at("MINI_GAME_REFILL_TICKET_AD");
    // However many videos are reported, they count up to the limit. One of them was granted in
    // advance above, which leaves limit - 1, and one more is again granted in advance.
    EXPECT_EQ(PaidGrabs(50), (limit - 1) * Game.AdTickets + Game.AdTickets);
    EXPECT_EQ(PaidGrabs(50), 0);

    // What the grabs left of their prizes fills few chests.
    const std::int64_t claws = Game.MaxTickets + (limit + 1) * Game.AdTickets;
    // The division rounds down, since a chest that is only partly filled pays nothing.
    const std::int64_t chests = claws * (Game.PrizesPerGrab - 1) / Game.PrizesPerChest;
    int paid = 0;
    // Tries one chest beyond the expected number, so that a chest too many would show in the
    // count.
    while (paid <= chests && !ErrorOf("request_GiveMiniGameReward", Chest()))
        ++paid;
    EXPECT_EQ(paid, chests);

    Now += Game.TicketInterval;
    EXPECT_EQ(PaidGrabs(50), Game.TicketGain);
    EXPECT_EQ(Ask("request_IncreaseMiniGameTicketCount", CLAW)["IsSuccess"], false);
}

TEST_F(ClawMachine, AUsedClawPaysOneGrabWhicheverArrivesFirst) {
    for (int claw = 0; claw < Game.MaxTickets; ++claw)
        EXPECT_TRUE(UseClaw());
    EXPECT_EQ(PaidGrabs(Game.MaxTickets), Game.MaxTickets);
    // Paid before their claws are reported, as over a lossy network: each report then takes nothing more.
    EXPECT_EQ(PaidGrabs(Game.AdTickets), Game.AdTickets);
    for (int claw = 0; claw < Game.AdTickets; ++claw)
        EXPECT_TRUE(UseClaw());
    EXPECT_FALSE(UseClaw());
    // The late reports were set against grabs already paid, so they entitle the player to no
    // further grab.
    EXPECT_EQ(PaidGrabs(1), 0);

    // A claw that grows back a moment later here than on the device is already there.
    Now += Game.TicketInterval - 5 * SECOND;
    EXPECT_TRUE(UseClaw());
    // Two grabs are tried after the single used claw, and just one is paid.
    EXPECT_EQ(PaidGrabs(2), 1);
}

TEST_F(ClawMachine, APlayerWhoNeverSeesAdsIsRefilledAsOftenAsTheGameAllows) {
    Redeem("iap_offer_removeads_forever");
    const std::int64_t limit = Config.AdLimits.at("MINI_GAME_REFILL_TICKET_AD");
    // Here the refills come to twice the limit with no video reported, against limit + 1 for a
    // player who reports them.
    const std::int64_t claws = Game.MaxTickets + 2 * limit * Game.AdTickets;
    EXPECT_EQ(PaidGrabs(static_cast<int>(claws)), claws);
}

} // namespace
} // namespace vantrel::server
