/*
 * Sends commands for ads, boosters, offers and deals, and checks both the reply and what the
 * command left in PlayFabDataStore or the repositories. The helpers wait until a command is over,
 * so the next line can read that shared state. A refusal comes in two forms: a failed command,
 * seen by Succeeds, or a successful one whose reply says no, seen through Ask. Steps build on the
 * ones before them and time passes by Clock.Advance, so their order matters.
 */
#include "CommandTest.h"
#include "backend/commands/AdCommands.h"
#include "backend/commands/BoosterCommands.h"
#include "backend/commands/WatchAdCommands.h"
#include "backend/commands/offers/OfferCommands.h"
#include "backend/commands/offers/RemoveAdsCommands.h"
#include "backend/commands/offers/SuperDealCommands.h"
#include "data/booster/BoosterRepository.h"
#include "data/reward/RewardRepository.h"
#include "data/store/OfferRepository.h"

namespace vantrel {
namespace {

using EconomyCommands = CommandTest;
using enum AdPlacementName;

OfferRepository& Offers() {
    return *Repositories().Offer;
}

TEST_F(EconomyCommands, ABoosterIsGivenUsedMirroredAndReportedOnceWhenOver) {
    PlayFabDataStore& store = PlayFabDataStore::Instance();
    Ask<PFCommand_GetBoostersConfig>(Json());
    EXPECT_FALSE(store.BoosterConfigs.value().empty());
    EXPECT_EQ(store.FreeBoosterPopupConfig->SectorId, "1");
    const BoosterConfigData free = *store.FreeBoosterConfig;
    const UseBoosterRequestData use{.BoosterId = free.Id};
    // Nothing has been given yet, which is a normal reply with IsUsed false. An id that no booster
    // has fails the command instead.
    EXPECT_FALSE(Ask<PFCommand_UseBooster>(use)->IsUsed);
    EXPECT_FALSE(Succeeds<PFCommand_UseBooster>(UseBoosterRequestData{.BoosterId = "none"}));

    // The second claim is granted too, yet RemainingUses must stay 1: repeating the claim must not
    // add a use.
    for (int claim = 0; claim < 2; ++claim)
        EXPECT_TRUE(Ask<PFCommand_GiveFreeBoosterReward>(CatalogVersionRequestData{})->FreeRewardGranted);
    EXPECT_EQ(store.InventoryBoosters.value().at(0).RemainingUses, 1);

    const auto used = Ask<PFCommand_UseBooster>(use);
    const DateTime end = used->UsedBooster->EndDateUTC;
    EXPECT_NEAR(SecondsUntil(end), free.Duration * MINUTE, 1);
    EXPECT_EQ(used->ActiveBoosterGroupList.value().at(0).BoosterList.at(0).EndDateUTC, end);

    const GetBoostersRequestData sinceNow{.LastOnlineTime = ZTimeUtil::GetUnixTimeNowUTCMilliSeconds()};
    BoosterRepository& boosters = *Repositories().Booster;
    Ask<PFCommand_GetBoosters>(sinceNow);
    EXPECT_TRUE(SucceedsWith<PFCommand_GetBoosters>("{}", sinceNow));
    EXPECT_EQ(boosters.GetActiveBoosterGroupDboList().at(0)->EndDateUTC, end);

    // The hour has to outlast the booster, whose Duration is in minutes: 30 would mean 1800
    // seconds, well within 3600.
    Clock.Advance(HOUR);
    Ask<PFCommand_GetBoosters>(sinceNow);
    EXPECT_TRUE(boosters.GetActiveBoosterGroupDboList().empty());
    // Counted from LastOnlineTime, when the booster had just begun, the time it still had was its
    // whole duration.
    EXPECT_NEAR(boosters.GetExpiredBoosterDboList().at(0)->TimeLeft, free.Duration * MINUTE, 1);
    // The request is the same as before, so the empty list shows that an ended booster is reported
    // a single time.
    EXPECT_TRUE(Ask<PFCommand_GetBoosters>(sinceNow)->ExpiredBoosterList.value().empty());
}

TEST_F(EconomyCommands, AnAdCampaignThatIsHandedOverRunsForItsTime) {
    // The request takes milliseconds, and a fraction is accepted: 90'000.5 is about 90 seconds.
    const auto reply =
        Ask<PFCommand_UseAdCampaignBoosterWithDuration>(UseAdCampaignBoosterWithDurationRequestData{90'000.5});
    EXPECT_NEAR(SecondsUntil(reply->ActiveBoosterGroupList.value().at(0).EndDateUTC), 90, 1);

    const HasBoosterFinishedRequestData campaign{BoosterCategory::AdCampaign, BoosterType::Cash_Multiplier, "2"};
    EXPECT_FALSE(Ask<PFCommand_HasBoosterFinished>(campaign)->HasFinished);
    Clock.Advance(90);
    const auto over = Ask<PFCommand_HasBoosterFinished>(campaign);
    EXPECT_TRUE(over->HasFinished);
    EXPECT_NEAR(SecondsUntil(over->Booster->EndDateUTC), 0, 1);
}

TEST_F(EconomyCommands, AnUnknownPlacementCostsOnlyItsOwnEntry) {
    // The unknown placement comes first, so handling that stopped there would miss UFO_AD with its
    // 77 and 78.
    EXPECT_TRUE(SucceedsWith<PFCommand_AdConfigGet>(R"({"AdConfigData": {"AdConfigList": [
        {"PlacementName": "BLIMP_AD", "Limit": 1}, {"PlacementName": "UFO_AD", "Limit": 77, "HCCost": 78}]}})"));
    EXPECT_TRUE(WasLogged("Missing AdPlacementName enum"));
    EXPECT_EQ(Repositories().Ad->GetAdDbo(UFO_AD)->MaxLimit, 77);
    EXPECT_EQ(Repositories().Ad->GetAdDbo(UFO_AD)->ClaimAdRewardWithHCPrice, 78);
}

TEST_F(EconomyCommands, AdCountsKeepTheLargerAndResetOnANewDay) {
    const Shared<AdDbo> ufo = Repositories().Ad->GetAdDbo(UFO_AD);
    const Shared<AdDbo> rocket = Repositories().Ad->GetAdDbo(ROCKET_AD);
    Ask<PFCommand_IncreaseAdCount>(IncreaseAdCountRequestData{"UFO_AD", 3});
    // The device is now behind the backend for one ad, 1 against 3, and ahead for the other, 2
    // against 0. The merge must give 3 and 2.
    ufo->Counter = 1;
    rocket->Counter = 2;
    Ask<PFCommand_GetAdPlacementData>(AdPlacementDataRequestData::FromRepository());
    EXPECT_EQ(ufo->Counter, 3);
    EXPECT_EQ(rocket->Counter, 2);
    EXPECT_FALSE(Succeeds<PFCommand_IncreaseAdCount>(IncreaseAdCountRequestData{"UFO_AD", -1}));

    // A full day later the date has changed whatever the hour was, so both counts drop to 0 and
    // the watch time is set to now.
    Clock.Advance(24 * HOUR);
    Ask<PFCommand_GetAdPlacementData>(AdPlacementDataRequestData::FromRepository());
    EXPECT_EQ(ufo->Counter + rocket->Counter, 0);
    EXPECT_NEAR(SecondsUntil(Repositories().Ad->DboCollection().LastSuccessWatchTime), 0, 1);
}

TEST_F(EconomyCommands, AClaimCostsItsPriceAndAStreakPaysOnce) {
    Ask<PFCommand_AdConfigGet>(FORCE);
    EXPECT_FALSE(Ask<PFCommand_ClaimAdWithHC>(ClaimAdWithHCRequestData{UFO_AD})->IsSuccess);
    // The price is taken off before the claim is sent: a balance of 100 and a price of 5 would
    // make 95 the expected total.
    const int gems = BuyGems() - Repositories().Ad->GetAdDbo(UFO_AD)->ClaimAdRewardWithHCPrice;
    const auto claim = Ask<PFCommand_ClaimAdWithHC>(ClaimAdWithHCRequestData{UFO_AD});
    EXPECT_TRUE(claim->IsSuccess);
    EXPECT_EQ(claim->TotalHCAmount, gems);

    const AdPlacementRewardRequestData campaign{AD_CAMPAIGN_X2_CASH};
    EXPECT_EQ(Ask<PFCommand_WatchAdStreakRewardGive>(campaign)->Reward->Amount, 0);
    const int limit = Repositories().Ad->GetAdDbo(AD_CAMPAIGN_X2_CASH)->MaxLimit;
    // With a limit of 5 this reports 4 ads, after which the streak pays. The last request must add
    // nothing, so the total stays at gems + reward.
    Ask<PFCommand_IncreaseAdCount>(IncreaseAdCountRequestData{"AD_CAMPAIGN_X2_CASH", limit - 1});
    const int reward = Ask<PFCommand_WatchAdStreakRewardGive>(campaign)->Reward->Amount;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(Ask<PFCommand_WatchAdStreakRewardGive>(campaign)->TotalHCAmount, gems + reward);
}

TEST_F(EconomyCommands, TheFreeGiftCoolsDownAndIsRestocked) {
    const AdPlacementRewardRequestData gift{STORE_FREE_SECTORCASH_AD};
    SharedList<WatchAdForRewardData>& coolDowns = Repositories().Reward->GetWatchAdForRewardDataList();
    EXPECT_TRUE(Ask<PFCommand_GiveWatchAdReward>(gift)->IsRewardGiven);
    EXPECT_FALSE(Ask<PFCommand_GiveWatchAdReward>(gift)->IsRewardGiven);
    ASSERT_EQ(coolDowns.size(), 1u);
    const DateTime end = coolDowns[0]->EndDate;

    // With the list emptied by hand, the checks tell which command fills it: asking about the
    // restock does not, fetching the active list does.
    coolDowns.clear();
    EXPECT_FALSE(Ask<PFCommand_IsWatchAdForRewardRestocked>(gift)->IsRewardRestocked);
    EXPECT_TRUE(coolDowns.empty());
    Ask<PFCommand_GetActiveWatchAdForRewardList>();
    EXPECT_FALSE(SucceedsWith<PFCommand_GetActiveWatchAdForRewardList>("{}"));
    EXPECT_EQ(coolDowns.at(0)->EndDate, end);

    // One second past the end, so that rounding can't leave the gift still cooling down. Being
    // restocked also removes its entry.
    Clock.Advance(SecondsUntil(end) + 1);
    EXPECT_TRUE(Ask<PFCommand_IsWatchAdForRewardRestocked>(gift)->IsRewardRestocked);
    EXPECT_TRUE(coolDowns.empty());
}

TEST_F(EconomyCommands, OffersArriveAndTheStarterSequenceMovesOnToItsLast) {
    Ask<PFCommand_GetOfferConfig>();
    Ask<PFCommand_RemoveAdsOfferListInit>(OfferListRequestData{REMOVE_ADS_STORE_ID});
    EXPECT_FALSE(Offers().GetRemoveAdsOfferDboList().at(0)->Name.empty());
    EXPECT_FALSE(Succeeds<PFCommand_RemoveAdsOfferListInit>(OfferListRequestData{"store_booster"}));
    Ask<PFCommand_OfflineCashManagerOfferListInit>(OfferListRequestData{OFFLINE_CASH_MANAGER_STORE_ID});
    Ask<PFCommand_OfferListGet>();
    EXPECT_TRUE(Offers().GetOfflineCashManagerOfferDboList().empty());
    EXPECT_FALSE(Offers().GetStarterOfferDbo());

    Ask<PFCommand_InitializeStarterOffer>();
    // The shared pointer keeps the first offer readable after the repository has moved on to the
    // next, so the two ids can be compared.
    const Shared<StarterOfferDbo> first = Offers().GetStarterOfferDbo();
    EXPECT_FALSE(first->IsLast());
    EXPECT_NEAR(SecondsUntil(first->EndDate), first->RemainingDurationInSeconds, 1);
    EXPECT_FALSE(Ask<PFCommand_UpdateStarterOfferPurchaseStatus>()->Purchased);
    Buy(first->Id);
    Ask<PFCommand_UpdateStarterOfferPurchaseStatus>();
    EXPECT_NE(Offers().GetStarterOfferDbo()->Id, first->Id);

    *Offers().GetStarterOfferStatusInfo() = {};
    // The status was just reset by hand, so both flags must have come back from the backend, with
    // LoadData bringing them into the repository.
    Ask<PFCommand_GetOfferStatusInfoData>();
    LoadData();
    EXPECT_TRUE(Offers().GetStarterOfferStatusInfo()->Initialized && Offers().GetStarterOfferStatusInfo()->Purchased);

    Clock.Advance(SecondsUntil(Offers().GetStarterOfferDbo()->EndDate) + 1);
    Ask<PFCommand_UpdateOfferList>(UpdateOfferListRequestData{});
    EXPECT_TRUE(Offers().GetStarterOfferDbo()->IsLast());
    EXPECT_EQ(Offers().GetOfflineCashManagerOfferDboList().at(0)->Type, OfferType::OfflineCashManager);
}

TEST_F(EconomyCommands, ABadOfferReplyLeavesTheOffersAlone) {
    Ask<PFCommand_GetOfferConfig>();
    Ask<PFCommand_OfferListGet>();
    const SharedList<RemoveAdsOfferDbo> before = Offers().GetRemoveAdsOfferDboList();

    // The columns are the data, the state sent with it and whether the command succeeds. Null data
    // passes with state 2 and fails with state 1. With state 1 a missing RemoveAds passes, but one
    // without Ids fails.
    const std::tuple<const char*, int, bool> cases[] = {
        {R"({"OfferList": {"RemoveAds": {"Ids": []}}})", 2, true},
        {"null", 2, true},
        {"null", 1, false},
        {R"({"OfferList": {}})", 1, true},
        {R"({"OfferList": {"RemoveAds": {}}})", 1, false},
    };
    for (const auto& [data, state, succeeds] : cases) {
        Network.ReplyWithData(PFCommandFunctionNames::OfferList_Get, data, state);
        EXPECT_EQ(Succeeds<PFCommand_OfferListGet>(), succeeds) << data;
        EXPECT_TRUE(Offers().GetRemoveAdsOfferDboList() == before) << data;
    }
    EXPECT_TRUE(WasLogged("PFCommand_OfferListGet.OnDeSerializeResponse: _response.Data is null!"));
}

TEST_F(EconomyCommands, ASuperDealIsStoredOnceAndGoesWhenBought) {
    Ask<PFCommand_InitialSuperDealOfferGet>();
    const SharedList<SuperDealOfferDbo> deals = Offers().GetSuperDealOfferDboList().value();
    // This refers into the copied list, so it stays valid once the repository drops the deal.
    const Shared<SuperDealOfferDbo>& deal = deals.at(0);
    EXPECT_NEAR(SecondsUntil(deal->EndDate), deal->Duration * HOUR, 1);
    Ask<PFCommand_InitialSuperDealOfferGet>();
    EXPECT_TRUE(Offers().GetSuperDealOfferDboList() == deals);

    EXPECT_FALSE(Succeeds<PFCommand_SuperDealOfferPurchasedSet>(OfferPurchasedSetRequestData{"none"}));
    // The purchase is reported twice and both reports succeed, but the expired list must hold one
    // entry.
    for (int report = 0; report < 2; ++report)
        Ask<PFCommand_SuperDealOfferPurchasedSet>(OfferPurchasedSetRequestData{deal->Id});
    EXPECT_FALSE(Offers().HasSuperDealOfferDbo(deal->Id));
    const auto& expired = PlayFabDataStore::Instance().ExpiredSuperDealOfferList.value();
    ASSERT_EQ(expired.size(), 1u);
    EXPECT_GT(SecondsUntil(expired[0]->NextDate), HOUR);
}

TEST_F(EconomyCommands, TheAdFreeTrialIsGivenOnce) {
    Ask<PFCommand_FreeRemoveAdsConfigGet>();
    const FreeRemoveAdsConfigDbo trial = *Repositories().RemoveAds->GetFreeRemoveAdsConfigDbo();
    for (int claim = 0; claim < 2; ++claim)
        EXPECT_TRUE(Ask<PFCommand_RemoveAdsOfferGiveFreeRewards>(CatalogVersionRequestData{})->FreeRewardGranted);

    // Both claims are granted, yet the expiry must lie a single Duration ahead; a second grant
    // that extended it would put it at twice that.
    const ItemInstance item = PlayFabDataStore::Instance().Inventory.value().at(0);
    EXPECT_EQ(item.ItemId, trial.Id);
    EXPECT_NEAR(SecondsUntil(ZTimeUtil::FromUnixTime(item.Expiration.value())), trial.Duration * MINUTE, 1);
}

} // namespace
} // namespace vantrel
