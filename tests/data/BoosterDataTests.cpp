/*
 * Checks how booster records load from stored documents, how a sync merges them, how starting one
 * offline extends a group, and how expired ones are settled. The tests either write a JSON
 * document and call LoadData, or pass records straight to the booster repository and read its
 * lists back. Booster and Group build the sync input: one record, and a group whose single member
 * is that same record. Totals are then read through BoosterHelper, which works on the state the
 * repository holds at that moment.
 */
#include "data/StoredDocumentTest.h"
#include "data/booster/BoosterConfigRepository.h"
#include "data/booster/BoosterRepository.h"
#include "economy/boosters/BoosterHelper.h"
#include "support/game/BackendTest.h"
#include "support/game/SentAnalytics.h"

namespace vantrel {

namespace {

using BoosterDataTest = StoredDocumentTest;
using BoosterSyncTest = BackendTest;
using enum BoosterType;

// The multiplier stays text because groups are matched by its spelling. One figure in milliseconds
// fills both time fields, so the record starts with its whole time left; the default 60'000
// appears as 60 in a group's TotalDuration.
BoosterData Booster(BoosterType type, const std::string& multiplier, std::int64_t milliseconds = 60'000) {
    return {{type, multiplier, 1, DateTime::UtcNow(), milliseconds, milliseconds}, BoosterCategory::Booster};
}

BoosterGroupData Group(const BoosterData& booster) {
    return {booster, {booster}};
}

TEST_F(BoosterDataTest, OlderDocumentsKeepWhatTheirVersionHeld) {
    // This layout has neither groups nor expired lists. It has to come out as version 3.0, and its
    // IsFreeExpired flag must not turn into a granted free booster.
    Store("Booster", R"({"Version": "1.0", "BoosterDboList": [{"Category": "Campaign"}], "IsFreeExpired": true})");
    LoadData();
    EXPECT_EQ(Repositories().Booster->DboCollection().Version, "3.0");
    EXPECT_FALSE(Repositories().Booster->IsFreeGranted());

    // Here the multiplier is a number, not text, and one list is null. Both must be accepted: the
    // multiplier still counts as 3, and no copy lands under the Damaged prefix.
    Store("Booster", R"({"Version": "2.0", "ActiveBoosterGroupList": [{"Type": 1, "MultiplierValue": 3.0}],
        "ExpiredBoosterList": null, "ExpiredOfflineBoosterList": []})");
    LoadData();
    EXPECT_EQ(BoosterHelper::GetTotal_Multiplier(), 3);
    EXPECT_FALSE(Prefs().HasKey("Damaged/" + Key("Booster")));
}

TEST_F(BoosterSyncTest, ASyncKeepsOneGroupPerTypeAndMultiplierAndSharesOutTheSlots) {
    const SentAnalytics sent;
    // Four groups go in and three come out, since the two Cash_Multiplier groups share type and
    // text. Ad_Campaign gets slot 0 again, so slot numbers are not unique across the list.
    Repositories().Booster->SyncBoosterGroupData(
        std::vector{Group(Booster(Unlimited_Mineral, "1")), Group(Booster(Cash_Multiplier, "2.5")),
                    Group(Booster(Cash_Multiplier, "2.5", 90'000)), Group(Booster(Ad_Campaign, "2"))});
    // A sync without a list changes nothing, and a multiplier with a decimal comma throws. The
    // three groups checked below must survive both calls.
    Repositories().Booster->SyncBoosterGroupData(std::nullopt);
    EXPECT_THROW(Repositories().Booster->SyncBoosterGroupData(std::vector{Group(Booster(Cash_Multiplier, "2,5"))}),
                 Error);

    std::vector<int> slots;
    for (const auto& group : Repositories().Booster->GetActiveBoosterGroupDboList())
        slots.push_back(group->SlotIndex);
    EXPECT_THAT(slots, testing::ElementsAre(0, 1, 0));
    EXPECT_THAT(sent.Lines(AnalyticsSink::Firebase),
                testing::ElementsAre(R"(BoosterStarted {"id":"Unlimited_Mineralx1"})",
                                     R"(BoosterStarted {"id":"Cash_Multiplierx2.5"})",
                                     R"(BoosterStarted {"id":"Ad_Campaignx2"})"));
    LoadData();
    // The total is the sum 2.5 + 2; Unlimited_Mineral adds nothing. The time left is 90, from the
    // later of the two merged groups, and not 60 + 90 = 150.
    EXPECT_EQ(BoosterHelper::GetTotal_Multiplier(), 4.5);
    EXPECT_EQ(BoosterHelper::GetTotal_TimeLeft(Cash_Multiplier), 90);
    EXPECT_TRUE(BoosterHelper::HasBooster(BoosterCategory::Booster, Unlimited_Mineral));
}

TEST_F(BoosterSyncTest, GroupsAreMatchedByTheMultipliersText) {
    BoosterRepository& boosters = *Repositories().Booster;
    // "2" and "2.0" are equal as numbers but form two groups. The third entry repeats the text
    // "2", so it updates the first group from 60 to 90 seconds.
    boosters.SyncBoosterGroupData(std::vector{Group(Booster(Cash_Multiplier, "2")),
                                              Group(Booster(Cash_Multiplier, "2.0")),
                                              Group(Booster(Cash_Multiplier, "2", 90'000))});
    // This reference shows the repository's current list, so the size check after the next two
    // calls sees the group they add.
    const auto& groups = boosters.GetActiveBoosterGroupDboList();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.at(0)->TotalDuration, 90);
    EXPECT_EQ(groups.at(1)->TotalDuration, 60);

    boosters.CreateOrUpdateBoosterGroupDbo(BoosterConfigDbo{{.Type = Cash_Multiplier, .MultiplierValue = "2.0"}});
    boosters.CreateOrUpdateBoosterGroupDbo(BoosterConfigDbo{{.Type = Cash_Multiplier, .MultiplierValue = "2"}});
    EXPECT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups.at(0)->Boosters.size(), 2u);
}

TEST_F(BoosterDataTest, StartingABoosterTwiceOfflineAddsToOneGroup) {
    const auto config =
        Repositories().BoosterConfig->GetBoosterConfigDbo(BoosterCategory::AdCampaign, Cash_Multiplier, "2", 10);
    Repositories().Booster->CreateOrUpdateBoosterGroupDbo(*config);
    Repositories().Booster->CreateOrUpdateBoosterGroupDbo(*config);

    const auto group = Repositories().Booster->GetBoosterGroupDbo(BoosterCategory::AdCampaign);
    // The config runs for 10 minutes, which is 600'000 milliseconds for a single booster. Two
    // starts give the group 2 × 600 = 1200 seconds.
    EXPECT_EQ(group->Boosters.size(), 2u);
    EXPECT_EQ(group->TotalDuration, 1200);
    EXPECT_EQ(group->AdCampaign()->TotalDuration, 600'000);
    // TimeLeft follows one booster's 600 seconds and not the group's 1200: a frame of 0.25 seconds
    // leaves 599.75 once Update has run.
    RunFrames(1, 0.25f);
    group->Update();
    EXPECT_NEAR(group->TimeLeft, 599.75, 0.01);
}

TEST_F(BoosterDataTest, ABoosterSeenToRunOutOfflineIsNotCountedAgain) {
    BoosterRepository& boosters = *Repositories().Booster;
    const BoosterData twice = Booster(Cash_Multiplier, "3");
    boosters.GetExpiredOfflineBoosterDboList() = {BoosterHelper::CreateExpiredBooster(twice),
                                                  BoosterHelper::CreateExpiredBooster(Booster(Cash_Multiplier, "5"))};

    // Three records arrive and two are kept. The offline list must end up empty, even though its
    // "5" booster ran for 60'000 milliseconds and the one sent here for 1000.
    boosters.SyncExpiredBoosterData(std::vector{twice, twice, Booster(Cash_Multiplier, "5", 1000)});

    EXPECT_EQ(boosters.GetExpiredBoosterDboList().size(), 2u);
    EXPECT_TRUE(boosters.GetExpiredOfflineBoosterDboList().empty());
}

} // namespace

} // namespace vantrel
