/*
 * Drives the store screen by taps and compares what it shows with two gem counts: Gems(), which
 * the device keeps, and BackendGems(), which the account holds. The counts part while a reward
 * popup still holds what was paid for, and when a call made directly to the backend spends gems
 * that the device has not heard of. Most tests start through StartInStore, scroll to a section,
 * buy there and close the popups in the order they open, since a tap needs its button on the
 * screen. PickPack is tested by itself, without a game.
 */
#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/protocol/PFCommandFunctionNames.h"
#include "data/title/PlayFabTitleRepository.h"
#include "economy/idle/IdleCashManager.h"
#include "monetization/ShopTest.h"
#include "monetization/purchase/OfferPopupNotEnoughGemView.h"
#include "monetization/store/StoreService.h"
#include "monetization/store/menu/StoreMenuView.h"
#include "monetization/store/menu/StoreSectionView.h"
#include "shell/menubar/GameMenuView.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "support/game/SentAnalytics.h"

namespace vantrel {

namespace {

using testing::Contains;
using testing::Not;

class StoreMenu : public ShopTest {
protected:
    // OpenFactory(2) runs before the game starts, because without it the store lacks its gift,
    // offers and cash sections, as BeforeTheFirstWorkerOnlyGemsAndBoostersAreSold shows.
    void StartInStore(int gems) {
        StartGame({.Gems = gems, .Prepare = [] { OpenFactory(2); }});
        RunFor(1.1);
        OpenStore();
    }

    static double Cash() { return Managers().Currency->SoftCurrencyValue(); }

    /// Another device of the account spends 40 gems, which this one has not seen.
    void SpendElsewhere() {
        // This goes past the purchase manager, so Gems() keeps its old count until the game next
        // takes over the backend's balance.
        CallBackend("PurchaseItem", R"({"ItemId": "vcp_sc_1", "VirtualCurrency": "HC", "Price": 40})");
    }
};

// The gems add up as 100 + 100 from the pack + 60 for a first purchase = 260, then 160 once the
// booster and the cash are bought. The restart at the end shows that the purchases were kept by
// more than the running game.
TEST_F(StoreMenu, EachKindOfItemIsBoughtAndKept) {
    StartInStore(100);
    ScrollTo("Gems");
    EXPECT_TRUE(Shows("BtnSectionGems/Highlight"));
    Pay("iap_hc_1/BtnPurchase");
    // The payment is made, but its gems are counted on the device only when BtnDone closes the
    // reward popup.
    EXPECT_EQ(Gems(), 100);
    Press("BtnDone");
    EXPECT_EQ(Gems(), 260);

    ScrollTo("Boosts");
    EXPECT_TRUE(Shows("BtnSectionBoosts/Highlight"));
    // The first try is called off in the confirmation popup and must cost nothing; the second goes
    // through.
    Press("vcp_booster_cash_3x_15m/BtnPurchase");
    Press("PurchaseConfirmPopup/BtnHide");
    EXPECT_EQ(BackendGems(), 260);
    Press("vcp_booster_cash_3x_15m/BtnPurchase");
    EXPECT_EQ(Read("BoostTile/TxtValue"), "15m ");
    Press("BtnOk");
    Press("BtnDone");

    ScrollTo("Cash");
    EXPECT_TRUE(Shows("BtnSectionCash/Highlight"));
    // Taken before the purchase, so that the cash must grow by at least 900 times the earning
    // rate. The checks use "at least" because the game may earn more while it runs.
    const double expected = Cash() + Managers().IdleCash->GetEarningRate(true) * 900;
    Press("vcp_sc_1/BtnPurchase");
    Press("BtnOk");
    EXPECT_EQ(Read("Rewards/TxtValue"), Read("RewardPopup/CurrencyTile/TxtValue"));
    Press("BtnDone");
    EXPECT_GE(Cash(), expected);

    Press("BtnCloseStore");
    EXPECT_EQ(MainScreen().CurrentMenuId(), GameMenuId::Home);
    RestartGame();
    EXPECT_EQ(Gems(), 160);
    EXPECT_EQ(PlayFabDataStore::Instance().Inventory.value().at(0).ItemId, "vcp_booster_cash_3x_15m");
    EXPECT_GE(Cash(), expected);
}

// A section owns the offsets from its own top up to, but not including, the next one's. At exactly
// the gift's height Offers is lit, and half a unit less still lights Gift. The offset of -0.5,
// pulled above the top of the list, belongs to Gift too.
TEST_F(StoreMenu, EachSectionIsLitFromItsOwnTopUpToTheNext) {
    StartInStore(0);
    const StoreMenuView& view = *Find("StoreMenu").GetComponent<StoreMenuView>();
    const float gift = view.Section(StoreSection::FreeGift).Height();
    const float offers = gift + view.Section(StoreSection::Offers).Height();
    const float gems = offers + view.Section(StoreSection::GalaxyCash).Height();
    // With sections of no height, the offsets below would coincide and the table would contradict
    // itself.
    ASSERT_GT(gift, 0);
    ASSERT_GT(gems, offers);
    for (const auto& [y, lit] : {std::pair{-0.5f, "Gift"},
                                 {gift - 0.5f, "Gift"},
                                 {gift, "Offers"},
                                 {offers - 0.5f, "Offers"},
                                 {offers, "Gems"},
                                 {gems - 0.5f, "Gems"},
                                 {gems, "Boosts"}}) {
        // The offset is set directly, without a tap, and one frame lets the view light the
        // matching button.
        Find("StoreList/Content").AnchoredPosition.Y = y;
        RunFrames(1);
        EXPECT_TRUE(Shows("BtnSection" + std::string(lit) + "/Highlight")) << y;
    }
    // And by the buttons, back to the top from further down.
    for (const char* section : {"Cash", "Gift", "Boosts", "Offers"}) {
        ScrollTo(section);
        EXPECT_TRUE(Shows("BtnSection" + std::string(section) + "/Highlight")) << section;
    }
}

// The boosters come fourth, so the list must rest at the summed heights of the three sections
// before them, give or take one unit.
TEST_F(StoreMenu, GetMoreOfTheBoostersOpensTheStoreAtItsBoosters) {
    StartGame({.Prepare = [] { OpenFactory(2); }});
    RunFor(1.1);
    Press("BtnBooster1");
    Press("BoosterPopup/BtnGetMore");
    // The store has to open and scroll before its offset is read.
    RunFor(1);
    EXPECT_TRUE(Shows("BtnSectionBoosts/Highlight"));
    const StoreMenuView& view = *Find("StoreMenu").GetComponent<StoreMenuView>();
    float boosts = 0;
    for (const StoreSection section : {StoreSection::FreeGift, StoreSection::Offers, StoreSection::GalaxyCash})
        boosts += view.Section(section).Height();
    EXPECT_NEAR(Find("StoreList/Content").AnchoredPosition.Y, boosts, 1);
}

// The item costs 480, so 10 gems leave 470 missing, and the popup offers the pack of 550. The
// final 10 + 550 + 60 = 620 also shows that paying for the pack does not go on to buy the cash.
TEST_F(StoreMenu, TooFewGemsLeadToThePackThatCoversThem) {
    StartInStore(10);
    ScrollTo("Cash");
    Press("vcp_sc_4/BtnPurchase");
    Press("BtnOk");
    EXPECT_THAT(Read("NotEnoughGemView/TxtInfo"), testing::HasSubstr("470 to do this"));
    Pay("NotEnoughGemView/BtnPurchase");
    Press("BtnDone");
    EXPECT_EQ(Gems(), 10 + 550 + FIRST_PURCHASE_GEMS);
    EXPECT_FALSE(Managers().Popup->IsPopupOpen());
}

// The item costs 140. The device believes in 150 and sends the order, but the backend has 150 - 40
// = 110 and refuses. The device must then show 110 and ask for the 30 that are really missing.
TEST_F(StoreMenu, ARefusalForWantOfGemsShowsTheBackendsBalanceAndWhatItLacks) {
    StartInStore(150);
    // Another device spends some, and this one still shows 150.
    CallBackend("PurchaseItem", R"({"ItemId": "vcp_sc_1", "VirtualCurrency": "HC", "Price": 40})");
    ScrollTo("Cash");
    Press("vcp_sc_2/BtnPurchase");
    Press("BtnOk");
    RunFor(1);
    EXPECT_TRUE(IsOpen(PopupName::PurchaseGetMorePopup));
    EXPECT_EQ(Gems(), 110);
    EXPECT_EQ(Read("TxtHardCurrency"), "110");
    // The line break before the number keeps a longer one that ends in 30, such as 130, from
    // matching.
    EXPECT_THAT(Read("NotEnoughGemView/TxtInfo"), testing::HasSubstr("\n30 to do this"));
}

// The backend's balance goes 500 - 40 - 140 = 320, then 280 after the second spending elsewhere.
// The pack's 160 must stay out of the label until its popup closes, and then be added once, which
// gives 440 on both sides.
TEST_F(StoreMenu, APurchaseShowsTheBackendsBalanceAndItsPopupAddsOnlyWhatItBought) {
    StartInStore(500);
    SpendElsewhere();
    ScrollTo("Cash");
    Press("vcp_sc_2/BtnPurchase");
    Press("BtnOk");
    EXPECT_EQ(Read("TxtHardCurrency"), "320");
    Press("BtnDone");

    SpendElsewhere();
    ScrollTo("Gems");
    Pay("iap_hc_1/BtnPurchase");
    EXPECT_EQ(Read("TxtHardCurrency"), "280");
    Press("BtnDone");
    EXPECT_EQ(Gems(), 280 + 100 + FIRST_PURCHASE_GEMS);
    EXPECT_EQ(Gems(), BackendGems());
}

// The first resume shows 500 - 40 = 460. The pack then brings the backend to 620 and the spending
// to 580. Adding the popup's 160 on top of that balance would show 740.
TEST_F(StoreMenu, AResumeShowsTheBackendsBalanceOnceAndLeavesOutWhatAPopupAdds) {
    StartInStore(500);
    SpendElsewhere();
    Away(30);
    RunFor(1);
    EXPECT_EQ(Read("TxtHardCurrency"), "460");

    // A pause hands out what the reward popup held, which the backend's balance counts once.
    ScrollTo("Gems");
    Pay("iap_hc_1/BtnPurchase");
    SpendElsewhere();
    Away(30);
    RunFor(1);
    EXPECT_EQ(Read("TxtHardCurrency"), "580");
    EXPECT_EQ(Gems(), BackendGems());

    // One read for each resume, and none at rest.
    const std::size_t reads = Network.Sent(PFCommandFunctionNames::HardCurrency_Get).size();
    RunFor(60);
    EXPECT_EQ(Network.Sent(PFCommandFunctionNames::HardCurrency_Get).size(), reads);
    SetNetwork(NetworkCondition::Off);
    Away(30);
    RunFor(60);
    SetNetwork(NetworkCondition::On);
    RunFor(60);
    EXPECT_EQ(Network.Sent(PFCommandFunctionNames::HardCurrency_Get).size(), reads);
}

// Only packs of gems count: 500 missing gives the 100 at index 3, not the 900, which is soft
// currency. An exact fit is enough, so 25 gives index 0. Of two equal packs the later one is
// picked, so 26 gives index 2.
TEST(NotEnoughGems, ThePackIsTheSmallestThatIsEnoughOrElseTheLargest) {
    SharedList<StoreItemDbo> packs;
    for (const int amount : {25, 40, 40, 100, 900}) {
        packs.push_back(Share<StoreItemDbo>());
        packs.back()->SubType = amount == 900 ? RewardSubType::SC : RewardSubType::HC;
        packs.back()->Amount = amount;
    }
    for (const auto& [missing, index] : {std::pair(25, 0), {26, 2}, {41, 3}, {500, 3}})
        EXPECT_TRUE(OfferPopupNotEnoughGemView::PickPack(packs, missing) == packs[index]) << missing;
    // With no packs to choose from, the result is empty.
    EXPECT_FALSE(OfferPopupNotEnoughGemView::PickPack({}, 1));
}

// A failed payment offers support, and tapping that closes the overlay. A failed purchase with
// gems has no such button, so its overlay must go by itself within three seconds for the store's
// close button to be tapped. Neither failure changes the gems.
TEST_F(StoreMenu, AFailedPurchaseSaysSoAndLeavesByItself) {
    StartInStore(100);
    ScrollTo("Gems");
    Press("iap_hc_1/BtnPurchase");
    Press("BtnFailPayment");
    Press("StorePurchaseFailedOverlay/BtnSupport");
    EXPECT_FALSE(Shows("StorePurchaseFailedOverlay"));
    Press("BtnBack");

    Network.Fail("PurchaseItem");
    ScrollTo("Cash");
    Press("vcp_sc_1/BtnPurchase");
    Press("BtnOk");
    EXPECT_TRUE(Shows("StorePurchaseFailedOverlay"));
    EXPECT_FALSE(Shows("StorePurchaseFailedOverlay/BtnSupport"));
    RunFor(3);
    Press("BtnCloseStore");
    EXPECT_EQ(Gems(), 100);
}

TEST_F(StoreMenu, BeforeTheFirstWorkerOnlyGemsAndBoostersAreSold) {
    StartGame();
    MainScreen().ChangeMenu(GameMenuId::Store);
    for (const char* name : {"BtnSectionGift", "BtnSectionOffers", "BtnSectionCash", "FreeGift", "vcp_sc_1"})
        EXPECT_FALSE(Shows(name)) << name;
    EXPECT_TRUE(Shows("iap_hc_1"));
}

// The reward is at least 600 times the earning rate. The gift's button is replaced by a waiting
// one, which must survive leaving the store and coming back.
TEST_F(StoreMenu, TheFreeGiftPaysForAWatchedVideoAndThenCoolsDown) {
    StartInStore(0);
    SentAnalytics sent;
    const double expected = Cash() + Managers().IdleCash->GetEarningRate(false) * 600;
    Press("BtnWatchGift");
    RunFor(5.1);
    Press("BtnCloseAd");
    EXPECT_GE(Cash(), expected);
    EXPECT_THAT(sent.Names(AnalyticsSink::Firebase), Contains("StoreWatchAdCompleteSectorCash"));
    EXPECT_THAT(sent.Names(AnalyticsSink::Firebase), Not(Contains("StoreWatchAdNonCompleteSectorCash")));

    Press("BtnCloseStore");
    OpenStore();
    EXPECT_TRUE(Shows("BtnGiftWait"));
    // The clock jumps a day ahead, and the frames after it let the button change back.
    Clock.Advance(24 * 3600);
    RunFor(1.2);
    EXPECT_TRUE(Shows("BtnWatchGift"));
}

// After a refusal the loading icon must be gone and the button must work again; the second tap,
// now answered normally, starts the wait.
TEST_F(StoreMenu, ARefusedGiftGivesItsButtonBack) {
    StartInStore(0);
    Network.ReplyWithData(PFCommandFunctionNames::Reward_GiveWatchAdReward, R"({"IsRewardGiven": false})");
    Press("BtnWatchGift");
    EXPECT_FALSE(Shows("FreeGift/LoadingIcon"));
    Network.Heal();
    Press("BtnWatchGift");
    EXPECT_TRUE(Shows("BtnGiftWait"));
}

TEST_F(StoreMenu, TheBarsSpinnerStopsWhenTheStoreFails) {
    StartInStore(0);
    // The spinner is switched on by hand, and the failure is set up before Begin, so that the
    // reload meets it.
    Find("GameMenuView").GetComponent<GameMenuView>()->SetLoadingStoreMenu(true);
    Network.Fail("GetStoreItems");
    Services().Store->End();
    Services().Store->Begin();
    RunFrames(5);
    EXPECT_FALSE(Shows("StoreLoadingIcon"));
}

TEST_F(StoreMenu, BlackFridayLeadsToTheStore) {
    StartGame({.Prepare = [] {
        OpenFactory(2);
        // The campaign's entry is replaced as a whole, keeping only its
        // BlackFridayCampaignTitleData, and before the game starts.
        for (const auto& campaign : Repositories().PlayFabTitle->DboCollection().Title->Campaign_Config->CampaignList)
            if (campaign->CampaignType() == CampaignType::BlackFriday)
                *campaign = {"BlackFriday", 1, 1, 0, 31, 12, 0, true, campaign->BlackFridayCampaignTitleData, {}, {}};
    }});
    ClosePopups();
    Press("BlackFridayCampaignView");
    EXPECT_EQ(Read("BlackFridayCampaignPopup/TxtDiscountValue"), "30%");
    Press("BtnStore");
    ScrollTo("Gems");
    EXPECT_TRUE(Shows("StoreMenu/BlackFridayCampaignStoreView"));
}

} // namespace

} // namespace vantrel
