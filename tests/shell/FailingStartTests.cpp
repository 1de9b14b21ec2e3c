/*
 * Breaks the requests that a start of the game sends, one after another, and checks that the
 * player still owns the same things afterwards. The fixture's constructor builds up the player on
 * the device and in the backend, and a start on a whole network then shows which calls there are
 * to break. Each round breaks one call, starts again, compares a snapshot of the possessions with
 * the first and heals the network. The last round runs healed and also compares the gems with the
 * backend's own count.
 */
#include "data/ads/AdRepository.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/booster/BoosterRepository.h"
#include "data/line/ProductRepository.h"
#include "data/player/CurrencyRepository.h"
#include "data/player/OfflineCashManagerRepository.h"
#include "support/game/GameTest.h"

namespace vantrel {
namespace {

enum class Fault { Error, LostReply, NoData };

bool IsCloudFunction(const std::string& call) {
    return call.starts_with("request_");
}

/// A player who has something of everything that the backend has a say in.
class FailingStart : public GameTest, public testing::WithParamInterface<Fault> {
protected:
    FailingStart() {
        StartGame({.Cash = 1234, .Gems = 5000, .Prepare = [] { OpenFactory(1); }});
        // In the format string doubled braces stand for single ones, and {0} fills both members,
        // so each item gets its own transaction.
        for (const char* item : {"iap_offer_removeads_2days", "iap_offer_offlinecashmanager_2days"})
            CallBackend("RedeemPurchase", fmt::format(R"({{"ItemId": "{0}", "TransactionId": "{0}"}})", item));
        CallBackend("request_IncreaseAdCount", R"({"PlacementName": "AD_CAMPAIGN_X2_CASH", "AdCount": 6})");
        CallBackend("request_UseBooster", R"({"BoosterId": "Ad_Campaign_600", "UseCount": 7})");
        CallBackend("request_IncreaseAdCount", R"({"PlacementName": "ROCKET_AD", "AdCount": 2})");
        const char* cow = R"({"SectorId": "1", "ProductId": "Product_Cow"})";
        // Three rounds of starting and skipping take the product from level 1 to 4. The start
        // after the loop is left running, so that there is a research time to lose.
        for (int level = 1; level < 4; ++level) {
            CallBackend("request_StartResearchProduct_v2", cow);
            CallBackend("request_SkipResearchProductWithHC_v2", cow);
        }
        CallBackend("request_StartResearchProduct_v2", cow);
        CallBackend("request_StartSectorUnlockProcess", R"({"SectorId": "3"})");
        Sector(3).State = SectorState::Processing;
        Start();
    }

    /// In long frames, for the sake of the time-outs.
    void Start() {
        App().Quit();
        Boot();
        // At most 400 frames of a quarter second, so a start has 100 seconds of game time to wait
        // out its time-outs.
        for (int frame = 0; frame < 400 && !Game::HasInstance(); ++frame)
            RunFrames(1, 0.25f);
        RunToMainScreen();
        RunFrames(10, 0.25f);
    }

    void Break(const std::string& call) {
        switch (GetParam()) {
        case Fault::Error: return Network.Fail(call);
        case Fault::LostReply: return Network.DropReply(call);
        case Fault::NoData:
            // An empty answer takes two forms: request_GetBoosters gets null as its data, while
            // GetUserInventory gets an empty object.
            return IsCloudFunction(call) ? Network.ReplyWithData(call, "null") : Network.Reply(call, "{}");
        }
    }

    static std::map<std::string, std::string> Possessions() {
        const ProductDbo& cow = *Repositories().Product->GetProductDbo("Product_Cow");
        const auto adFree = Repositories().RemoveAds->GetRemoveAdsDbo();
        // Everything is turned into text, so that one map comparison covers it and a failure shows
        // which entry differs. Cash is only compared with its starting amount, since it grows in
        // play. Times are end moments, which stay the same as the clock runs on.
        return {
            {"account", PlayFabDataStore::PlayFabId()},
            {"gems", fmt::to_string(Repositories().Currency->DboCollection().HardCurrencyDbo->Value)},
            {"cash", fmt::to_string(Sector().SoftCurrency >= 1234)},
            {"worker", fmt::to_string(!Worker().Locked)},
            {"product level", fmt::to_string(cow.Level)},
            {"research", cow.ResearchEndTime.ToString()},
            {"unlock", Sector(3).UnLockEndTime.ToString()},
            {"booster", Repositories().Booster->GetActiveBoosterGroupDboList().at(0)->EndDateUTC.ToString()},
            {"ad-free", adFree && adFree->IsActive ? adFree->EndDate.ToString() : "none"},
            {"manager", Repositories().OfflineCashManager->GetOfflineCashManagerDbo()->EndDate.ToString()},
            {"ads watched", fmt::to_string(Repositories().Ad->GetAdDbo(AdPlacementName::ROCKET_AD)->Counter)},
        };
    }
};

TEST_P(FailingStart, LosesNothingWhicheverRequestItIs) {
    const auto before = Possessions();
    // These make sure that there is something to lose: two snapshots that both said "none" would
    // be equal as well.
    ASSERT_EQ(before.at("product level"), "4");
    ASSERT_NE(before.at("ad-free"), "none");
    ASSERT_TRUE(Repositories().Product->GetResearchProductDbo());
    ASSERT_GT(Sector(3).UnLockEndTime, DateTime::UtcNow());

    // Clears the calls made while the player was built, so that the set below holds those of a
    // single start.
    Network.ForgetSent();
    Start();
    const std::set<std::string> calls = Network.Calls();
    ASSERT_THAT(calls, testing::IsSupersetOf({"LoginWithCustomID", "GetUserInventory", "request_GetBoosters"}));
    RecordProperty("requests", static_cast<int>(calls.size()));
    for (const std::string& call : calls) {
        // A cloud function reports an error and a time-out by the same event.
        if (GetParam() == Fault::Error && IsCloudFunction(call))
            continue;
        SCOPED_TRACE(call);
        Break(call);
        Start();
        EXPECT_EQ(Possessions(), before);
        // Without this the next round would run with two calls broken.
        Network.Heal();
    }

    Start();
    EXPECT_EQ(Possessions(), before);
    EXPECT_EQ(fmt::to_string(BackendGems()), before.at("gems"));
}

INSTANTIATE_TEST_SUITE_P(, FailingStart, testing::Values(Fault::Error, Fault::LostReply, Fault::NoData));

} // namespace
} // namespace vantrel
