/*
 * Runs the commands for configuration, sector unlocks, product research, rewards and the claw
 * machine, and checks both their replies and what they leave in the repositories. Ask yields a
 * command's reply to inspect, Succeeds only whether the request went through, and SucceedsWith
 * does the same for a reply written out in the test. Tests often plant a value that the backend
 * would not send, so a changed value shows that the reply was applied and an unchanged one that it
 * was not. Waiting is simulated with Clock.Advance, and the order of requests inside a test
 * matters because later steps build on the unlocks, gems and tickets of earlier ones.
 */
#include "CommandTest.h"
#include "backend/commands/ConfigCommands.h"
#include "backend/commands/MiniGameCommands.h"
#include "backend/commands/ResearchCommands.h"
#include "backend/commands/RewardCommands.h"
#include "backend/commands/SectorUnlockCommands.h"
#include "data/line/ProductRepository.h"
#include "data/minigame/ClawMachineMiniGameData.h"
#include "data/minigame/MiniGameConfigRepository.h"
#include "data/minigame/MiniGameRepository.h"
#include "data/player/CurrencyRepository.h"
#include "data/reward/RewardRepository.h"

namespace vantrel {
namespace {

using ProgressCommands = CommandTest;

// The sector comes first and the product second; tests that need a mismatch pair the same product
// with sector 2.
const ProductResearchRequestData COW{"1", "Product_Cow"};
const MiniGameRequestData CLAW_MACHINE{"ClawMachine"};

// Reads the gem balance held in the currency repository, so a test can compare it with the balance
// a reply reports.
auto DeviceGems() {
    return Repositories().Currency->DboCollection().HardCurrencyDbo->Value;
}

// Hands out a reference to the repository's own object, so tests can plant values through it as
// well as read them. The id must be one the repository knows.
ProductDbo& Product(std::string_view id) {
    return *Repositories().Product->GetProductDbo(id);
}

TEST_F(ProgressCommands, TheBackendsSkipPricesReplaceTheStoredOnes) {
    // The pointer is kept across both requests, so the last expectations pass only if the command
    // writes into this same object instead of putting another in its place.
    const Shared<GameConfigDbo> stored = Repositories().GameConfig->GetGameConfigDbo();
    *stored->Sector = *stored->ProductResearch = {.PriceUpdatePerXSeconds = 7, .HCValueOfMinute = 77};

    // An empty object is refused as a reply, and the planted 77 has to survive the refusal.
    EXPECT_FALSE(SucceedsWith<PFCommand_GameConfigGet>("{}", FORCE));
    EXPECT_EQ(stored->Sector->HCValueOfMinute, 77);

    const auto reply = Ask<PFCommand_GameConfigGet>(FORCE);
    EXPECT_EQ(stored->Sector->HCValueOfMinute, reply->Sector->HCValueOfMinute);
    // 60 differs from the planted 7, so this value can only have come from the reply.
    EXPECT_EQ(stored->ProductResearch->PriceUpdatePerXSeconds, 60);
}

TEST_F(ProgressCommands, TheBackendsDurationsReachTheDerivedData) {
    const auto sectors = Ask<PFCommand_SectorConfigGet>();
    const auto products = Ask<PFCommand_ProductConfigGet>();
    // Index 1 is the entry for sector 2 and index 0 the one for the cow, as the expectations below
    // show.
    sectors->SectorConfigList.at(1).UnlockDuration = 7;
    products->ProductConfigList.at(0).WaitingTime.at(0) = 9;

    // The edited replies are passed in by hand, followed by Derive, because the durations are read
    // from the derived objects. The 7 and 9 therefore travel the whole way from reply to derived
    // data.
    Command<PFCommand_SectorConfigGet>().UpdateData(sectors);
    Command<PFCommand_ProductConfigGet>().UpdateData(products);
    Derive();
    EXPECT_EQ(Sector(2).UnLockDuration, 7);
    EXPECT_EQ(Product(COW.ProductId).WaitingTimeList.at(0), 9);
}

TEST_F(ProgressCommands, OnlyTheListedSectorsTakeTheirProductLevels) {
    // Both products start at 4, a level the reply never mentions, so a reset and an untouched
    // level can be told apart.
    Product("Product_Chicken").Level = Product("Product_Bulb").Level = 4;
    // Three cases in one reply: sector 9 with an empty list, sector 2 without any product list,
    // and sector 1 naming only the cow.
    EXPECT_TRUE(SucceedsWith<PFCommand_ProductListGet>(R"({"SectorProductList": [
        {"SectorId": "9", "Products": []}, {"SectorId": "2"},
        {"SectorId": "1", "Products": [{"Id": "Product_Cow", "Level": 3}]}]})",
                                                       FORCE));

    LoadData();
    EXPECT_EQ(Product("Product_Cow").Level, 3);
    // The chicken is not named in the reply and drops from 4 to 1, while the bulb of sector 2
    // keeps its 4 because that sector's entry carries no product list.
    EXPECT_EQ(Product("Product_Chicken").Level, 1);
    EXPECT_EQ(Product("Product_Bulb").Level, 4);
}

TEST_F(ProgressCommands, AnUnlockIsSavedAndCompletesOnlyWhenItsTimeIsUp) {
    const SectorRequestData second{"2"};
    // A sector that cannot be started fails as a request, whereas asking about an unlock that was
    // never started is answered normally with "not completed".
    EXPECT_FALSE(Succeeds<PFCommand_SectorUnlockProcessStart>(SectorRequestData{"9"}, FORCE));
    EXPECT_FALSE(Ask<PFCommand_SectorUnlockProcessIsCompleted>(second)->IsCompleted);

    Sector(2).State = SectorState::Processing;
    Ask<PFCommand_SectorUnlockProcessStart>(second, FORCE);
    // Loading again before the checks means the times below must come from what was saved, not
    // just from memory.
    LoadData();
    const double duration = Sector(2).UnLockTimeLeft;
    // More than a minute is required because the clock is next moved by the duration less one
    // minute, which must be a step forward.
    EXPECT_GT(duration, MINUTE);
    EXPECT_NEAR(SecondsUntil(Sector(2).UnLockStartTime), 0, 1);
    EXPECT_NEAR(SecondsUntil(Sector(2).UnLockEndTime), duration, 1);

    Clock.Advance(duration - MINUTE);
    EXPECT_FALSE(Ask<PFCommand_SectorUnlockProcessIsCompleted>(second)->IsCompleted);
    Ask<PFCommand_SectorUnlockProcessGet>(FORCE);
    EXPECT_NEAR(Sector(2).UnLockTimeLeft, MINUTE, 1);

    Clock.Advance(MINUTE);
    const auto reply = Ask<PFCommand_SectorUnlockProcessIsCompleted>(second);
    EXPECT_TRUE(reply->IsCompleted);
    EXPECT_EQ(reply->SectorId, "2");
    Ask<PFCommand_SectorUnlockProcessGet>(FORCE);
    // Fetching after completion empties the end time but leaves the state at Processing, so
    // finishing the timer does not by itself open the sector.
    EXPECT_EQ(Sector(2).UnLockEndTime, DateTime());
    EXPECT_EQ(Sector(2).State, SectorState::Processing);
}

TEST_F(ProgressCommands, SkippingAnUnlockCostsGemsExceptInTheTutorial) {
    const auto skip = [&](const char* sector, bool isFree) {
        return Ask<PFCommand_SectorUnlockProcessSkipWithHC>(SectorUnlockSkipRequestData{sector, isFree});
    };
    for (const char* sector : {"2", "3"})
        Ask<PFCommand_SectorUnlockProcessStart>(SectorRequestData{sector});

    // The free skip works for sector 2 only; the same flag on sector 3 completes nothing.
    EXPECT_TRUE(skip("2", true)->IsCompleted);
    EXPECT_FALSE(skip("3", true)->IsCompleted);
    // The refusal is kept because it quotes the price. If it asks for 30 and the balance after
    // buying is 100, the paid skip must report 70.
    const auto refused = skip("3", false);
    EXPECT_FALSE(refused->IsCompleted);
    EXPECT_FALSE(refused->HasEnoughHC);

    const int gems = BuyGems();
    const auto paid = skip("3", false);
    EXPECT_TRUE(paid->IsCompleted && paid->HasEnoughHC);
    EXPECT_EQ(paid->HardCurrency, gems - refused->ReqHardCurrency);
}

TEST_F(ProgressCommands, AResearchIsShortenedByAnAdAndRaisesTheLevelOnce) {
    EXPECT_FALSE(Succeeds<PFCommand_ProductResearchSkipWithAd>(COW, FORCE));
    // The cow belongs to sector 1, so starting it under sector 2 must fail.
    EXPECT_FALSE(Succeeds<PFCommand_ProductResearchStart>(ProductResearchRequestData{"2", COW.ProductId}, FORCE));

    Ask<PFCommand_ProductResearchStart>(COW, FORCE);
    // This is a copy on purpose: the ad changes the stored end time, and the old one is needed for
    // comparison.
    const ProductDbo started = Product(COW.ProductId);
    EXPECT_TRUE(started.IsResearching());
    // A sector researches one product at a time. The second start is still answered, but with the
    // cow that is already running, and the pork stays idle.
    const auto second = Ask<PFCommand_ProductResearchStart>(ProductResearchRequestData{"1", "Product_Pork"}, FORCE);
    EXPECT_EQ(second->ProductId, COW.ProductId);
    EXPECT_FALSE(Product("Product_Pork").IsResearching());

    Ask<PFCommand_ProductResearchSkipWithAd>(COW, FORCE);
    LoadData();
    const ProductDbo& cow = Product(COW.ProductId);
    // The ad moves only the end of the research closer; the start must stay as it was.
    EXPECT_EQ(cow.ResearchStartTime, started.ResearchStartTime);
    EXPECT_LT(cow.ResearchEndTime, started.ResearchEndTime);
    EXPECT_NEAR(SecondsUntil(cow.ResearchEndTime), cow.ResearchTimeLeft, 1);
    EXPECT_FALSE(Ask<PFCommand_ProductResearchIsCompleted>(SectorRequestData{"1"})->IsCompleted);

    Clock.Advance(cow.ResearchTimeLeft);
    // Asking twice must not count twice: the cow ends at level 2, where a second raise would have
    // made it 3.
    for (int ask = 0; ask < 2; ++ask)
        EXPECT_TRUE(Ask<PFCommand_ProductResearchIsCompleted>(SectorRequestData{"1"})->IsCompleted);
    Ask<PFCommand_ProductListGet>(FORCE);
    EXPECT_EQ(cow.Level, 2);
}

TEST_F(ProgressCommands, AResearchThatWasPaidOffIsClearedWhileAnotherRuns) {
    Ask<PFCommand_ProductResearchStart>(COW, FORCE);
    // Sector 2 has its own research slot, so the bulb runs beside the cow.
    Ask<PFCommand_ProductResearchStart>(ProductResearchRequestData{"2", "Product_Bulb"}, FORCE);
    const auto refused = Ask<PFCommand_ProductResearchSkipWithHC>(COW);
    EXPECT_FALSE(refused->IsCompleted || refused->HasEnoughHC);

    const int gems = BuyGems();
    const auto paid = Ask<PFCommand_ProductResearchSkipWithHC>(COW);
    EXPECT_TRUE(paid->IsCompleted);
    EXPECT_EQ(paid->ProductId, COW.ProductId);
    EXPECT_EQ(paid->HardCurrency, gems - refused->ReqHardCurrency);

    // After this fetch the finished research must be gone from the cow without touching the one
    // still running in the other sector.
    Ask<PFCommand_ProductResearchGet>(FORCE);
    EXPECT_FALSE(Product(COW.ProductId).IsResearching());
    EXPECT_TRUE(Product("Product_Bulb").IsResearching());
}

TEST_F(ProgressCommands, AStartThatIsAnsweredWithoutDataClearsNothing) {
    Sector(2).State = SectorState::Processing;
    Ask<PFCommand_SectorUnlockProcessStart>(SectorRequestData{"2"}, FORCE);
    Ask<PFCommand_ProductResearchStart>(COW, FORCE);

    // A reply of "null" counts as success but carries nothing to apply, so the running unlock and
    // research keep their times. An end time that is not a date fails the request instead, and
    // must not overwrite the old one either.
    EXPECT_TRUE(SucceedsWith<PFCommand_SectorUnlockProcessStart>("null", SectorRequestData{"3"}, FORCE));
    EXPECT_TRUE(SucceedsWith<PFCommand_ProductResearchStart>("null", COW, FORCE));
    EXPECT_FALSE(SucceedsWith<PFCommand_ProductResearchSkipWithAd>(R"({"EndTime": "soon"})", COW, FORCE));
    EXPECT_GT(Sector(2).UnLockTimeLeft, 0);
    EXPECT_GT(SecondsUntil(Product(COW.ProductId).ResearchEndTime), MINUTE);
}

TEST_F(ProgressCommands, EachRewardIsPaidOnceAsItsReplySays) {
    const std::pair<RewardRequestData, RewardSource> claims[] = {
        {BaseStationRewardRequestData{.SectorId = "1", .Id = "1", .Level = 3}, RewardSource::BaseStation},
        {LevelRewardRequestData{"1", RewardSource::Worker, 4}, RewardSource::Worker},
        {TutorialRewardRequestData{.SectorId = "1", .PartId = 3, .StepId = 2}, RewardSource::Tutorial},
    };
    // Holds the balance expected so far; each claim adds only the allowed gem results of its first
    // reply.
    int gems = BackendGems();
    for (const auto& [claim, source] : claims) {
        const auto reply = Ask<PFCommand_RewardGive>(claim);
        EXPECT_EQ(reply->Source, source);
        EXPECT_FALSE(reply->RewardResultDataList.empty());
        for (const RewardResultData& result : reply->RewardResultDataList)
            gems += result.AllowGive && result.RewardSubType == RewardSubType::HC ? result.Amount : 0;

        // Claimed again, the base station and worker rewards come back with an empty list. The
        // tutorial reply still lists its results, yet the balance below must not move for it
        // either.
        EXPECT_EQ(Ask<PFCommand_RewardGive>(claim)->RewardResultDataList.empty(), source != RewardSource::Tutorial);
        EXPECT_EQ(BackendGems(), gems);
    }
    EXPECT_FALSE(Succeeds<PFCommand_RewardGive>(LevelRewardRequestData{"1", RewardSource::Worker, 1'000'000}));
}

TEST_F(ProgressCommands, PastProgressIsSummedByKindAndItsCashStaysInSeconds) {
    const auto result = [](bool allow, const char* kind, int amount) {
        // Doubled braces are fmt's way of writing a literal brace, and a bool prints as true or
        // false, which is valid JSON.
        return fmt::format(R"({{"AllowGive": {}, "RewardType": "Currency", "RewardSubType": "{}", "Amount": {}}})",
                           allow, kind, amount);
    };
    // Two result lists are sent so that summing has to cross them: SC gives 10 + 20 = 30, and HC
    // gives 5 because the 7 is not allowed.
    const std::string data = fmt::format(
        R"({{"resultDataList": [{{"RewardResultDataList": [{}, {}]}}, {{"RewardResultDataList": [{}, {}]}}]}})",
        result(true, "SC", 10), result(true, "HC", 5), result(true, "SC", 20), result(false, "HC", 7));
    EXPECT_TRUE(
        SucceedsWith<PFCommand_RewardPastProgressGive>(data, PastProgressRewardRequestData::FromRepository(), FORCE));

    // An unset list becomes an empty one here, so the size check reports the failure before
    // anything is indexed.
    const SharedList<RewardDbo> owed =
        PlayFabDataStore::Instance().InitialRewardDboList.value_or(SharedList<RewardDbo>{});
    ASSERT_EQ(owed.size(), 2u);
    EXPECT_EQ(owed[0]->RewardSubType, RewardSubType::SC);
    EXPECT_EQ(owed[0]->Amount, 30);
    EXPECT_EQ(owed[1]->Amount, 5);
}

TEST_F(ProgressCommands, PastProgressWaitsInTheDocumentBesideWhatEarlierRepliesPaidAndCountsOnceWhenRebuilt) {
    using enum RewardSubType;
    // Adds up by subtype, so the checks hold whether the repository keeps one entry per kind or
    // several.
    const auto amounts = [] {
        std::map<RewardSubType, double> waiting;
        for (const Shared<RewardDbo>& reward : Repositories().Reward->PastProgressRewards())
            waiting[reward->RewardSubType] += reward->Amount;
        return waiting;
    };
    // Of an earlier start, whose popup never closed.
    Repositories().Reward->SetPastProgressRewards(
        {Share(RewardDbo{RewardType::Currency, SC, 7}), Share(RewardDbo{RewardType::Currency, HC, 3})});
    const std::string data = R"({"resultDataList": [{"RewardResultDataList": [
        {"AllowGive": true, "RewardType": "Currency", "RewardSubType": "SC", "Amount": 30},
        {"AllowGive": true, "RewardType": "Currency", "RewardSubType": "HC", "Amount": 5}]}]})";
    ASSERT_TRUE(
        SucceedsWith<PFCommand_RewardPastProgressGive>(data, PastProgressRewardRequestData::FromRepository(), FORCE));
    // The 7 and 3 already waiting are joined by the reply's 30 and 5.
    const std::map<RewardSubType, double> paid{{SC, 37}, {HC, 8}};
    EXPECT_EQ(amounts(), paid);
    EXPECT_EQ(Repositories().Reward->PastProgressGems(), 8);

    // The start builds the same reply once more.
    PFCommand_RewardPastProgressGive& command = Command<PFCommand_RewardPastProgressGive>();
    // Applying the very same response again must leave 37 and 8 in place. The data store's list
    // holds the 5 gems of this reply alone, without the 3 from before.
    command.UpdateData(command.ResponseData());
    EXPECT_EQ(amounts(), paid);
    EXPECT_EQ(GemsAmong(PlayFabDataStore::Instance().InitialRewardDboList.value_or(SharedList<RewardDbo>{})), 5);

    // A reply of a later start of the layers pays what is new beside it.
    ASSERT_TRUE(
        SucceedsWith<PFCommand_RewardPastProgressGive>(data, PastProgressRewardRequestData::FromRepository(), FORCE));
    // The same text arriving as a new request is new pay: 37 + 30 = 67 and 8 + 5 = 13. Equal
    // contents alone do not make a reply a repeat.
    EXPECT_EQ(amounts(), (std::map<RewardSubType, double>{{SC, 67}, {HC, 13}}));
}

TEST_F(ProgressCommands, TheClawMachineTakesTheBackendsSettings) {
    const auto config = Repositories().MiniGameConfig->GetMiniGameConfigDbo("ClawMachine");
    const auto machine =
        Repositories().MiniGame->GetMiniGameDbo("ClawMachine")->MiniGameData.As<ClawMachineMiniGameData>();
    // 99 tickets and a maximum of 0 are planted so that both must visibly change to what the
    // backend sends.
    machine->TicketData->RemainingTicket = 99;
    config->MaxTicketCount = 0;
    config->MiniChestRewardConfigList = {
        Share(MiniChestRewardConfigDbo{RewardType::Boost, RewardSubType::HC, {1}}),
        Share(MiniChestRewardConfigDbo{RewardType::Currency, RewardSubType::IdleCash, {2}})};

    // Copied out of the reply, since the reply itself is a temporary that is gone after this
    // statement.
    const MiniGameConfigData sent = Ask<PFCommand_MiniGameConfigGet>(FORCE)->MiniGameConfigList.at(0);
    EXPECT_GT(config->MaxTicketCount, 0);
    EXPECT_EQ(machine->TicketData->RemainingTicket, sent.MaxTicketCount);
    const auto& rows = config->MiniChestRewardConfigList;
    // Two rows were planted and three are expected, so the reply can add rows as well as fill
    // existing ones.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Type, RewardType::Boost);
    // The boost row stays first but takes the amounts of the sent entry at index 1, so rows are
    // not paired by position.
    EXPECT_EQ(rows[0]->AmountList, sent.MiniChestRewardConfigList.at(1)->AmountList);
    EXPECT_EQ(rows[2]->SubType, RewardSubType::SC);
}

TEST_F(ProgressCommands, ClawPrizesPayGemsAndARefillNeedsThem) {
    // Must come before any prize is paid, while there are too few gems for a refill.
    EXPECT_FALSE(Ask<PFCommand_MiniGameRefillTicketsWithHC>(CLAW_MACHINE, FORCE)->IsSuccess);
    EXPECT_FALSE(
        Succeeds<PFCommand_MiniGameGiveReward>(MiniGamePrizeRewardRequestData{.Id = "ClawMachine", .Index = 9}));

    const auto worth = Repositories().MiniGameConfig->GetMiniGameRewardConfigDbo();
    // Two claws: one for the grab, and one more whose prizes fill the chest.
    for (int claw = 0; claw < 2; ++claw)
        EXPECT_TRUE(Ask<PFCommand_MiniGameTicketCountDecrease>(CLAW_MACHINE)->IsSuccess);
    const auto prizes = Ask<PFCommand_MiniGameGiveReward>(
        MiniGameGemRewardRequestData{.Id = "ClawMachine", .HCSmallCount = 2, .HCLargeCount = 6});
    // Each size is multiplied by its configured worth; with 1 for small and 3 for large this would
    // be 2 + 18 = 20.
    EXPECT_EQ(prizes->TotalHCReward, 2 * worth->HCSmall + 6 * worth->HCLarge);
    const auto chest = Ask<PFCommand_MiniGameGiveReward>(MiniGamePrizeRewardRequestData{.Id = "ClawMachine"});
    // TotalHCAmount is the running balance and TotalHCReward the gain of one request, so the
    // chest's balance continues from that of the prizes.
    EXPECT_EQ(chest->TotalHCAmount, prizes->TotalHCAmount + chest->TotalHCReward);

    const auto refill = Ask<PFCommand_MiniGameRefillTicketsWithHC>(CLAW_MACHINE, FORCE);
    const int price = Repositories().MiniGameConfig->GetMiniGameConfigDbo("ClawMachine")->RefillTicketsWithHCPrice;
    EXPECT_TRUE(refill->IsSuccess);
    EXPECT_EQ(refill->HCValue, chest->TotalHCAmount - price);
    // The stored balance has to follow the refill's reply, not just the reply's own arithmetic.
    EXPECT_EQ(DeviceGems(), refill->HCValue);
}

TEST_F(ProgressCommands, TheBackendKeepsTicketsAndAPrizeTimerOfItsOwn) {
    const auto full = Ask<PFCommand_MiniGameTicketCountUpdate>(CLAW_MACHINE);
    EXPECT_NEAR(SecondsUntil(full->LastTicketRefreshDateUTC), 0, 1);
    // The stock, and then one refill whose video has yet to be reported.
    const int refill = Repositories().MiniGameConfig->GetMiniGameConfigDbo("ClawMachine")->AdTicketIncreaseCount;
    // With 5 tickets the replies must count 4, 3, 2, 1, 0, one per claw.
    for (int left = full->TicketCount - 1; left >= 0; --left)
        EXPECT_EQ(Ask<PFCommand_MiniGameTicketCountDecrease>(CLAW_MACHINE)->TicketCount, left);
    // At zero the backend still grants one refill in advance: with a refill of 3 the next replies
    // are 2, 1, 0.
    for (int left = refill - 1; left >= 0; --left)
        EXPECT_EQ(Ask<PFCommand_MiniGameTicketCountDecrease>(CLAW_MACHINE)->TicketCount, left);
    EXPECT_FALSE(Ask<PFCommand_MiniGameTicketCountDecrease>(CLAW_MACHINE)->IsSuccess);
    // That refill is already spent, so reporting the increase now brings nothing more.
    EXPECT_FALSE(Ask<PFCommand_MiniGameTicketCountIncrease>(CLAW_MACHINE)->IsSuccess);

    // An ad can only cut short a timer that is running, so the same request fails before the start
    // and succeeds after it.
    EXPECT_FALSE(Ask<PFCommand_MiniGamePrizeRefreshTimerSkipWithAd>(CLAW_MACHINE)->IsRefreshed);
    EXPECT_GT(SecondsUntil(Ask<PFCommand_MiniGamePrizeRefreshTimerStart>(CLAW_MACHINE)->EndTimeUTC), MINUTE);
    EXPECT_TRUE(Ask<PFCommand_MiniGamePrizeRefreshTimerSkipWithAd>(CLAW_MACHINE)->IsRefreshed);
}

} // namespace
} // namespace vantrel
