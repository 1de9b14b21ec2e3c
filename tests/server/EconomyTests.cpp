#include "server/ServerTest.h"

namespace vantrel::server {
namespace {

constexpr const char* CAMPAIGN = "Ad_Campaign_600";

class Economy : public ServerTest {
protected:
    void Wait(Millis time) {
        Now += time;
        LogIn("first device");
    }

    Json Inventory() { return Ask("GetUserInventory")["Inventory"]; }
    Json Use(const std::string& id, int count = 1) {
        return Ask("request_UseBooster", {{"BoosterId", id}, {"UseCount", count}});
    }
    void CountCampaignVideos(int count) {
        Ask("request_IncreaseAdCount", {{"PlacementName", "AD_CAMPAIGN_X2_CASH"}, {"AdCount", count}});
    }
    Json Boosters(Millis lastOnline) { return Ask("request_GetBoosters", {{"LastOnlineTime", lastOnline}}); }
    Json Starter() { return Ask("request_UpdateOfferList_v5")["OfferList"]["Starter"]["ActiveOffer"]; }

    static int CountOf(const Json& reply, const char* placement) {
        for (const Json& entry : reply["AdPlacementList"])
            if (entry["PlacementName"] == placement)
                return entry["AdCount"];
        return -1;
    }
};

TEST_F(Economy, AGemPurchaseChecksPriceAndBalance) {
    const Json purchase = Purchase(Config.FreeBoosterId);
    const auto with = [&](const char* key, Json value) {
        Json changed = purchase;
        changed[key] = std::move(value);
        return changed;
    };
    SetGems(2 * purchase["Price"].get<int>());
    EXPECT_EQ(ErrorOf("PurchaseItem", with("Price", 1)), ErrorCode::WrongPrice);
    EXPECT_EQ(ErrorOf("PurchaseItem", with("ItemId", "iap_hc_1")), ErrorCode::WrongPrice);
    EXPECT_EQ(ErrorOf("PurchaseItem", with("ItemId", "moon")), ErrorCode::ItemNotFound);
    Ask("PurchaseItem", purchase);
    Ask("PurchaseItem", purchase);
    EXPECT_EQ(ErrorOf("PurchaseItem", purchase), ErrorCode::InsufficientFunds);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Inventory().at(0)["RemainingUses"], 2);
}

TEST_F(Economy, APaymentIsGrantedOnceAndOnlyTheFirstEarnsTheBonus) {
    SetGems(0);
    const int pack = Config.Catalog.at("iap_hc_1").Reward->Gems();
    for (const bool repeat : {false, true}) {
        Json reply = Ask("RedeemPurchase", {{"ItemId", "iap_hc_1"}, {"TransactionId", "A"}});
        EXPECT_EQ(reply["AlreadyRedeemed"], repeat);
        EXPECT_EQ(reply["FirstPurchaseGems"], 60);
        EXPECT_EQ(reply["HardCurrency"], pack + 60);
    }
    EXPECT_EQ(ErrorOf("RedeemPurchase", {{"ItemId", "iap_hc_2"}, {"TransactionId", "A"}}), ErrorCode::InvalidParams);
    EXPECT_EQ(Redeem("iap_hc_1")["HardCurrency"], 2 * pack + 60);
}

TEST_F(Economy, TimedEntitlementsAddUpAndExpireAndPermanentOnesStay) {
    const Millis end = Now + Config.AdFreeTrialDuration + 2 * DAY;
    Ask("request_GiveFreeRemoveAdsReward_v2");
    Wait(MINUTE);
    Redeem("iap_offer_removeads_1day");
    Redeem("iap_offer_removeads_1day");
    Ask("request_GiveFreeRemoveAdsReward_v2");
    ASSERT_EQ(Inventory().size(), 1);
    EXPECT_EQ(Inventory()[0]["ItemClass"], "RemoveAdsItemDbo");
    EXPECT_EQ(Inventory()[0]["Expiration"], end);

    Redeem("iap_offer_offlinecashmanager_forever");
    Wait(end - Now);
    ASSERT_EQ(Inventory().size(), 1);
    EXPECT_EQ(Inventory()[0]["ItemClass"], "OfflineCashManagerItemDbo");
    EXPECT_EQ(Inventory()[0]["Expiration"], nullptr);

    LogIn("second device");
    Ask("request_UpdateFreeRemoveAdsReward_v2", {{"State", true}});
    EXPECT_EQ(Ask("request_GiveFreeRemoveAdsReward_v2")["Inventory"], Json::array());
}

TEST_F(Economy, TheStarterSequenceMovesOnByPurchaseOrExpiryAndKeepsItsLast) {
    const std::vector<StarterOffer>& offers = Config.StarterOffers;
    EXPECT_EQ(Starter(), nullptr);
    Ask("request_InitializeStarterOffer");
    Wait(HOUR);
    EXPECT_EQ(Ask("request_InitializeStarterOffer")["ActiveStarterOffer"]["RemainingMilliseconds"],
              offers[0].Duration - HOUR);
    EXPECT_EQ(Ask("request_UpdateStarterOfferPurchaseStatus")["Purchased"], false);

    Redeem(offers[0].Id);
    Json status = Ask("request_UpdateStarterOfferPurchaseStatus");
    EXPECT_EQ(status["Purchased"], true);
    EXPECT_EQ(status["ActiveStarterOffer"]["Id"], offers[1].Id);

    for (std::size_t next = 2; next < offers.size(); ++next) {
        Wait(100 * DAY);
        EXPECT_EQ(Starter()["Id"], offers[next].Id);
        EXPECT_EQ(Starter()["StartTime"], Now);
    }
    Wait(100 * DAY);
    Redeem(offers.back().Id);
    EXPECT_EQ(Starter()["Id"], offers.back().Id);
    EXPECT_EQ(Starter()["RemainingMilliseconds"], 0);
}

TEST_F(Economy, ABoughtSuperDealReturnsAfterItsCooldown) {
    const SuperDeal& deal = Config.SuperDeals[0];
    Ask("request_InitializedSuperDealOffer_Get_v3");
    Json expired =
        Ask("request_SuperDealOfferPurchased_Set_v3", {{"offerId", deal.Id}})["ExpiredSuperDealOfferListData"];
    ASSERT_EQ(expired.size(), 1);
    EXPECT_EQ(expired[0]["NextTime"], Now + deal.Cooldown);
    Wait(deal.Cooldown);
    EXPECT_EQ(Ask("request_InitializedSuperDealOffer_Get_v3")["ActiveSuperDealOfferListData"].at(0)["Id"], deal.Id);
}

TEST_F(Economy, ABoosterNeedsStockAndTheFreeOneIsGivenOnce) {
    const std::string& id = Config.FreeBoosterId;
    EXPECT_EQ(Use(id)["IsUsed"], false);
    Ask("request_GiveFreeBoosterReward");
    EXPECT_EQ(Ask("request_GiveFreeBoosterReward")["FreeRewardGranted"], true);
    EXPECT_EQ(Use(id, 2)["IsUsed"], false);

    Json used = Use(id);
    EXPECT_EQ(used["UsedBooster"]["EndDate"], Now + Config.Boosters.at(id).Duration);
    EXPECT_EQ(used["InventoryBoosters"], Json::array());
    EXPECT_EQ(Use(CAMPAIGN)["ActiveBoosterGroupList"].size(), 2);
}

TEST_F(Economy, BoostersOfOneGroupTakeTurnsAndAreReportedOnceWithTheTimeThatTheyRanAway) {
    const std::string bought = "iap_booster_cashmultiplier_1";
    const Millis boughtFor = Config.Boosters.at(bought).Duration;
    Db().Run("INSERT INTO items SELECT id, ?, 'Booster', 1, 0, 0 FROM players", bought);
    const Millis start = Now;

    Use(CAMPAIGN);
    Use(bought);
    Wait(MINUTE);
    CountCampaignVideos(2);
    Json groups = Use(CAMPAIGN, 2)["ActiveBoosterGroupList"];
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]["MultiplierValue"], "2");
    EXPECT_EQ(groups[0]["EndDate"], start + 30 * MINUTE + boughtFor);
    EXPECT_EQ(groups[0]["TimeLeft"], 29 * MINUTE + boughtFor);
    EXPECT_EQ(groups[0]["BoosterList"].size(), 2);

    Wait(HOUR);
    Json back = Boosters(start + 4 * MINUTE);
    EXPECT_EQ(back["ActiveBoosterGroupList"], Json::array());
    EXPECT_EQ(back["ExpiredBoosterList"].at(0)["TimeLeft"], 26 * MINUTE);
    EXPECT_EQ(back["ExpiredBoosterList"].at(1)["TimeLeft"], boughtFor);
    EXPECT_EQ(Boosters(start)["ExpiredBoosterList"], Json::array());
}

TEST_F(Economy, TheAdCampaignRunsNoLongerThanTheVideosCountedTodayPay) {
    const int limit = Config.AdLimits.at("AD_CAMPAIGN_X2_CASH");
    const Millis start = Now;
    EXPECT_EQ(Use(CAMPAIGN, 1000)["IsUsed"], false);
    EXPECT_EQ(Use(CAMPAIGN, 2)["IsUsed"], false);
    // Each video is reported after its use. The tutorial gives one use more.
    for (int video = 0; video <= limit + 1; ++video) {
        EXPECT_EQ(Use(CAMPAIGN)["IsUsed"], true) << video;
        CountCampaignVideos(video + 1);
    }
    EXPECT_EQ(Use(CAMPAIGN)["IsUsed"], false);
    CountCampaignVideos(1000);
    Json refused = Use(CAMPAIGN);
    EXPECT_EQ(refused["IsUsed"], false);
    EXPECT_EQ(refused["IsBatchOver"], false);
    EXPECT_EQ(refused["ActiveBoosterGroupList"].at(0)["EndDate"],
              start + (limit + 2) * Config.Boosters.at(CAMPAIGN).Duration);

    // The campaign that a device ran before it reached the backend is taken over once.
    for (int takeover = 0; takeover < 2; ++takeover)
        EXPECT_EQ(
            Ask("request_UseAdCampaignBoosterWithDuration", {{"Duration", 1000.0 * DAY}})["ActiveBoosterGroupList"].at(
                0)["EndDate"],
            start + (limit + 2) * Config.Boosters.at(CAMPAIGN).Duration + Config.MaxAdCampaign);

    Wait(DAY);
    EXPECT_EQ(Use(CAMPAIGN)["IsUsed"], true);
    Redeem("iap_offer_removeads_forever"); // Its device reports no videos.
    for (int use = 0; use < 2 * limit; ++use)
        EXPECT_EQ(Use(CAMPAIGN)["IsUsed"], true);
}

TEST_F(Economy, AClawMachineBatchIsPaidByTheClawsThatWereUsed) {
    const auto batch = [&](const char* id, int count) {
        return Ask("request_UseBooster", {{"BoosterId", CAMPAIGN}, {"UseCount", count}, {"BatchId", id}});
    };
    EXPECT_EQ(batch("a", 1000)["IsUsed"], false);
    EXPECT_EQ(batch("a", 1)["IsUsed"], false);
    Ask("request_DecreaseMiniGameTicketCount", {{"Id", "ClawMachine"}});
    const int grab = Config.MiniGames.at("ClawMachine").PrizesPerGrab;
    EXPECT_EQ(batch("a", grab + 1)["IsUsed"], false);
    EXPECT_EQ(batch("a", 2)["IsUsed"], true);
    const Json all = batch("a", grab)["UsedBooster"];
    EXPECT_EQ(all["EndDate"], Now + grab * Config.Boosters.at(CAMPAIGN).Duration);
    EXPECT_EQ(batch("a", grab)["UsedBooster"], all);
    EXPECT_EQ(batch("b", 1)["IsUsed"], false);
}

TEST_F(Economy, ABoosterWhoseEndWasConfirmedIsNotReportedAgain) {
    const Json campaign = {{"BoosterCategory", "AdCampaign"}, {"BoosterType", "Cash_Multiplier"}, {"Multiplier", "2"}};
    Ask("request_UseAdCampaignBoosterWithDuration", {{"Duration", 60'000.0}});
    Wait(55 * SECOND);
    EXPECT_EQ(Ask("request_HasBoosterFinished", campaign)["HasFinished"], false);
    Wait(4 * SECOND);
    EXPECT_EQ(Ask("request_HasBoosterFinished", campaign)["HasFinished"], true);
    Wait(HOUR);
    EXPECT_EQ(Boosters(0)["ExpiredBoosterList"], Json::array());
}

TEST_F(Economy, AdCountsKeepTheLargerAndResetAtUtcMidnight) {
    const Millis watched = Now;
    const auto sync = [&](int counter) {
        const Json entry = {{"PlacementName", "UFO_AD"}, {"Counter", counter}};
        return Ask("request_GetAdPlacementData",
                   {{"LastSuccessWatchTime", watched}, {"AdPlacementList", Json::array({entry})}});
    };
    EXPECT_EQ(CountOf(Ask("request_IncreaseAdCount", {{"PlacementName", "UFO_AD"}, {"AdCount", 3}}), "UFO_AD"), 3);
    EXPECT_EQ(CountOf(sync(1), "UFO_AD"), 3);
    Wait(12 * HOUR - 1);
    EXPECT_EQ(CountOf(sync(5), "UFO_AD"), 5);
    Wait(1);
    Json reset = sync(5);
    EXPECT_EQ(CountOf(reset, "UFO_AD"), 0);
    EXPECT_EQ(UtcDay(reset["LastSuccessWatchTime"]), UtcDay(Now));
}

TEST_F(Economy, TheStreakPaysOnceADayAndAClaimCostsItsPrice) {
    SetGems(0);
    const auto streak = [&] {
        return Ask("request_WatchAdStreakReward_Give",
                   {{"AdPlacementName", "AD_CAMPAIGN_X2_CASH"}})["Reward"]["Amount"];
    };
    for (int day = 0; day < 2; ++day) {
        EXPECT_EQ(streak(), 0);
        Ask("request_IncreaseAdCount",
            {{"PlacementName", "AD_CAMPAIGN_X2_CASH"}, {"AdCount", Config.StreakLength - 1}});
        EXPECT_EQ(streak(), Config.StreakReward.Amount);
        EXPECT_EQ(streak(), 0);
        Wait(DAY);
    }
    EXPECT_EQ(Gems(), 2 * Config.StreakReward.Amount);

    SetGems(Config.AdClaimPrices.at("ROCKET_AD"));
    for (const bool affordable : {true, false})
        EXPECT_EQ(Ask("request_ClaimAdWithHC", {{"AdPlacement", "ROCKET_AD"}}),
                  Json({{"TotalHCAmount", 0}, {"IsSuccess", affordable}}));
}

TEST_F(Economy, TheFreeGiftRestocksAfterItsCooldown) {
    const Json gift = {{"AdPlacementName", "STORE_FREE_SECTORCASH_AD"}};
    const Millis end = Now + Config.FreeGiftCooldown;
    EXPECT_EQ(Ask("request_WatchAdForReward_Give", gift)["IsRewardGiven"], true);
    Wait(Config.FreeGiftCooldown - 1);
    EXPECT_EQ(Ask("request_WatchAdForReward_Give", gift)["IsRewardGiven"], false);
    EXPECT_EQ(Ask("request_GetActiveWatchAdForRewardList")["AdRewardList"].at(0)["EndTime"], end);
    Wait(1);
    EXPECT_EQ(Ask("request_IsWatchAdForRewardRestocked", gift)["IsRewardRestocked"], true);
    EXPECT_EQ(Ask("request_GetActiveWatchAdForRewardList")["AdRewardList"], Json::array());
}

} // namespace
} // namespace vantrel::server
