/*
 * Plays the claw machine through its own buttons and checks the same prizes in three places: the
 * game's balances, the text on screen and the backend. A test starts the game first, sets claws,
 * chest progress or timers in the saved record next, and then enters, because the heap is laid on
 * entry. From there it grabs, leaves, pauses, restarts or kills the game, often with a network
 * fault that lasts until it is healed. The refill fixture adds entering with no claws and watching
 * an ad, and the ad-free fixture builds on that to play whole days.
 */
#include "backend/commands/MiniGameCommands.h"
#include "backend/protocol/PFCommandFunctionNames.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/booster/BoosterRepository.h"
#include "data/minigame/MiniGameConfigRepository.h"
#include "data/tutorial/TutorialRepository.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/rewards/RewardHelper.h"
#include "engine/render/Text.h"
#include "minigame/ClawMachineTest.h"
#include "monetization/ads/AdManager.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "platform/ads/AdNetwork.h"
#include "support/game/SentAnalytics.h"
#include "tutorial/TutorialHelper.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

using enum PrizeType;
using enum PrizeSize;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The name may be a path, such as "Reward1/TxtRewardValue", where the last part alone would not
// say which popup is meant. The node found must carry a Text component, as the result is
// dereferenced directly.
std::string TextOf(std::string_view name) {
    return HeadlessHost::Find(name).GetComponent<Text>()->PlainText();
}

// Asks the game's own reward helper what a number of seconds is worth, so expected amounts follow
// the economy instead of being fixed here.
double CashFor(double seconds) {
    return RewardHelper::CreateRewardDbo(RewardType::Currency, RewardSubType::SC, seconds)->Amount;
}

// Lists the heap in its own order, so comparing two lists also catches prizes that changed places.
// A prize without an image id is described by its id alone, as in "Small_SC".
std::vector<std::string> Describe(const PrizeFactory& heap) {
    std::vector<std::string> prizes;
    for (const Ref<PrizeItem>& prize : heap.PrizeItems())
        prizes.push_back(prize->Data().Id() + prize->Data().ImageId.value_or(""));
    return prizes;
}

class ClawRefillTest : public ClawMachineTest {
protected:
    // A grab is over only when both parts have ended: the claw's movement and the flight of the
    // prizes it won. Either can outlast the other.
    static bool IsIdle() {
        return View().ClawController->IsAnimationSequenceCaptureFinished() && Heap().IsAnimationPrizeCollectFinished();
    }

    /// The refill popup is open, over a heap of one.
    void EnterWithoutClaws(int gems = 100) {
        // The last online time is set to now together with the claws, so that entering finds no
        // absence to credit new claws for.
        StartOnPlanet(gems);
        Claws() = 0;
        Record().LastOnlineTime = DateTime::UtcNow();
        EnterWith({{SC, Small}});
    }

    // The ad has to run for 6 seconds before its close button is tapped, and the second after that
    // lets the reward arrive. The caller must have the given button on screen already.
    void WatchAd(std::string_view button) {
        Tap(button);
        RunFor(6);
        Tap("BtnCloseAd");
        RunFor(1);
    }
};

// Workers count from 0, so Worker(2) is the third. It is made available but left unbought, which
// keeps the machine's button hidden until the unlock is tapped.
TEST_F(ClawMachineTest, TheThirdWorkerOpensItAndThePlanetRunsOnAfterwards) {
    StartGame({.Cash = 1e9, .Prepare = [] {
                   OpenFactory(2);
                   Worker(2).PurchaseState = WorkerPurchaseState::Available;
               }});
    RunFor(1);
    EXPECT_FALSE(IsShown("BtnClawMachine"));
    SentAnalytics sent;
    Tap("BtnUnlock_" + Worker(2).Id);
    ASSERT_TRUE(RunUntil([] { return IsShown("ClawMachine"); }));
    RunFor(2);
    EXPECT_EQ(Heap().GetRemainingPrizeItemCount(), 30);
    EXPECT_TRUE(IsShown("JoystickMarker") && IsShown("CollectMarker"));

    // The view follows the claw, and both stop at the cabinet's end.
    Drag("Joystick", {240, 0}, 4);
    // The claw has moved to 796 within the cabinet but appears at 880 in the world. The two differ
    // because the view scrolls along, so each needs its own check.
    EXPECT_NEAR(Find("Claw").AnchoredPosition.X, 796, 4);
    EXPECT_NEAR(Find("Claw").WorldPosition().X, 880, 12);
    Grab();
    EXPECT_FALSE(IsShown("JoystickMarker") || IsShown("CollectMarker"));
    EXPECT_EQ(TextOf("TxtRemainingTicket"), "4 / 5");

    Leave();
    EXPECT_EQ(MiniGameManager::CurrentMiniGameId(), "");
    EXPECT_THAT(sent.Names(AnalyticsSink::Firebase),
                IsSupersetOf({"MGClawMachineOpenStart", "MGClawMachineOpenComplete", "MGClawMachineCollect",
                              "MGClawMachineExitStart", "MGClawMachineExitComplete"}));
    // The lambda captures the cash at the moment of this call, so the planet has to earn something
    // new after the machine is closed.
    EXPECT_TRUE(RunUntil([cash = Cash()] { return Cash() > cash; }, 300));
    EXPECT_TRUE(IsShown("BtnClawMachine"));
}

TEST_F(ClawMachineTest, WithoutANetworkItStaysShut) {
    StartOnPlanet();
    SetNetwork(NetworkCondition::Off);
    Tap("BtnClawMachine");
    RunFor(3);
    EXPECT_TRUE(IsShown("NoInternetPopup"));
    EXPECT_FALSE(IsShown("ClawMachine"));
}

// Runs six grabs, one for each size of both currencies. Cash is worth seconds of income and gems
// are a fixed number: a medium SC prize adds CashFor(30) and no gems, a medium HC prize adds 2
// gems and no cash.
TEST_F(ClawMachineTest, CashAndGemsOfEachSizeArePaid) {
    struct Case {
        PrizeSize Size;
        double Seconds;
        int Gems;
    };
    StartOnPlanet();
    for (const Case& prize : {Case{Small, 15, 1}, Case{Medium, 30, 2}, Case{Large, 75, 5}}) {
        for (const PrizeType type : {SC, HC}) {
            // Six grabs are more than the five claws a player holds, so they are topped up before
            // each entry.
            Claws() = 5;
            EnterWith({{type, prize.Size}});
            // Both expected balances are taken before the grab, since the grab itself pays. The
            // near-exact comparison of cash below also means that no other income may arrive while
            // the machine is open.
            const double cash = Cash() + (type == SC ? CashFor(prize.Seconds) : 0);
            const int gems = Gems() + (type == HC ? prize.Gems : 0);
            Grab();
            EXPECT_DOUBLE_EQ(Cash(), cash);
            EXPECT_EQ(TextOf("TxtHardCurrency"), std::to_string(gems));
            EXPECT_EQ(BackendGems(), gems);
            Leave();
        }
    }
}

TEST_F(ClawMachineTest, ABoostWaitsUntilTheBackendHasConfirmedIt) {
    StartOnPlanet();
    EnterWith({{Boost, Large}});
    Grab();
    // The fault is set after the grab and before leaving, so the request that fails is the one
    // sent for the boost. The prize then has to stay in the waiting list, and no booster may be
    // active yet.
    Network.Fail("request_UseBooster");
    Leave();
    EXPECT_EQ(Record().PrizeData->WaitingPrizeCount(), 1);
    EXPECT_THAT(Repositories().Booster->GetActiveBoosterGroupDboList(), IsEmpty());

    Network.Heal();
    KillGame();
    RunFor(1);
    // Once the last waiting prize is confirmed, the list is saved as null and not as an empty
    // array.
    EXPECT_TRUE(ToJson(*Record().PrizeData)["WaitingPrizeItemDataList"].IsNull());
    EXPECT_EQ(Repositories().Booster->GetActiveBoosterGroupDboList().size(), 1);
}

// Here the backend carries out the request and only its answer is lost, so the game still counts
// the boost as waiting and asks again after the kill. That second request must not add the boost's
// time again.
TEST_F(ClawMachineTest, ABoostWhoseConfirmationIsLostIsGivenOnce) {
    const auto winUnconfirmed = [this] {
        EnterWith({{Boost, Large}});
        Grab();
        Network.DropReply("request_UseBooster");
        Leave();
        Network.Heal();
    };
    const auto expectAfterAKill = [this](double away, double secondsLeft) {
        KillGame(away);
        RunFor(1);
        Managers().Popup->HideAll();
        EXPECT_EQ(Record().PrizeData->WaitingPrizeCount(), 0);
        // One boost lasts 600 seconds. Two more make 1800, and 1760 with a tolerance of 60 leaves
        // room for the time played in between, while a boost lost (about 1200) or given twice
        // (about 2400) falls outside.
        EXPECT_NEAR(BoosterHelper::GetTotal_TimeLeft(BoosterType::Cash_Multiplier), secondsLeft, 60);
    };
    StartOnPlanet();
    winUnconfirmed();
    expectAfterAKill(0, 600);

    // A second joins the one that waits.
    winUnconfirmed();
    winUnconfirmed();
    expectAfterAKill(0, 1760);

    winUnconfirmed();
    // An hour is longer than all the boost time gathered so far. The result must be 0 and not 600,
    // so a boost runs from when the backend granted it and not from when the game at last hears of
    // it.
    expectAfterAKill(3600, 0);
}

TEST_F(ClawMachineTest, GrantedPrizesOutlastAKillAtOnceWithoutANetwork) {
    StartOnPlanet();
    EnterWith({{HC, Large}});
    Grab();
    // The gems must have reached the backend before the test goes on, because the network is gone
    // after the kill and nothing could be settled then.
    ASSERT_TRUE(RunUntil([this] { return Gems() == BackendGems(); }));
    Leave();
    EnterWith({{Boost, Large}});
    Grab();
    Leave();
    ASSERT_TRUE(RunUntil([] { return BoosterHelper::GetTotal_Multiplier() > 1; }));
    const int gems = Gems();
    ASSERT_EQ(gems, BackendGems());
    const double secondsLeft = BoosterHelper::GetTotal_TimeLeft(BoosterType::Cash_Multiplier);

    SetNetwork(NetworkCondition::Off);
    KillGame(5);
    RunFor(1);
    EXPECT_EQ(Gems(), gems);
    // Five seconds pass while the game is dead and one after it starts, hence 6. The booster's
    // clock therefore runs on through the kill, even offline.
    EXPECT_NEAR(BoosterHelper::GetTotal_TimeLeft(BoosterType::Cash_Multiplier), secondsLeft - 6, 5);
    EXPECT_EQ(Record().PrizeData->WaitingPrizeCount(), 0) << "nothing is given twice";
}

TEST_F(ClawMachineTest, BoostersThatEndInTheMachineAreReportedAndRemindedOfOnThePlanet) {
    StartOnPlanet();
    for (const auto& [type, multiplier] :
         {std::pair{BoosterType::Cash_Multiplier, "3"}, {BoosterType::Unlimited_Mineral, "1"}})
        Repositories().Booster->CreateOrUpdateBoosterGroupDbo(BoosterConfigDbo{
            {.Category = BoosterCategory::Booster, .Type = type, .MultiplierValue = multiplier, .Duration = 0.1f}});
    Enter();
    // The first end is on its way while the player leaves; the second waits behind it.
    Network.DropReply("request_HasBoosterFinished");
    ASSERT_TRUE(RunUntil([] { return Repositories().Booster->GetActiveBoosterGroupDboList().empty(); }, 10));
    Leave();
    Network.Heal();
    RunFor(16);

    // A set of types is used because the report whose answer was lost may be sent more than once.
    // What counts is that both types were reported, not how many requests it took.
    std::set<std::string> reported;
    for (const Json& sent : Network.Sent("request_HasBoosterFinished"))
        reported.insert(sent["BoosterType"].Dump());
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_TRUE(IsShown("BoosterFinishedReminderPopup"));
}

TEST_F(ClawMachineTest, OfTwoLargePrizesOneFallsBack) {
    StartOnPlanet();
    EnterWith({{SC, Large}, {SC, Large}});
    Grab();
    ASSERT_EQ(Heap().GetRemainingPrizeItemCount(), 1);
    // The first grab may leave the remaining prize anywhere, so the claw is put right above it for
    // the second.
    Find("Claw").AnchoredPosition.X = Heap().PrizeItems().front()->Node().AnchoredPosition.X;
    Grab();
    EXPECT_EQ(Heap().GetRemainingPrizeItemCount(), 0);
}

TEST_F(ClawMachineTest, TwoChestPrizesOpenOneChestAndTheRefillOfferWaitsForIt) {
    StartOnPlanet();
    // One short of the five that fill a chest. The two prizes bring 4 to 6, yet only one chest
    // opens and the surplus is not carried over: the progress reads "0 / 5" at the end.
    Record().MiniChestData->CurrentProgress = 4;
    Record().LastOnlineTime = DateTime::UtcNow();
    Claws() = 1;
    EnterWith({{MiniChest, Large}, {MiniChest, Large}});
    // The grip would drop the second of two large ones.
    Heap().PrizeItems().back()->Data().Size = Small;
    SentAnalytics sent;
    const double cash = Cash();
    Grab();
    ASSERT_EQ(Heap().GetRemainingPrizeItemCount(), 0);
    RunFor(2);
    EXPECT_THAT(sent.Names(AnalyticsSink::Firebase), Contains("MGClawMachineChestOpenStart").Times(1));

    // The first tap shows no reward, the second shows Reward0 alone, the third Reward1 alone and
    // the fourth both together. The label asks to open until that fourth tap and to collect after
    // it.
    for (int tap = 0; tap < 4; ++tap) {
        EXPECT_EQ(TextOf("TxtTapToOpen"), "TAP TO OPEN");
        Tap("BtnClickArea");
        RunFor(0.5);
        EXPECT_EQ(IsShown("Reward0"), tap == 1 || tap == 3);
        EXPECT_EQ(IsShown("Reward1"), tap >= 2);
    }
    EXPECT_EQ(TextOf("TxtTapToOpen"), "TAP TO COLLECT");
    // Cuts off the one character before the number in the label. The amount is read from the
    // screen because a chest's gems vary, and the balance must stay at 100 until the chest is
    // collected.
    const int gems = 100 + std::stoi(TextOf("Reward1/TxtRewardValue").substr(1));
    EXPECT_EQ(Gems(), 100);
    Tap("BtnClickArea");
    RunFor(0.5);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(BackendGems(), gems);
    EXPECT_GE(Cash() - cash, CashFor(179));
    EXPECT_EQ(TextOf("MiniChestUI/TxtProgress"), "0 / 5");
    // The grab used the only claw, so a refill is due as well. The offer is up once the chest has
    // been collected.
    EXPECT_TRUE(IsShown("MiniGameRefillPopup"));
}

// Covers both ways out, leaving and quitting, for a gem prize and for a chest prize that fills the
// chest. Lift() stops at the point where the prize has left the heap but is not yet paid, so the
// payment depends on the exit.
TEST_F(ClawMachineTest, PrizesInFlightAndTheChestThatTheyFillArePaidOnLeavingAndOnQuitting) {
    StartOnPlanet();
    for (const bool quits : {false, true}) {
        for (const PrizeType type : {HC, MiniChest}) {
            Record().MiniChestData->CurrentProgress = 4;
            EnterWith({{type, Large}});
            const int before = Gems();
            Lift();
            ASSERT_EQ(Heap().GetRemainingPrizeItemCount(), 0);
            quits ? RestartGame() : Leave();
            RunFor(1);
            // A large gem prize pays 5, and a chest holds 5, 10 or 20.
            EXPECT_THAT(Gems() - before, testing::AnyOf(5, 10, 20));
            EXPECT_EQ(Gems(), BackendGems());
            // A gem prize leaves the progress at 4. A chest prize makes it 5, which opens the
            // chest and sets it back to 0.
            EXPECT_EQ(Record().MiniChestData->CurrentProgress, type == HC ? 4 : 0);
        }
    }
}

// The chest is full on entry and starts to open. The pause pays it at once, so the gems are
// already there when the game comes back.
TEST_F(ClawMachineTest, AChestThatAPauseInterruptsIsPaidOnce) {
    StartOnPlanet();
    SetChestProgress(5);
    Enter();
    Away(5);
    RunFor(0.5);
    const int gems = Gems();
    EXPECT_GT(gems, 100);
    // Opening a chest takes four taps and collecting it a fifth. Were the chest still on screen,
    // these taps would go through all of it and pay a second time.
    for (int tap = 0; tap < 5; ++tap) {
        Tap("BtnClickArea");
        RunFor(0.3);
    }
    EXPECT_FALSE(IsShown("ChestOpenUI"));
    EXPECT_EQ(BackendGems(), gems);
}

TEST_F(ClawMachineTest, GemsWonOfflineAreKeptThroughAPauseAndKillsUntilTheBackendGrantsThem) {
    StartOnPlanet();
    SetChestProgress(4);
    EnterWith({{HC, Large}, {MiniChest, Large}});
    // The grip would drop the second of two large ones.
    Heap().PrizeItems().back()->Data().Size = Small;
    SetNetwork(NetworkCondition::Off);
    Grab();
    Leave();
    // The grab's gems and those of the chest that it filled.
    int shown = Gems();
    // The grab pays 5 and the chest 5, 10 or 20 on top of that, which makes 10, 15 or 25.
    EXPECT_THAT(shown - 100, testing::AnyOf(10, 15, 25));
    Away(600);
    KillGame(60);
    RunFor(10);
    EXPECT_EQ(TextOf("TxtHardCurrency"), std::to_string(shown));

    // Levels that the backend hears of only at the next start, where their gems wait for a popup to add them.
    Factory().Level += 100;
    SetNetwork(NetworkCondition::On);
    RestartGame(60);
    RunFor(5);
    EXPECT_EQ(TextOf("TxtHardCurrency"), std::to_string(shown));
    // The popups come up in this order and each covers the next. The gems for the levels are added
    // only when the second is closed.
    for (const char* button : {"IdleCashPopup/BtnHide", "RewardPopup/BtnDone"}) {
        ASSERT_TRUE(IsShown(button)) << button;
        Tap(button);
        RunFor(1);
    }
    // The amount for the levels is not fixed here. It has to be more than nothing and the same on
    // both sides, which also shows that the gems won offline were granted exactly once.
    const int pastProgress = Gems() - shown;
    EXPECT_GT(pastProgress, 0);
    EXPECT_EQ(BackendGems(), Gems());
    shown = Gems();

    // A prize whose answer is lost is asked for again after a kill, and paid once.
    EnterWith({{HC, Large}});
    Network.DropReply("request_GiveMiniGameReward");
    Grab();
    RunFor(1);
    Network.Heal();
    KillGame();
    RunFor(5);
    EXPECT_EQ(BackendGems(), shown + 5);
    EXPECT_EQ(Gems(), shown + 5);
}

// A refusal is final, unlike a lost connection: the gems already shown are taken back and a popup
// names what was lost. The game must not keep asking either, so both balances still read 100 ten
// seconds after the backend works again.
TEST_F(ClawMachineTest, AGemPrizeThatTheBackendRefusesIsNamedAndTakenBack) {
    StartOnPlanet();
    EnterWith({{HC, Large}});
    Network.Fail("request_GiveMiniGameReward", BackendErrorCode::InvalidParams);
    Grab();
    RunFor(1);
    EXPECT_TRUE(IsShown("MiniGamePrizeRefusedPopup"));
    EXPECT_THAT(TextOf("MiniGamePrizeRefusedPopup/TxtInfo"), testing::HasSubstr("5 gems of a grab"));
    EXPECT_EQ(TextOf("TxtHardCurrency"), "100");
    Network.Heal();
    RunFor(10);
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(BackendGems(), 100);
}

TEST_F(ClawMachineTest, TheHeapAndBothTimersSurviveAnAbsenceARestartAndACrash) {
    StartOnPlanet();
    // The threshold equals a full heap, so the first prize won is enough to start the heap's
    // timer. The loop below grabs until that happens, as a grab can come up empty.
    Record().PrizeData->DropThreshold = 30;
    Enter();
    while (Heap().GetRemainingPrizeItemCount() == 30)
        Grab();
    Claws() = 1;
    const std::vector<std::string> heap = Describe(Heap());
    const DateTime clawDue = Record().TicketData->TicketGainEndTime();
    const DateTime heapDue = Record().PrizeData->DropEndTime;
    // Each claw gained moves the next due time on by 1800 seconds: with 3 claws, two more than at
    // the start, it lies 3600 seconds after clawDue. The heap's due time must not move at all.
    const auto expectOnTime = [&](int claws) {
        EXPECT_EQ(Describe(Heap()), heap);
        EXPECT_EQ(Claws(), claws);
        EXPECT_NEAR((Record().TicketData->TicketGainEndTime() - clawDue).TotalSeconds(), 1800 * (claws - 1), 4);
        EXPECT_NEAR((Record().PrizeData->DropEndTime - heapDue).TotalSeconds(), 0, 4);
        EXPECT_TRUE(IsShown("SkipTimerUI"));
    };
    // A restart ends on the planet, so the machine has to be started again before its heap can be
    // compared.
    const auto comeBack = [&] {
        RunFor(1);
        Managers().MiniGame->StartMiniGame("ClawMachine");
        RunFor(3);
    };

    // 3700 seconds cover two claws of 1800 each, which gives 1 + 2 = 3. The restart brings the
    // total to about 4,300 seconds, still short of the 5400 that a third needs.
    Away(3700);
    expectOnTime(3);
    RunFor(20);
    RestartGame(600);
    comeBack();
    expectOnTime(3);
    // Long enough for the game to save by itself.
    RunFor(70);
    // About 5,600 seconds have now passed since the start. That is enough for the third claw, and
    // the heap's two hours, 7200 seconds, are not over yet. A kill gives no chance to save, so
    // only what the game saved by itself is left.
    KillGame(1200);
    comeBack();
    expectOnTime(4);

    // Far longer than both timers. Claws stop at their maximum of 5, the heap is full again, and
    // with nothing left to wait for the timer disappears.
    Away(1e7);
    EXPECT_EQ(Claws(), 5);
    EXPECT_EQ(Heap().GetRemainingPrizeItemCount(), 30);
    EXPECT_FALSE(IsShown("SkipTimerUI"));
}

TEST_F(ClawMachineTest, BothTimersRunOutWhileThePlayerWatches) {
    StartOnPlanet();
    Record().TicketData->TicketGainTimerDuration = 10;
    Record().PrizeData->DropTimerDuration = 10;
    EnterWith({{SC, Small}});
    Grab();
    EXPECT_EQ(Claws(), 4);
    // As if the timer were about to end early.
    Record().PrizeData->DropTimerLeft += 0.5f;
    // Covers the 10 seconds of each timer and the half second added, with some time left for the
    // new prizes to drop.
    RunFor(13);
    EXPECT_EQ(Claws(), 5);
    EXPECT_EQ(Heap().GetRemainingPrizeItemCount(), 30);
}

TEST_F(ClawMachineTest, SharesThatMakeNoPrizeLeaveTheHeapToSmallCash) {
    StartOnPlanet();
    // Taken by reference, so the shares change in the repository itself. That has to happen before
    // entering, when the heap is made from them.
    MiniGameConfigDbo& config = *Repositories().MiniGameConfig->GetMiniGameConfigDbo("ClawMachine");
    config.SCSmallDropRatio = config.SCMediumDropRatio = config.SCLargeDropRatio = config.HCSmallDropRatio = 0;
    config.HCMediumDropRatio = config.HCLargeDropRatio = config.MiniChestLargeDropRatio = 0;
    Enter();
    // The large boosts keep their share and fill 16 of the 30 places. The other 14 go to small
    // cash although its own share is 0 here, so it serves as the filler.
    EXPECT_THAT(Describe(Heap()), Contains("Large_Boost").Times(16));
    EXPECT_THAT(Describe(Heap()), Contains("Small_SC").Times(14));
}

TEST_F(ClawMachineTest, TheTutorialWaitsForThePlanet) {
    StartGame({.Prepare = [] {
        OpenFactory(3);
        const auto part = Repositories().Tutorial->GetPartDbo(TutorialPartId::Sector);
        part->State = TutorialPartState::Wait;
        for (const auto& step : part->StepDboList)
            step->State = TutorialStepState::Wait;
    }});
    RunFor(1);
    EnterWith({{SC, Small}});
    // Gives the player the price of the next sector while still in the machine. The ten minutes
    // that follow, 600 frames of a second each, must not start the tutorial; leaving must.
    Managers().Currency->SetSoftCurrencyValue(Sector(2).UnLockPrice);
    Grab();
    Host().RunFrames(600, 1);
    EXPECT_TRUE(TutorialHelper::IsPartWait(TutorialPartId::Sector));
    Leave();
    EXPECT_TRUE(RunUntil([] { return TutorialHelper::IsStepInProgress(TutorialPartId::Sector, 1); }));
}

TEST_F(ClawRefillTest, AWatchedAdRefillsAndAFailedOneDoesNot) {
    EnterWithoutClaws();
    int failures = 0;
    Managers().MiniGame->OnMiniGameRefillTicketsWithAdFailedEvent.Add(this, [&] { ++failures; });
    App().Provided<AdNetwork>().Condition = AdCondition::FailsToShow;
    Tap("BtnWatchAd");
    RunFor(2);
    EXPECT_EQ(Claws(), 0);

    App().Provided<AdNetwork>().Condition = AdCondition::Working;
    RunFor(5);
    WatchAd("BtnWatchAd");
    // Only the ad that could not be shown raised the event. The one watched to the end must not
    // add to the count.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Claws(), 5);
    EXPECT_EQ(Heap().GetRemainingPrizeItemCount(), 30);
    Leave();
}

TEST_F(ClawRefillTest, HonestGrabsArePaidThroughLostRepliesAPauseARestartAndARefill) {
    StartOnPlanet();
    const int worth = Managers().MiniGame->MiniGameRewardConfigDbo().HCSmall;
    // Both replies are lost, and both calls sent again under their ids until they time out.
    Network.DropReply("request_DecreaseMiniGameTicketCount");
    Network.DropReply("request_GiveMiniGameReward");
    EnterWith({{HC, Large}});
    Grab();
    RunFor(20);
    // The first request and two repeats. All three carry the same id, so the backend takes one
    // claw and pays one prize, and the gems go from 100 to 105.
    EXPECT_EQ(Network.Sent("request_DecreaseMiniGameTicketCount").size(), 3);
    Network.Heal();
    Leave();
    EXPECT_EQ(BackendGems(), 105);

    // A pause while the prize flies, a restart, and the rest of the claws.
    EnterWith({{HC, Large}});
    Lift();
    Away(60);
    RunFor(2);
    RestartGame();
    RunFor(1);
    // The prize in flight made it 110. Medium, large and large add 2 + 5 + 5, which gives 122.
    // Together with the two earlier grabs these use up all five claws.
    for (const PrizeSize size : {Medium, Large, Large}) {
        EnterWith({{HC, size}});
        Grab();
        // After the last claw the test stays inside, because the refill offer that it needs next
        // appears there.
        if (Claws() > 0)
            Leave();
    }
    EXPECT_EQ(Claws(), 0);
    EXPECT_EQ(BackendGems(), 122);

    // The claws of a refill are used before the game reports its video, and that report is lost.
    Network.Drop("request_IncreaseAdCount");
    WatchAd("BtnWatchAd");
    // Turns the whole heap into small gem prizes, so that whatever the claw happens to catch shows
    // up in the gem balance.
    for (const Ref<PrizeItem>& prize : Heap().PrizeItems())
        prize->Data() = {.Type = HC, .Size = Small, .Amount = worth};
    Tap("BtnCollect");
    RunFrames(2);
    // Proves the order that matters here: the first claw of the refill is in use while the backend
    // has not heard of the video.
    EXPECT_THAT(Network.Sent("request_IncreaseAdCount"), IsEmpty());
    ASSERT_TRUE(RunUntil([] { return IsIdle(); }, 10));
    RunFrames(5);
    Grab();
    Leave();
    // How many prizes these two grabs win is left open, so the test asks for some gain and for the
    // same balance on both sides.
    EXPECT_GT(Gems(), 122);
    EXPECT_EQ(BackendGems(), Gems());
}

TEST_F(ClawRefillTest, ThePanelOffersTheAdOnceThePopupIsClosed) {
    EnterWithoutClaws();
    EXPECT_FALSE(IsShown("RefillPanel"));
    Tap("MiniGameRefillPopup/BtnHide");
    RunFor(0.5);
    WatchAd("BtnRefillClaws");
    EXPECT_EQ(Claws(), 5);
    EXPECT_FALSE(IsShown("RefillPanel"));
}

TEST_F(ClawRefillTest, GemsRefillOnlyWhenThereAreEnough) {
    EnterWithoutClaws(30);
    Tap("BtnUseGem");
    RunFor(1);
    // The refill costs 25 gems: 30 are enough and leave 5, and the second attempt fails on those 5
    // without taking them.
    EXPECT_EQ(Claws(), 5);
    EXPECT_FALSE(IsShown("MiniGameRefillPopup"));

    Claws() = 0;
    View().OfferRefill();
    RunFor(0.5);
    Tap("BtnUseGem");
    RunFor(1);
    EXPECT_EQ(Claws(), 0);
    EXPECT_TRUE(IsShown("PurchaseGetMorePopup"));
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(BackendGems(), 5);

    // The pack that is offered leads back to the refill.
    for (const char* button : {"NotEnoughGemView/BtnPurchase", "BtnConfirmPayment", "BtnDone", "BtnUseGem"}) {
        Tap(button);
        RunFor(0.7);
    }
    EXPECT_EQ(Claws(), 5);
    // The pack adds 160 gems to the 5 that were left, and the refill takes 25 of them: 5 + 160 -
    // 25 = 140.
    EXPECT_EQ(Gems(), 140);
    EXPECT_EQ(BackendGems(), 140);
}

TEST_F(ClawRefillTest, ARefillAnswerWithoutDataGivesThePopupItsButtonsBack) {
    EnterWithoutClaws(30);
    // The call itself succeeds but brings no data. The popup must treat that as a failure: no gems
    // taken, the spinner gone, and the button usable for the second try below.
    Network.ReplyWithData(PFCommandFunctionNames::MiniGame_RefillTicketsWithHC, "null");
    Tap("BtnUseGem");
    RunFor(1);
    EXPECT_EQ(Claws(), 0);
    EXPECT_EQ(Gems(), 30);
    EXPECT_FALSE(IsShown("GemSpinner"));

    Network.Heal();
    Tap("BtnUseGem");
    RunFor(1);
    EXPECT_EQ(Claws(), 5);
    EXPECT_FALSE(IsShown("MiniGameRefillPopup"));
}

TEST_F(ClawRefillTest, AnAdFreePlayerClaimsTheSkipAndTheRefill) {
    StartOnPlanet();
    Claws() = 1;
    Record().LastOnlineTime = DateTime::UtcNow();
    EnterWith({{SC, Small}});
    const auto removal = Share<RemoveAdsDbo>();
    removal->IsActive = true;
    removal->Type = RemoveAdsUseType::Durable;
    Repositories().RemoveAds->UpdateRemoveAdsDbo(removal);
    // Waits before each tap, so that a popup opened by the previous one is ready, and once more
    // after the last so that its effect can be checked.
    const auto tap = [this](std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            RunFor(0.5);
            Tap(button);
        }
        RunFor(0.5);
    };

    Grab();
    tap({"MiniGameRefillPopup/BtnHide", "BtnSkipTimerPopup", "SkipTimerPopup/BtnClaim"});
    EXPECT_EQ(Heap().GetRemainingPrizeItemCount(), 30);
    View().OfferRefill();
    tap({"MiniGameRefillPopup/BtnClaim"});
    EXPECT_EQ(Claws(), 5);
}

TEST_F(ClawRefillTest, TheRefillPanelShowsAnAdOnlyWhereOneIsWatched) {
    EnterWithoutClaws();
    Tap("MiniGameRefillPopup/BtnHide");
    RunFor(0.5);
    EXPECT_TRUE(IsShown("BtnRefillClaws/AdLook"));
    EXPECT_FALSE(IsShown("BtnRefillClaws/ClaimLook"));

    const auto removal = Share<RemoveAdsDbo>();
    removal->IsActive = true;
    removal->Type = RemoveAdsUseType::Consumable;
    removal->EndDate = DateTime::UtcNow().AddSeconds(1800);
    Repositories().RemoveAds->UpdateRemoveAdsDbo(removal);
    // The panel is already open when the ads are removed, so it has to notice the change by itself
    // and swap its look.
    RunFor(1.5);
    EXPECT_FALSE(IsShown("BtnRefillClaws/AdLook"));
    EXPECT_TRUE(IsShown("BtnRefillClaws/ClaimLook"));
    Tap("BtnRefillClaws");
    RunFor(0.5);
    // No ad came up to be closed, so the claws were claimed and not watched for.
    EXPECT_FALSE(IsShown("BtnCloseAd"));
    EXPECT_EQ(Claws(), 5);
}

/// How a player becomes ad-free: the backend call that grants it.
struct AdFreeState {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* Name;
    const char* Call;
    const char* Body;
};

/// A player who is ad-free from the first day on.
class AdFreeClawTest : public ClawRefillTest, public testing::WithParamInterface<AdFreeState> {
protected:
    /// Counts what the backend refuses of the claw machine's, from this start on.
    void WatchRefusals() {
        // Runs once a day, and on a day that follows a pause the same commands still hold the
        // handlers of the day before. Without removing them a single refusal would count twice.
        Command<PFCommand_MiniGameTicketCountDecrease>().OnRequestSuccessEvent.RemoveAll(this);
        Command<PFCommand_MiniGameGiveReward>().OnRequestFailEvent.RemoveAll(this);
        // The two calls report a refusal differently. A refused claw arrives as a successful
        // request whose reply says no, a refused prize as a failed request.
        Command<PFCommand_MiniGameTicketCountDecrease>().OnRequestSuccessEvent.Add(this, [this](const auto& reply) {
            if (reply && !reply->IsSuccess)
                ++Refused;
        });
        Command<PFCommand_MiniGameGiveReward>().OnRequestFailEvent.Add(this, [this] { ++Refused; });
    }

    /// Grabs above the prizes in turn, opens each chest, and refills by claiming, or by an ad once ad-free mode ends.
    void PlayADay(int refills) {
        Enter();
        // An open chest comes first, as it lies over the machine. Its taps advance the counter
        // too, which only changes which prize the claw goes to next.
        for (int grab = 0; Claws() > 0 || refills > 0; ++grab) {
            if (IsShown("ChestOpenUI")) {
                Tap("BtnClickArea");
                RunFor(0.5);
            } else if (Claws() > 0) {
                const auto& prizes = Heap().PrizeItems();
                if (!prizes.empty())
                    Find("Claw").AnchoredPosition.X = prizes[grab % prizes.size()]->Node().AnchoredPosition.X;
                Grab();
            } else {
                // A chest that the last grab filled opens first.
                ASSERT_TRUE(RunUntil([] { return IsShown("MiniGameRefillPopup") || IsShown("ChestOpenUI"); }, 3));
                RunFor(0.5);
                if (IsShown("MiniGameRefillPopup/BtnClaim"))
                    Tap("MiniGameRefillPopup/BtnClaim");
                else if (IsShown("MiniGameRefillPopup/BtnWatchAd"))
                    WatchAd("BtnWatchAd");
                else if (!IsShown("ChestOpenUI"))
                    break; // The day's refills are over.
                ASSERT_TRUE(RunUntil([] { return Claws() > 0 || IsShown("ChestOpenUI"); }, 3));
                // Counts a refill only when claws have arrived. If a chest opened instead, the
                // refill is still to come and the loop goes round again.
                refills -= Claws() > 0 ? 1 : 0;
            }
        }
        RunFor(1);
        if (IsShown("MiniGameRefillPopup"))
            Tap("MiniGameRefillPopup/BtnHide");
        RunFor(0.5);
        Leave();
        EXPECT_EQ(Record().PrizeData->WaitingPrizeCount(), 0) << "a boost is refused";
    }

    int Refused = 0;
};

TEST_P(AdFreeClawTest, AnHonestPlayerIsNeverRefusedAClawAPrizeAChestOrABoost) {
    StartOnPlanet();
    CallBackend(GetParam().Call, GetParam().Body);
    RestartGame();
    ASSERT_TRUE(Managers().RemoveAds->IsActive());
    for (int day = 0; day < 3; ++day) {
        RunFor(1);
        Managers().Popup->HideAll();
        RunFor(0.5);
        WatchRefusals();
        // One more than the daily limit of the refill ads, which binds all but the player who is ad-free for good.
        PlayADay(6);
        // Reads the count and resets it, so that a refusal is reported for the day on which it
        // happened.
        EXPECT_EQ(std::exchange(Refused, 0), 0) << "on day " << day;
        // Days 0 and 2 end with a restart and day 1 with a pause, so a new day is met both by a
        // fresh start and by a running game.
        day % 2 == 0 ? RestartGame(86'400) : Away(86'400);
    }
    RunFor(5);
    EXPECT_EQ(BackendGems(), Gems());
    // The days brought chests and boosts too.
    const auto isChest = [](const Json& body) { return body["Type"] == Json("MiniChest"); };
    // Without these two checks the test could pass on days that never asked the backend for a
    // chest or a boost.
    EXPECT_TRUE(std::ranges::any_of(Network.Sent("request_GiveMiniGameReward"), isChest));
    EXPECT_FALSE(Network.Sent("request_UseBooster").empty());
}

// The prefix is left empty, and the lambda names each case after its state, so a test ends in
// "/Trial" and not in a number.
INSTANTIATE_TEST_SUITE_P(
    , AdFreeClawTest,
    testing::Values(
        AdFreeState{"Trial", "request_GiveFreeRemoveAdsReward_v2", R"({"CatalogVersion": "StoreCatalog_v2"})"},
        AdFreeState{"TimedPass", "RedeemPurchase", R"({"ItemId": "iap_offer_removeads_2days", "TransactionId": "1"})"},
        AdFreeState{"ForGood", "RedeemPurchase", R"({"ItemId": "iap_offer_removeads_forever", "TransactionId": "1"})"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ClawRefillTest, AnAdSkipsTheWaitForTheNextHeap) {
    StartOnPlanet();
    EnterWith({{SC, Small}});
    Grab();
    EXPECT_EQ(TextOf("SkipTimerUI/TxtTimeLeft"), "2h 0m 0s");
    const auto open = [&] {
        Tap("BtnSkipTimerPopup");
        RunFor(0.5);
    };
    // Opens the offer and closes it unused, then opens it again to watch the ad. The count of 1 at
    // the end shows that only the ad was charged.
    open();
    Tap("SkipTimerPopup/BtnHide");
    RunFor(0.5);
    open();
    WatchAd("BtnWatchAd");
    EXPECT_EQ(Heap().GetRemainingPrizeItemCount(), 30);
    EXPECT_FALSE(IsShown("SkipTimerPopup") || IsShown("SkipTimerUI"));
    // Looking at the offer uses up none of the day's ads.
    EXPECT_EQ(Managers().Ad->GetAdCount(AdPlacementName::MINI_GAME_PRIZE_RESET_AD), 1);
}

} // namespace
} // namespace vantrel
