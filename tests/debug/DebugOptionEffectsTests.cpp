/*
 * Runs debug options in a started game and checks what each does to the planet, cash, switches,
 * notifications, offers, rewards and boosters. Most tests hand ExpectEffects a list of options
 * with a sign to look for. The entries of a list share one game and run in order, so an entry may
 * depend on what an earlier one left behind, and its sign must not be there yet when it runs.
 * Where it would be, the entry's last function takes it away first.
 */
#include "data/Config.h"
#include "data/line/FactoryDbo.h"
#include "data/line/SectorDbo.h"
#include "data/line/WorkerDbo.h"
#include "data/reward/RewardRepository.h"
#include "data/store/OfferRepository.h"
#include "debug/DebugOptionsTest.h"
#include "economy/boosters/BoosterHelper.h"
#include "engine/assets/AssetGroups.h"
#include "engine/core/Math.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "platform/notifications/NotificationCenter.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

constexpr double HOUR = 3600;
constexpr int STREAK_GEMS = 10; ///< As rewards.toml pays for a day's ads of the x2 cash campaign.

class DebugOptionEffects : public DebugOptionsTest {
protected:
    // The parentheses are part of the node's name; only the braces are replaced by the factory's
    // id.
    static bool Sparkles(int slot) { return IsShown(fmt::format("Factory_({})/Sparkles", Factory(slot).Id)); }

    // Goes through the workers of all five slots of the first sector. Each comparison adds 0 or 1.
    static int Malfunctions() {
        int count = 0;
        for (int slot = 0; slot < 5; ++slot)
            for (const Shared<WorkerDbo>& worker : Factory(slot).WorkerDboList)
                count += worker->MechState == WorkerMechState::WorkerMalfunction;
        return count;
    }

    static bool IsOpen(PopupName name) { return Managers().Popup->IsPopupOpen(name); }
    // Null while the repository holds no gift for this placement, which is what some signs below
    // test for.
    static Shared<WatchAdForRewardData> StoreGift() {
        return Repositories().Reward->GetWatchAdForRewardData(AdPlacementName::STORE_FREE_SECTORCASH_AD);
    }
    // An empty string stands for no active offer, so that a sign can compare ids without a null
    // check.
    static std::string Starter() {
        const Shared<StarterOfferDbo> offer = Managers().Offer->StarterActiveOffer();
        return offer ? offer->Id : "";
    }
};

TEST_F(DebugOptionEffects, TheWorldOptionsAreSeenOnThePlanet) {
    // Opens slots 0, 1 and 3 and leaves a gap at slot 2, which the check on Sparkles(3) needs.
    StartGame({.Prepare = [] {
        OpenFactory(3);
        OpenFactory(1, 1);
        OpenFactory(1, 3);
    }});
    Node& line = Find("FactoryList");
    // Taken before the shake, both to see the line move and to see it return.
    const Vec2 rest = line.LocalPosition();
    // ClearCache has to follow Download: its sign is that Sector_2 is not loaded, and this would
    // be true from the start without the download.
    ExpectEffects({
        {"Shake", [&] { return line.LocalPosition() != rest; }},
        {"PlayFactoryUnlockAnimation", [] { return Sparkles(0) && Sparkles(1); }},
        {"ShowMalfunction", [] { return Malfunctions() == 1 && IsShown("BtnFix"); }},
        {"Roll_UFO", [] { return IsShown("UFO"); }},
        // The saucer has left by then.
        {"Roll_Rocket", [] { return IsShown("Rocket"); }, [this] { RunFor(40); }},
        {"Download", [] { return AssetGroups::Instance().IsLoaded("Sector_2"); }},
        {"ClearCache", [] { return !AssetGroups::Instance().IsLoaded("Sector_2"); }},
    });
    EXPECT_FALSE(Sparkles(3)) << "the animations stop at the first locked factory";
    EXPECT_EQ(line.LocalPosition(), rest) << "the shake puts the line back";
}

TEST_F(DebugOptionEffects, TheFactoryOptionsOpenTheirSlotsAndTheOneForAllBuysNothing) {
    StartGame({.Cash = 1e30});
    const auto isOpen = [](int slot) { return Factory(slot).LockedState == FactoryLockedState::Unlocked; };
    // Options count factories from 1 and slots from 0, so UnLockFactory3 opens slot 2. It comes
    // first to show that the slots before it need not be open.
    ExpectEffects({
        {"UnLockFactory3", [&] { return isOpen(2); }},
        {"UnLockFactory1", [&] { return isOpen(0); }},
    });
    EXPECT_FALSE(isOpen(1));
    // Read after the single options, so the comparison covers UnLockFactories alone.
    const double cash = Cash();
    ExpectEffects({{"UnLockFactories", [&] { return isOpen(1) && isOpen(3) && isOpen(4); }}});
    EXPECT_EQ(Factory(4).Level, 1);
    EXPECT_EQ(Cash(), cash);
}

TEST_F(DebugOptionEffects, TheCashOptionsGiveExactlyTheirAmounts) {
    StartGame();
    const std::pair<std::string_view, double> gifts[] = {
        {"IncreaseSoftCurrency_1AA", 1e15},   {"IncreaseSoftCurrency_10AA", 1e16}, {"IncreaseSoftCurrency_100AA", 1e17},
        {"IncreaseSoftCurrency_100AE", 1e29}, {"IncreaseSoftCurrency_1BA", 1e93},  {"IncreaseSoftCurrency_1CA", 1e171},
        {"IncreaseSoftCurrency_1DA", 1e249}};
    for (const auto& [option, cash] : gifts) {
        // The gifts add up, so each one starts from zero; otherwise the second would show 1.1e16
        // instead of 1e16. From zero the sum is exact and can be compared without a tolerance.
        Debug("ResetSoftCurrency");
        EXPECT_EQ(Cash(), 0);
        Debug(option);
        EXPECT_EQ(Cash(), cash) << option;
    }
}

TEST_F(DebugOptionEffects, TheSwitchesFlipAndTheTutorialBubbleFollowsItsOwn) {
    // The bubble belongs to the tutorial, so the game starts inside it and is played on until the
    // bubble shows.
    StartGame({.IsPastTutorial = false});
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnHide"); }));
    Tap("BtnHide");
    ASSERT_TRUE(RunUntil([] { return IsShown("TxtBubble"); }));

    using namespace FeatureConfig;
    // Holds addresses, so that the loop reads each switch as it is after the option and can tell
    // the bubble's own switch from the rest.
    const std::pair<std::string_view, const Switch*> switches[] = {
        {"ToggleSectorCashGalaxyGemCollectAnimations", &SECTOR_CASH_GALAXY_GEM_COLLECT_ANIMATIONS_ENABLED},
        {"ToggleSectorCashSpreadAnimation", &SECTOR_CASH_SPREAD_ANIMATION_ENABLED},
        {"ToggleTutorialBubble", &TUTORIAL_BUBBLE_ENABLED},
        {"ToggleExplodingAnimation", &EXPLODING_ANIMATION_ENABLED},
    };
    for (const auto& [option, feature] : switches) {
        const bool before = *feature;
        Debug(option);
        EXPECT_NE(*feature, before) << option;
        // The bubble must be hidden for its own switch and shown for the other three, so the two
        // sides always differ.
        EXPECT_NE(IsShown("TxtBubble"), feature == &TUTORIAL_BUBBLE_ENABLED) << option;
        // The second run restores the switch for the next round. The bubble may take a moment to
        // come back, hence the wait.
        Debug(option);
        EXPECT_EQ(*feature, before) << option;
        EXPECT_TRUE(RunUntil([] { return IsShown("TxtBubble"); }, 2)) << option;
    }
}

TEST_F(DebugOptionEffects, TheTestSwitchSendsTheSectorNoticeTenSecondsLater) {
    StartGame({.Prepare = [] {
        Sector(2).State = SectorState::Processing;
        Sector(2).UnLockEndTime = DateTime::UtcNow().AddSeconds(400);
    }});
    // The game sends its notifications as it pauses.
    DateTime pausedAt;
    const auto fireTime = [&] {
        App().SetPaused(true);
        // Read while the game is still paused, so that the time of the test notice can be compared
        // exactly.
        pausedAt = DateTime::UtcNow();
        // Throws when no such notification was sent, which ends the test there.
        const LocalNotification notice = App().Provided<NotificationCenter>().Find(400).value();
        App().SetPaused(false);
        RunFrames(1);
        return notice.FireTime;
    };
    const DateTime unlocked = Sector(2).UnLockEndTime;
    EXPECT_EQ(fireTime(), unlocked);
    Debug("SectorUnlocked_Test_Enable");
    // Kept in a variable because fireTime also sets pausedAt. Inside EXPECT_EQ the order of the
    // two arguments is not fixed, and the old pausedAt could be read.
    const DateTime testTime = fireTime();
    EXPECT_EQ(testTime, pausedAt.AddSeconds(10));
    Debug("SectorUnlocked_Test_Disable");
    EXPECT_EQ(fireTime(), unlocked);
    EXPECT_TRUE(WasLogged("Notification: SectorUnlocked_Test: Disable"));
}

TEST_F(DebugOptionEffects, TheOfferOptionsBringTheOffersFromTheBackend) {
    StartGame({.Prepare = [] { OpenFactory(1); }, .SeesOffers = true});
    // The starter offer's popup may already be open from the start, which would spoil the sign of
    // UpdateOfferList.
    Managers().Popup->HideAll();
    OfferRepository& offers = *Repositories().Offer;
    // The lists and flags are emptied or reversed just before their option, so what is seen
    // afterwards was fetched anew.
    ExpectEffects({
        {"InitializeStarterOffer", [] { return Starter() == "iap_offer_starter_1" && IsShown("StarterOfferInfoUI"); }},
        {"UpdateOfferList", [] { return IsOpen(PopupName::StarterOfferPopup); }},
        {"GetOfferList", [&] { return !offers.GetRemoveAdsOfferDboList().empty(); },
         [&] { offers.GetRemoveAdsOfferDboList().clear(); }},
        {"RemoveAdsOfferListInit", [&] { return !offers.GetRemoveAdsOfferDboList().empty(); },
         [&] { offers.GetRemoveAdsOfferDboList().clear(); }},
        {"GetOfferConfig", [&] { return !offers.DboCollection().RemoveAdsOfferConfigDboList.empty(); },
         [&] { offers.DboCollection().RemoveAdsOfferConfigDboList.clear(); }},
        {"GetOfferStatusInfoData", [&] { return offers.GetStarterOfferStatusInfo()->Initialized; },
         [&] { offers.GetStarterOfferStatusInfo()->Initialized = false; }},
        {"UpdateStarterOfferPurchaseStatus", [&] { return !offers.GetStarterOfferStatusInfo()->Purchased; },
         [&] { offers.GetStarterOfferStatusInfo()->Purchased = true; }},
        {"InitializeOfflineCashManagerOffer",
         [this] { return WasLogged("Module: OfflineCashManager - (OnOfflineCashManagerOfferListInitSuccess)"); }},
    });
}

TEST_F(DebugOptionEffects, TheRewardOptionsGiveWhatTheBackendGrants) {
    StartGame();
    // The gift from GiveWatchAdForReward is used by the next entry, which dereferences it. That
    // entry moves the end 30 days away, and the option must bring it back to less than five hours
    // from now.
    ExpectEffects({
        {"GiveFreeRemoveAdsReward", [] { return Managers().RemoveAds->IsActive(); }},
        {"GiveWatchAdForReward", [] { return StoreGift() != nullptr; }},
        // The device has lost the time at which the gift comes back.
        {"IsWatchAdForRewardRestocked", [] { return StoreGift()->EndDate < DateTime::UtcNow().AddSeconds(5 * HOUR); },
         [] { StoreGift()->EndDate = DateTime::UtcNow().AddDays(30); }},
        {"GetActiveWatchAdForRewardList", [] { return StoreGift() != nullptr; },
         [] { Repositories().Reward->SetWatchAdForRewardDataList({}); }},
    });
}

TEST_F(DebugOptionEffects, TheStreakOptionPaysForADayOfCampaignAds) {
    StartGame({.Gems = 0});
    CallBackend("request_IncreaseAdCount", R"({"PlacementName": "AD_CAMPAIGN_X2_CASH", "AdCount": 6})");
    // The ads were counted on the backend only; after the restart the game works with that count.
    RestartGame();
    ExpectEffects({{"GiveWatchAdStreakReward_AdCampaign", [] { return IsOpen(PopupName::RewardPopup); }}});
    // The backend has paid by the time the popup is open. The game's own balance is checked after
    // the popup is confirmed.
    EXPECT_EQ(BackendGems(), STREAK_GEMS);
    RunFor(1);
    Tap("BtnDone");
    EXPECT_TRUE(RunUntil([] { return Managers().Currency->HardCurrencyValue() == STREAK_GEMS; }));
}

/// The blip that the option uses is sold nowhere, so this backend sells it for a gem.
TEST_F(DebugOptionEffects, TheBoosterOptionUsesABlipFromTheInventory) {
    constexpr std::string_view BLIP = "iap_booster_cashmultiplier_1";
    ConfigureBackend([&](Json& config) {
        // AsArray is copied into a local list here and for the items below, so the changed lists
        // have to be put back with Set at both levels.
        Json::Items stores = config["Stores"].AsArray();
        for (Json& store : stores) {
            if (store["StoreId"].AsString() != "store_booster")
                continue;
            Json::Items items = store["Store"].AsArray();
            items.push_back(Json::Object({{"ItemId", BLIP}, {"VirtualCurrencyPrices", Json::Object({{"HC", 1}})}}));
            store.Set("Store", Json::Array(std::move(items)));
        }
        config.Set("Stores", Json::Array(std::move(stores)));
        // Exactly the price of one blip.
        config.Set("StartingGems", 1);
    });
    StartGame();
    // Doubled braces come out as single ones, so the request is a JSON object with the item's id
    // filled in. The price and currency are those listed in the store above.
    CallBackend("PurchaseItem", fmt::format(R"({{"CatalogVersion": "StoreCatalog_v2", "ItemId": "{}",
                                                 "VirtualCurrency": "HC", "Price": 1}})",
                                            BLIP));
    ExpectEffects({{"Use_Cash_Multiplier_ToInventory_3000", [] { return BoosterHelper::GetTotal_Multiplier() == 2; }}});
    // The multiplier has to run out by itself within these eleven seconds and fall back to 1.
    RunFor(11);
    EXPECT_EQ(BoosterHelper::GetTotal_Multiplier(), 1);
}

} // namespace
} // namespace vantrel
