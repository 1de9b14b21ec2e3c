/*
 * Tests the run at the start of a game that brings the player's data in line with the backend. The
 * fixture gives both sides the same progress and counts the ready event. A test then changes one
 * side or disturbs a call, begins a run and checks that progress is neither lost nor paid twice.
 * Replies are gathered first and applied together, so one missing answer holds back the rest.
 */
#include "CommandTest.h"
#include "backend/commands/ResearchCommands.h"
#include "backend/commands/SectorUnlockCommands.h"
#include "backend/sync/DataIntegrityManager.h"
#include "data/ads/AdRepository.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/line/ProductRepository.h"
#include "data/reward/RewardDbo.h"

namespace vantrel {
namespace {

using namespace PFCommandFunctionNames;

/// A player with a researched product, a running research and a running unlock, on which both sides agree.
class Synchronisation : public CommandTest {
protected:
    Synchronisation() {
        // Gems come first because the skip below is paid with them.
        BuyGems();
        const ProductResearchRequestData cow{"1", "Product_Cow"};
        Ask<PFCommand_ProductResearchStart>(cow);
        Ask<PFCommand_ProductResearchSkipWithHC>(cow);
        // Set by hand to match the level that the skipped research has reached on the backend. The
        // research started next is the one that stays running.
        Cow().Level = 2;
        Ask<PFCommand_ProductResearchStart>(cow, FORCE);
        Sector(2).State = SectorState::Processing;
        Ask<PFCommand_SectorUnlockProcessStart>(SectorRequestData{"2"}, FORCE);
        Manager().OnDataIntegrityManagerReadyEvent.Add(this, [this] { ++ReadyCount; });
    }

    static DataIntegrityManager& Manager() { return DataIntegrityManager::Instance(); }
    static ProductDbo& Cow() { return *Repositories().Product->GetProductDbo("Product_Cow"); }

    /// A whole run, with time enough for every request to time out.
    void Synchronise() {
        ReadyCount = 0;
        Manager().Begin(false);
        // 40 frames of 0.5 s make 20 s.
        RunFrames(40, 0.5f);
        EXPECT_EQ(ReadyCount, 1);
    }

    static void ExpectProgress() {
        EXPECT_EQ(Cow().Level, 2);
        // More than a minute must remain, so an end time that was cleared or has passed fails
        // here.
        EXPECT_GT(SecondsUntil(Cow().ResearchEndTime), MINUTE);
        EXPECT_GT(SecondsUntil(Sector(2).UnLockEndTime), MINUTE);
    }

    int ReadyCount = 0;
};

TEST_F(Synchronisation, NothingIsAppliedBeforeTheLastAnswer) {
    // The local data is made to disagree, with a higher level and no running timers, so that
    // applying the replies becomes visible: level 5 has to go back to 2.
    Cow().Level = 5;
    Cow().ResearchEndTime = Sector(2).UnLockEndTime = {};
    Network.Drop(SectorList_Get);
    Manager().Begin(false);
    RunFor(1);
    EXPECT_EQ(Cow().Level, 5);
    EXPECT_EQ(ReadyCount, 0);

    Network.Heal();
    EXPECT_TRUE(RunUntil([&] { return ReadyCount > 0; }));
    LoadData();
    ExpectProgress();
}

TEST_F(Synchronisation, AStartInWhichAnyOneRequestFailsLosesNothing) {
    const std::function<void(std::string_view)> faults[] = {
        [&](std::string_view call) { Network.Fail(call); },
        [&](std::string_view call) { Network.Drop(call); },
        [&](std::string_view call) { Network.Reply(call, "{}"); },
        [&](std::string_view call) { Network.ReplyWithData(call, "null"); },
        [&](std::string_view call) { Network.ReplyWithData(call, "{}"); },
    };
    const Shared<AdDbo> ufo = Repositories().Ad->GetAdDbo(AdPlacementName::UFO_AD);
    Repositories().Ad->DboCollection().LastSuccessWatchTime = DateTime::UtcNow();
    ufo->Counter = 2;

    // Eight calls with five faults each make 40 runs. They share one state without a reset, so
    // damage done by one run would also show in those after it.
    for (const std::string_view call :
         {SectorConfig_Get, SectorList_Get, SectorUnlockProcess_Get, ProductConfig_Get, ProductList_Get,
          ProductResearch_Get, Reward_PastProgressGive, GetAdPlacementData}) {
        SCOPED_TRACE(call);
        for (const auto& fault : faults) {
            Network.Heal();
            fault(call);
            Synchronise();
            ExpectProgress();
            EXPECT_EQ(ufo->Counter, 2);
        }
    }
}

TEST_F(Synchronisation, AResearchThatWasConfirmedUnheardIsOverEvenWithoutItsList) {
    Ask<PFCommand_ProductResearchSkipWithHC>(ProductResearchRequestData{"1", "Product_Cow"});
    // With the research list failing, the end of the research has to be concluded from the other
    // replies, which already know of level 3.
    Network.Fail(ProductResearch_Get);
    Synchronise();
    EXPECT_EQ(Cow().Level, 3);
    EXPECT_FALSE(Cow().IsResearching());
}

TEST_F(Synchronisation, LevelsThatWereNeverReportedAreOwedOnce) {
    OpenFactory(1);
    // The level is raised in the player's data without telling the backend, which leaves rewards
    // unpaid for the run to discover.
    Worker().Level = 100;
    Derive();
    const int gems = BackendGems();
    const auto& owed = PlayFabDataStore::Instance().InitialRewardDboList;

    Synchronise();
    ASSERT_EQ(owed.value().size(), 1u);
    const int paid = static_cast<int>(owed->at(0)->Amount);
    EXPECT_GT(paid, 0);
    // Their popup adds them to the balance that the start reads.
    EXPECT_EQ(CallBackend("GetUserInventory")["VirtualCurrency"]["HC"].AsInt(), gems);
    // The payment that the inventory reply left out is in the balance now. With 50 gems and 10
    // owed, that reply says 50 and this says 60, so the popup does not count the reward twice.
    EXPECT_EQ(BackendGems(), gems + paid);

    Synchronise();
    // The second run replaces the list with an empty one, as the levels are now known to the
    // backend.
    EXPECT_TRUE(owed.value().empty());
}

TEST_F(Synchronisation, APlayerWhoIsAdFreeForGoodWaivesTheTrial) {
    Synchronise();
    EXPECT_TRUE(Network.Sent(UpdateFreeRemoveAdsReward).empty());

    RemoveAdsRepository& removeAds = *Repositories().RemoveAds;
    removeAds.DboCollection().RemoveAdsDbo = Share(RemoveAdsDbo{.IsActive = true, .Type = RemoveAdsUseType::Durable});
    Network.Fail(UpdateFreeRemoveAdsReward);
    Synchronise();
    // A failed call must not mark the trial as used, or the next run would not try again.
    EXPECT_FALSE(removeAds.IsFreeRewardGranted());

    Network.Heal();
    Synchronise();
    Synchronise();
    EXPECT_TRUE(removeAds.IsFreeRewardGranted() && removeAds.IsFreeRewardExpired());
    // One send failed and one succeeded. The last of the three runs sent none, because the trial
    // was already settled.
    EXPECT_EQ(Network.Sent(UpdateFreeRemoveAdsReward).size(), 2u);
}

TEST_F(Synchronisation, OfflineItIsReadyAtOnceAndInTestModeOrAfterEndNever) {
    Manager().Begin(true);
    RunFor(1);
    EXPECT_TRUE(Network.Sent(SectorConfig_Get).empty());
    Manager().Begin(false);
    // End comes while the requests are still out, and their answers must not raise the ready event
    // afterwards.
    Manager().End();
    RunFor(1);
    EXPECT_EQ(ReadyCount, 0);

    SetNetwork(NetworkCondition::Off);
    Manager().Begin(false);
    // No frame has run since Begin, so the event was raised inside that call.
    EXPECT_EQ(ReadyCount, 1);
    ExpectProgress();
}

} // namespace
} // namespace vantrel
