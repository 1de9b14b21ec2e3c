/*
 * Works the offer popups, banners and store entries by tapping, and reads the outcome from the
 * text on screen, the gem balance and the managers. The fixture starts a game that sees offers and
 * moves the clock by hand, so that days of countdown pass in about a second of frames. Where the
 * balance is checked, the purchase goes through Pay and then BtnDone on the reward popup first. A
 * popup that has to stay open while time passes gets a bare clock advance, because Skip closes
 * popups.
 */
#include "economy/idle/OfflineManager.h"
#include "economy/inventory/InventoryManager.h"
#include "monetization/ShopTest.h"
#include "monetization/offers/OfferExtensionUIContainer.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/offers/popups/OfflineCashManagerOfferPopup.h"
#include "monetization/offers/popups/StarterOfferPopup.h"
#include "monetization/offers/popups/SuperDealOfferPopup.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "monetization/rewards/RewardPopup.h"
#include "screens/rocket/RocketPopup.h"
#include "support/game/SentAnalytics.h"

namespace vantrel {

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

constexpr double HOUR = 3600;

class OfferScreens : public ShopTest {
protected:
    // Starts with no gems, so a later balance is the plain sum of what was bought. Whatever popups
    // the start brings are closed, to leave the banners free to press.
    void Start() {
        StartGame({.Gems = 0, .Prepare = [] { OpenFactory(3); }, .SeesOffers = true});
        ClosePopups();
    }

    /// Ad-free time is sold only after the free trial.
    void StartPastTheTrial() {
        Start();
        Managers().RemoveAds->ShowFreeRewardPopup();
        RunFor(0.4);
        Press("FreeRemoveAdsRewardPopup/BtnClaim");
        ClosePopups();
        // The claim begins the trial, and an hour outlasts it. Without this the trial would still
        // be running and ad-free time would not be on sale.
        Skip(HOUR);
    }

    // The clock jumps in one go, and the 1.2 seconds of frames let the countdowns and timers react
    // to it. Popups that the jump opens, such as the offer at the end of ad-free time, are closed
    // again.
    void Skip(double seconds) {
        Clock.Advance(seconds);
        RunFor(1.2);
        ClosePopups();
    }

    // Drags the list up by steps until the entry stands at a height of 500 or more. The entry has
    // to exist and be able to get that high, as nothing else ends the loop. The short run after a
    // drag lets the list move before its position is read again.
    void DragIntoView(const std::string& name) {
        while (Find(name).WorldPosition().Y < 500) {
            Drag("StoreList", {0, 300}, 1);
            RunFor(0.3);
        }
    }
};

TEST_F(OfferScreens, TheStarterOffersAreBoughtFromTheBannerAndTheLastStaysOnSale) {
    Start();
    SentAnalytics sent;
    Press("StarterOfferInfoUI/BtnShow");
    EXPECT_EQ(Read("StarterOfferPopup/TxtTitle"), "CADET PACK");
    EXPECT_THAT(Read("StarterOfferPopup/TxtRemainingTime"), StartsWith("23h 59m"));
    Pay("StarterOfferPopup/BtnPurchase");
    Press("BtnDone");
    // The game began with no gems, so this is the pack's 400 and the bonus of a first purchase.
    EXPECT_EQ(Gems(), 400 + FIRST_PURCHASE_GEMS);
    // One visit to the popup, from the banner to the purchase and out, reports these four events
    // with the same id and price.
    for (const std::string event : {"ClickBanner", "AppearFullScreen", "ClickFullScreen", "ExitFullScreen"})
        EXPECT_THAT(
            sent.Lines(AnalyticsSink::Firebase),
            Contains("Offer" + event + R"( {"id":"iap_offer_starter_1","money_price":1.99,"money_type":"USD"})"));

    ClosePopups();
    // Two days carry the sequence past the second offer without a purchase. The third then has its
    // own 72 hours, of which a few seconds are gone.
    Skip(48 * HOUR);
    OpenStore();
    EXPECT_THAT(Read("iap_offer_starter_3/TxtRemainingTime"), StartsWith("71h 59m"));
    // Once its time is up the last offer loses its countdown but can still be bought.
    Skip(72 * HOUR);
    EXPECT_FALSE(Shows("iap_offer_starter_3/Countdown"));
    Pay("iap_offer_starter_3/BtnPurchaseOffer");
    Press("BtnDone");
    RestartGame();
    // 400 from the first pack and 1600 from the third, with the first-purchase bonus counted once.
    EXPECT_EQ(Gems(), 2000 + FIRST_PURCHASE_GEMS);
}

TEST_F(OfferScreens, AnOfferThatEndsOnScreenCanNoLongerBeBought) {
    Start();
    Press("StarterOfferInfoUI/BtnShow");
    // The clock is advanced directly because Skip would close the popup whose expiry is being
    // read.
    Clock.Advance(24 * HOUR);
    RunFor(1.2);
    EXPECT_EQ(Read("StarterOfferPopup/TxtRemainingTime"), "EXPIRED");
    EXPECT_TRUE(Shows("StarterOfferPopup/BtnPurchase/Disabled"));
}

TEST_F(OfferScreens, ACountdownFollowsTheClockAtTheNextFrameWhicheverWayARepliesMovesIt) {
    Start();
    Press("StarterOfferInfoUI/BtnShow");
    // Stands in for a backend reply that tells the time. The shift is taken from what the clock
    // reads now, so successive calls add up.
    const auto learn = [](double seconds) {
        GameClock& clock = App().Clock();
        const DateTime now = clock.UtcNow();
        clock.OpenReply(now);
        clock.Learn(now.AddSeconds(seconds));
        clock.CloseReply();
    };
    // Past its end, as after a resume that took the device's clock set forward, and back as the backend tells.
    learn(25 * HOUR);
    // A single frame has to be enough: a countdown that waited for a timer of its own would still
    // show the old time here.
    RunFrames(1);
    EXPECT_EQ(Read("StarterOfferPopup/TxtRemainingTime"), "EXPIRED");
    learn(-25 * HOUR);
    RunFrames(1);
    EXPECT_THAT(Read("StarterOfferPopup/TxtRemainingTime"), StartsWith("23h 59m"));
    EXPECT_FALSE(Shows("StarterOfferPopup/BtnPurchase/Disabled"));
    // Before its start it shows its whole length, and no more.
    learn(-600);
    RunFrames(1);
    // The clock now stands almost ten minutes before the start, so a plain difference would read
    // about 24h 9m.
    EXPECT_EQ(Read("StarterOfferPopup/TxtRemainingTime"), "24h 0m 0s");
    learn(4 * HOUR);
    RunFrames(1);
    // Ten minutes back and four hours on leave the clock about 3h 50m after the start. Of 24 hours
    // that leaves 20h 10m, less the seconds already played.
    EXPECT_THAT(Read("StarterOfferPopup/TxtRemainingTime"), StartsWith("20h 9m"));
}

TEST_F(OfferScreens, AnOfferThatIsNotSoldShowsNothing) {
    Start();
    const Shared<StarterOfferDbo> unknown = Share<StarterOfferDbo>();
    // Neither an offer without any data filled in nor a null one may open the popup.
    for (const Shared<StarterOfferDbo>& offer : {unknown, Shared<StarterOfferDbo>()}) {
        PopupManager::ShowDefault(PopupName::StarterOfferPopup, StarterOfferPopupData{offer});
        EXPECT_FALSE(Managers().Popup->IsPopupOpen());
    }
    // A real offer still opens after the two refusals, so they have not blocked the popup.
    Press("StarterOfferInfoUI/BtnShow");
    EXPECT_TRUE(IsOpen(PopupName::StarterOfferPopup));
}

TEST_F(OfferScreens, TheEndOfAdFreeTimeOffersMoreOnce) {
    Start();
    Managers().RemoveAds->ShowFreeRewardPopup();
    RunFor(0.4);
    Press("FreeRemoveAdsRewardPopup/BtnClaim");
    ClosePopups();
    // Not Skip, which would close the very popup that is expected next.
    Clock.Advance(HOUR);
    RunFor(1.2);
    EXPECT_TRUE(IsOpen(PopupName::RemoveAdsOfferPopup)) << "as the trial ends";
    ClosePopups();
    // As every start reads the inventory again.
    Managers().Inventory->UpdateInventoryItems(std::vector<ItemInstance>{});
    RunFor(0.5);
    EXPECT_FALSE(IsOpen(PopupName::RemoveAdsOfferPopup)) << "once it has ended";
}

TEST_F(OfferScreens, AdFreeTimeAndTheManagerAreBoughtInTheStore) {
    StartPastTheTrial();
    Press("RemoveAdsOfferInfoUI/BtnShow");
    EXPECT_TRUE(Shows("HeaderForever"));
    Press("RemoveAdsOfferPopup/BtnHide");

    OpenStore();
    ScrollTo("Offers");
    // The same popup serves the banner and the store, and takes its texts from the offer it is
    // opened for: forever above, two days here.
    Press("iap_offer_removeads_2days/BtnInfo");
    EXPECT_EQ(Read("TxtDayInfo"), "REMOVE ALL ADS FOR 2 DAYS! ");
    EXPECT_EQ(Read("RemoveAdsOfferPopup/RemoveAdsOfferInfoBoxView/TxtValue"), "2 days");
    Pay("RemoveAdsOfferPopup/BtnPurchase");
    Press("BtnDone");
    EXPECT_TRUE(Managers().RemoveAds->IsActive());
    ScrollTo("Gift");
    const double cash = Managers().Currency->SoftCurrencyValue();
    // While ad-free time runs, the gift is claimed with one press and no video has to be watched.
    Press("BtnClaimGift");
    EXPECT_GT(Managers().Currency->SoftCurrencyValue(), cash);
    EXPECT_TRUE(Shows("BtnGiftWait"));

    DragIntoView("iap_offer_offlinecashmanager_2days");
    Press("iap_offer_offlinecashmanager_2days/BtnInfo");
    Pay("OfflineCashManagerOfferPopup/BtnPurchase");
    Press("BtnDone");
    // Closing the reward popup brings back the popup that the purchase was made from. Nothing lay
    // under it in the store, so hiding it leaves no popup open.
    EXPECT_TRUE(IsOpen(PopupName::OfflineCashManagerOfferPopup));
    Press("OfflineCashManagerOfferPopup/BtnHide");
    EXPECT_FALSE(Managers().Popup->IsPopupOpen());
    RestartGame();
    EXPECT_TRUE(Managers().RemoveAds->IsActive());
    EXPECT_TRUE(Managers().Offline->IsActive());
}

TEST_F(OfferScreens, TheManagersPopupComesBackAfterAPurchaseAndLeadsBackToTheOfflineEarnings) {
    StartGame({.Prepare = [] { OpenFactory(2); }});
    RunFor(1.1);
    // An hour away brings up the offline earnings, whose BtnHire leads to the manager's popup.
    Away(HOUR);
    RunFor(1);
    Press("BtnHire");
    Press("OfflineCashManagerOfferPopup/BtnHide");
    Press("BtnHire");
    Press("OfflineCashManagerOfferPopup/BtnPurchase");
    Press("BtnCancelPayment");
    // Gives the cancelled payment time to run its course before the same button is used again.
    RunFor(3.5);

    Pay("OfflineCashManagerOfferPopup/BtnPurchase");
    Press("BtnDone");
    EXPECT_TRUE(Managers().Offline->IsActive());
    EXPECT_TRUE(IsOpen(PopupName::OfflineCashManagerOfferPopup));
    Press("OfflineCashManagerOfferPopup/BtnHide");
    // This time the popup was opened from the offline earnings, so hiding it has to return there.
    EXPECT_TRUE(IsOpen(PopupName::IdleCashPopup));
}

TEST_F(OfferScreens, AStripSellsAnEndToTheAdsAndThenTheStarterOffer) {
    StartPastTheTrial();
    // The rocket popup serves as the host of the strip. Its callbacks do nothing, as its own
    // reward plays no part here.
    PopupManager::ShowDefault(PopupName::RocketPopup, RocketPopupData{500, [](auto...) {}, [](auto) {}, 1});
    RunFor(0.8);
    Press("RemoveAdsOfferExtensionUI/BtnPurchaseOffer");
    Press("BtnCancelPayment");
    RunFor(3.5);

    Pay("RemoveAdsOfferExtensionUI/BtnPurchaseOffer");
    Press("BtnDone");
    RunFor(0.4);
    EXPECT_TRUE(Managers().RemoveAds->IsActive());
    // With ad-free time bought, the strip in the same popup changes over to the starter offer.
    EXPECT_TRUE(Shows("RocketPopup/StarterOfferExtensionUI"));
}

TEST_F(OfferScreens, ASuperDealCountsDownFromItsStart) {
    Start();
    const Shared<SuperDealOfferDbo> deal = Share<SuperDealOfferDbo>();
    deal->Id = "iap_offer_superdeal_pack_1";
    deal->Name = "Comet Deal";
    deal->AssetType = "Default";
    deal->MultiplierValue = 3;
    deal->StartDate = DateTime::UtcNow();
    // Counted in hours: 0.5 is the 30 minutes that the popup shows.
    deal->Duration = 0.5f;
    PopupManager::ShowDefault(PopupName::SuperDealOfferPopup, SuperDealOfferPopupData{deal});
    EXPECT_EQ(Read("SuperDealOfferPopup/TxtSplash"), "x3");
    EXPECT_THAT(Read("SuperDealOfferPopup/TxtRemainingTime"), StartsWith("30m"));
    // These templates are built outside the popup and nothing is read from them afterwards.
    for (const char* name : {"SuperDealOfferItemView", "SuperDealOfferOfferInfoUI"})
        Build(fmt::format(R"(<use template="{}"/>)", name));
}

TEST_F(OfferScreens, TheRewardPopupShowsThisSectorsRewardsAndGivesAllOnce) {
    StartGame();
    const auto cash = [](std::string sector) {
        return Share(RewardDbo{.RewardSubType = RewardSubType::SC, .Amount = 5, .TargetSectorId = std::move(sector)});
    };
    size_t given = 0;
    // Both showings use this one record. Of its three rewards the one for sector 2 is left out of
    // the view, so two are shown, yet the callback receives three.
    const ZData record = DefaultRewardPopupData{{RewardPopupType::Default,
                                                 {cash("1"), cash("2"), cash("")},
                                                 [&](const auto& rewards) { given += rewards.size(); }},
                                                {"Well done!"}};
    for (int showing = 0; showing < 2; ++showing) {
        PopupManager::ShowDefault(PopupName::RewardPopup, record);
        RunFor(0.4);
        EXPECT_EQ(Find("RewardPopup/Rewards").ChildCount(), 2);
        Press("BtnDone");
        // Still three after the second showing: the popup can be shown and closed again without
        // paying again.
        EXPECT_EQ(given, 3U);
    }
}

} // namespace

} // namespace vantrel
