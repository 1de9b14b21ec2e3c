/*
 * Takes purchases for money and for gems through payment, charge, redeeming and reward, and breaks
 * them off on the way with refusals, lost requests, lost replies, pauses and kills. StartEarning
 * comes first where cash is counted, as it notes the opening cash and the worth of one pack.
 * ExpectSettled then waits until no purchase is pending and compares the gems of the game and the
 * backend and the packs received. The last tests cover a faulty catalogue and a store that fails
 * to load.
 */
#include "data/RepositoryManager.h"
#include "data/title/PlayFabTitleRepository.h"
#include "economy/rewards/RewardHelper.h"
#include "engine/prefs/Preferences.h"
#include "monetization/ShopTest.h"
#include "monetization/store/PendingPurchases.h"
#include "monetization/store/StoreManager.h"
#include "monetization/store/StoreService.h"
#include "platform/backend/BackendError.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "support/game/SentAnalytics.h"
#include "ui/OverlayManager.h"

namespace vantrel {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Purchases : public ShopTest {
protected:
    static constexpr int GEMS = 500;

    /// A cash pack is worth the earnings of its time, so somebody has to work.
    void StartEarning() {
        StartGame({.Gems = GEMS, .Prepare = [] { OpenFactory(1); }});
        // One pack is what is earned in 15 minutes. CashPacks divides by this amount, so it must
        // not be zero, as it would be with nobody working.
        _pack = RewardHelper::CreateRewardDbo(RewardType::Currency, RewardSubType::SC, 15 * 60)->Amount;
        ASSERT_GT(_pack, 0);
        _cashAtStart = Sector().SoftCurrency;
    }

    /// What the worker earns during a test is far less than a pack.
    int CashPacks() const { return static_cast<int>(std::round((Sector().SoftCurrency - _cashAtStart) / _pack)); }

    // Both figures are totals since StartEarning, not changes since the last call. The wait comes
    // first, because a purchase may be settled some time after its reply was lost.
    void ExpectSettled(int gems, int cashPacks) {
        EXPECT_TRUE(RunUntil([] { return PendingPurchases::List().empty(); }));
        // Goods are handed over as the reward popup closes, so the balances are read after this.
        ClosePopups();
        EXPECT_EQ(Gems(), gems);
        EXPECT_EQ(BackendGems(), gems);
        EXPECT_EQ(CashPacks(), cashPacks);
        EXPECT_FALSE(Prefs().GetBool(PurchaseManager::PROCESS_PURCHASE));
        EXPECT_FALSE(Managers().Overlay->ReopenOverlay);
        // Hide tells whether the overlay was up, so false means that none was left behind.
        EXPECT_FALSE(Managers().Overlay->Hide(OverlayName::ProcessingPurchaseOverlay));
    }

private:
    double _pack = 0;
    double _cashAtStart = 0;
};

TEST_F(Purchases, EachKindOfItemIsBoughtAndOutlastsAKill) {
    StartEarning();
    SentAnalytics sent;
    Buy("iap_hc_1");
    Buy("iap_hc_1");
    Buy("vcp_sc_1");
    Buy("vcp_booster_cash_3x_15m");

    // Two gem packs add 200 and the bonus comes once. The cash pack costs 40 and the booster 60.
    const int gems = GEMS + 2 * 100 + FIRST_PURCHASE_GEMS - 40 - 60;
    ExpectSettled(gems, 1);
    for (
        const char* line : {
            R"(StoreInitiatePurchaseMoney {"collect_type":"gem","id":"iap_hc_1","money_price":0.99,"money_type":"USD","screen_id":"StoreMenu"})",
            R"(StorePurchaseMoneySuccess {"collect_type":"gem","id":"iap_hc_1","money_price":0.99,"money_type":"USD"})",
            R"(StoreInitiatePurchaseGem {"collect_type":"sector_cash","id":"vcp_sc_1","gem_price":40,"screen_id":"StoreMenu"})",
        })
        EXPECT_THAT(sent.Lines(AnalyticsSink::Firebase), Contains(line));

    // The next start must neither lose what was settled nor grant it again.
    KillGame();
    ExpectSettled(gems, 1);
    EXPECT_EQ(PlayFabDataStore::Instance().Inventory.value().at(0).ItemId, "vcp_booster_cash_3x_15m");
}

TEST_F(Purchases, ARefusalChargesNothing) {
    StartEarning();
    const SentAnalytics sent;
    int failures = 0;
    Managers().Purchase->OnPurchaseIAPItemFailedEvent.Add(this, [&] { ++failures; });
    for (const char* answer : {"BtnCancelPayment", "BtnFailPayment"}) {
        Order("iap_hc_1", SourceUI::StoreMenu, answer);
        AwaitResult();
    }
    // The game's event covers cancelled and failed payments alike, while the analytics below tell
    // them apart.
    EXPECT_EQ(failures, 2);
    for (const char* name : {"StorePurchaseMoneyCancelled", "StorePurchaseMoneyFailed"})
        EXPECT_THAT(sent.Names(AnalyticsSink::Firebase), Contains(name).Times(1));
    EXPECT_THAT(sent.Names(AnalyticsSink::AppsFlyer),
                testing::IsSupersetOf({"af_purchase_cancelled", "af_purchase_failed"}));
    EXPECT_THAT(sent.Names(AnalyticsSink::Adjust), testing::IsSupersetOf({"buycan", "buyerr"}));

    PurchaseFailEventArgs tooDear;
    Managers().Store->OnPurchaseVCPItemFailEvent.Add(this, [&](const PurchaseFailEventArgs& args) { tooDear = args; });
    // It costs 2400 gems and the player has 500. The refusal must leave nothing pending that a
    // later start could try to settle.
    Buy("vcp_sc_6");
    EXPECT_EQ(tooDear.ErrorCode, BackendErrorCode::InsufficientFunds);
    EXPECT_EQ(tooDear.Price, 2400);
    EXPECT_THAT(PendingPurchases::List(), IsEmpty());

    SetNetwork(NetworkCondition::Off);
    Order("vcp_sc_1");
    EXPECT_TRUE(IsOpen(PopupName::NoInternetPopup));
    SetNetwork(NetworkCondition::On);
    ExpectSettled(GEMS, 0);
}

TEST_F(Purchases, AFailedPurchaseBlamesAFullDiskOnlyWhenTheBackendFoundNoRoom) {
    StartEarning();
    // Finds the text anew at each call, since the overlay is shown twice with different reasons.
    const auto reason = [this] { return Find("TxtFailReason").GetComponent<Text>()->Value(); };
    // The same message that a full disk gives, sent as a failure of the backend.
    Network.Fail("PurchaseItem", BackendErrorCode::InternalServerError, NO_ROOM_MESSAGE);
    Order("vcp_sc_1");
    AwaitResult();
    RunFrames(2);
    EXPECT_EQ(reason(), NO_ROOM_TEXT);
    ASSERT_TRUE(Managers().Overlay->Hide(OverlayName::StorePurchaseFailedOverlay));
    ClosePopups();

    // The player left the payment sheet: the backend never heard of it.
    Network.Heal();
    Order("iap_hc_1", SourceUI::StoreMenu, "BtnCancelPayment");
    AwaitResult();
    RunFrames(2);
    // The usual reason from the title data: the message of the earlier failure must not be left
    // over.
    EXPECT_EQ(reason(), Repositories().PlayFabTitle->DboCollection().Title->StorePurchaseFailPopup_IAP_Reason);
    ClosePopups();
    ExpectSettled(GEMS, 0);
}

TEST_F(Purchases, ALostRequestChargesNoGemsAndALostReplyStillDelivers) {
    StartEarning();
    // The request does not reach the backend, so neither side may change.
    Network.Drop("PurchaseItem");
    Buy("vcp_sc_1");
    ExpectSettled(GEMS, 0);

    // Here the backend has charged the 40 gems and just its answer is lost. The purchase has to be
    // found again and the pack delivered.
    Network.DropReply("PurchaseItem");
    Buy("vcp_sc_1");
    ExpectSettled(GEMS - 40, 1);
}

TEST_F(Purchases, APaymentIsRedeemedWhenTheBackendAnswersAgain) {
    StartEarning();
    SentAnalytics sent;
    Network.Fail("RedeemPurchase");
    Buy("iap_hc_1");
    // Some seconds of failing attempts must not grant anything.
    RunFor(4);
    EXPECT_EQ(Gems(), GEMS);

    Network.Heal();
    ExpectSettled(GEMS + 100 + FIRST_PURCHASE_GEMS, 0);
    // However often redeeming was tried, success is reported once.
    EXPECT_EQ(std::ranges::count(sent.Names(AnalyticsSink::Firebase), "StorePurchaseMoneySuccess"), 1);
}

TEST_F(Purchases, AKillAtAnyStageGrantsOnceOrNotAtAll) {
    StartEarning();
    // Called directly, so the payment sheet stays unanswered. The mark in the preferences is set
    // already, and a kill now has to end with no gems and no mark.
    Managers().Purchase->Purchase(Store().GetStoreItemDbo("iap_hc_1"), SourceUI::StoreMenu);
    RunFrames(2);
    EXPECT_TRUE(Prefs().GetBool(PurchaseManager::PROCESS_PURCHASE));
    KillGame();
    ExpectSettled(GEMS, 0);

    // Paid, but the backend has not heard.
    Network.Drop("RedeemPurchase");
    Order("iap_offer_starter_1");
    RunFrames(2);
    Network.Heal();
    KillGame();
    const int gems = GEMS + 400 + FIRST_PURCHASE_GEMS;
    // The starter offer holds two hours of cash, which is eight packs of 15 minutes, besides its
    // 400 gems.
    ExpectSettled(gems, 8);

    // Charged, but the reward is not collected.
    Order("vcp_sc_1");
    AwaitResult();
    KillGame();
    // The gems were spent before the kill, so the next start owes the pack: the ninth, for 40
    // gems.
    ExpectSettled(gems - 40, 9);
}

TEST_F(Purchases, TheGoodsAreGivenOnceHoweverTheRewardPopupEnds) {
    // Ways in which the reward popup can end. Each must lead to the same totals, whether the goods
    // are given by the popup or at the next start.
    const std::vector<std::pair<const char*, Action>> endings = {
        {"closed", [this] { Press("BtnDone"); }},
        {"killed as it closes",
         [this] {
             Tap("BtnDone");
             // Runs to the first frame without the popup, so that the kill falls right after the
             // goods are handed over.
             RunUntil([] { return !IsOpen(PopupName::RewardPopup); });
             KillGame();
         }},
        {"killed", [this] { KillGame(); }},
        {"quit", [this] { RestartGame(); }},
        {"paused", [this] { Away(5); }},
    };
    StartEarning();
    int gems = GEMS;
    int packs = 0;
    int bonus = FIRST_PURCHASE_GEMS;
    // The store is opened anew for each purchase, because some of the endings restart the game.
    const auto shop = [this](const char* section) {
        MainScreen().ChangeMenu(GameMenuId::Store);
        RunFrames(2);
        ScrollTo(section);
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        shop("Gems");
        Pay("iap_hc_1/BtnPurchase");
        // The pack is paid for but not yet counted while the popup is open.
        EXPECT_EQ(Gems(), gems);
        end();
        // The exchange hands out the first-purchase bonus in the first round and zero afterwards.
        // The first round gives 600 gems and the bonus, and the cash pack then takes 40.
        ExpectSettled(gems += 100 + std::exchange(bonus, 0), packs);

        shop("Cash");
        Press("vcp_sc_1/BtnPurchase");
        Press("BtnOk");
        ASSERT_TRUE(IsOpen(PopupName::RewardPopup));
        EXPECT_EQ(CashPacks(), packs);
        end();
        ExpectSettled(gems -= 40, ++packs);
    }
}

TEST_F(Purchases, APaymentWhoseReplyIsLostIsGrantedOnce) {
    StartEarning();
    Network.DropReply("RedeemPurchase");
    Order("iap_offer_starter_1");
    AwaitResult();
    // The player is told of a failure although the backend has granted the offer, so the later
    // settling has to bring the goods without a second grant.
    EXPECT_TRUE(Shows("StorePurchaseFailedOverlay"));
    Network.Heal();
    int gems = GEMS + 400 + FIRST_PURCHASE_GEMS;
    ExpectSettled(gems, 8);

    // The resend is answered only after a pause.
    Network.DropReply("RedeemPurchase");
    Order("iap_hc_1");
    RunFrames(2);
    Network.Heal();
    Away(5);
    AwaitResult();
    ClosePopups();
    // 100 more without a bonus, as the first purchase was the starter offer. The packs stay at
    // eight.
    ExpectSettled(gems += 100, 8);
}

TEST_F(Purchases, APauseAtThePaymentSheetOrTheRewardLosesNothing) {
    StartEarning();
    Away(0); // Stamps the time online, which a pause in a purchase leaves alone.
    Managers().Purchase->Purchase(Store().GetStoreItemDbo("iap_hc_1"), SourceUI::StoreMenu);
    RunFrames(2);
    Away(5);
    // The pause must not take away the payment sheet, which is answered next.
    EXPECT_TRUE(Managers().Overlay->CurrentOverlay());
    Tap("BtnConfirmPayment");
    AwaitResult();
    // The second pause falls while the reward is waiting to be collected.
    Away(5);
    ExpectSettled(GEMS + 100 + FIRST_PURCHASE_GEMS, 0);
}

TEST_F(Purchases, AnOffersCashIsPaidInEveryUnlockedSector) {
    StartGame({.Prepare = [] {
        // Offer cash is worth the earnings of its time, so this sector needs a worker as well as
        // being unlocked.
        Sector(2).State = SectorState::UnLocked;
        OpenFactory(1, 0, 2);
    }});
    const double before = Sector(2).SoftCurrency;
    Buy("iap_offer_starter_1");
    EXPECT_GT(Sector(2).SoftCurrency, before);
}

TEST_F(Purchases, TheRewardPopupNeverGivesTwice) {
    StartEarning();
    // Bought from an offer's popup, the pack is given without the reward popup.
    Buy("vcp_sc_1", SourceUI::OfferPopup);
    EXPECT_FALSE(IsOpen(PopupName::RewardPopup));

    Buy("vcp_sc_1");
    // Leaves the reward popup by another way than its button. Together with the first purchase
    // that must make two packs for 80 gems.
    Managers().Popup->ShowPreviousPopup();
    ExpectSettled(GEMS - 80, 2);
}

TEST_F(Purchases, AMalformedCatalogueEntryIsSkipped) {
    // Set before the start, which loads the catalogue. An amount that is no number and data that
    // breaks off each cost their own entry, not the whole listing.
    Network.Reply("GetCatalogItems", R"({"Catalog": [
        {"ItemId": "iap_hc_1", "Tags": ["StoreItem"], "CustomData":
            "{\"Amount\": \"5\", \"RewardType\": \"0\", \"RewardSubType\": \"2\", \"StoreItemSize\": \"0\", \"MostPopular\": \"2\"}"},
        {"ItemId": "iap_hc_2", "Tags": ["StoreItem"], "CustomData": "{\"Amount\": \"many\"}"},
        {"ItemId": "iap_hc_3", "Tags": ["StoreItem"], "CustomData": "{"},
        {"ItemId": "iap_offer_starter_1", "Tags": ["OfferItem"], "CustomData": "{\"OfferType\": \"Starter\"}",
            "Bundle": {"BundledItems": ["moon", "iap_hc_1"]}},
        {"ItemId": "iap_offer_starter_2", "Tags": ["OfferItem"], "CustomData": "{\"OfferType\": \"\"}"}]})");
    StartGame();

    EXPECT_EQ(Managers().Store->State(), StoreManagerState::Ready);
    const Shared<StoreDbo> listing = Store().GetStoreDbo();
    ASSERT_EQ(listing->StoreItemDbos.size(), 1U);
    EXPECT_TRUE(listing->StoreItemDbos[0]->MostPopular);
    EXPECT_EQ(listing->StoreItemDbos[0]->LocalizedPriceText, "USD 0.99");
    ASSERT_EQ(listing->OfferItemDbos.size(), 1U);
    // The unknown "moon" is left out of the bundle, so what remains equals the one item that is
    // listed.
    EXPECT_TRUE(listing->OfferItemDbos[0]->StoreItemDbos == listing->StoreItemDbos);
    EXPECT_THAT(Store().GetAllVCPItemDbo(), IsEmpty());
}

TEST_F(Purchases, TheGameStartsWithoutAStoreAndTheNextBeginBringsIt) {
    Network.Fail("GetStoreItems");
    StartGame();
    // The start goes through even though the store could not load.
    EXPECT_EQ(Managers().Store->State(), StoreManagerState::Failed);

    Network.Heal();
    // The second round shows that beginning again replaces the items: there are 12 each time, not
    // 24.
    for (int begin = 0; begin < 2; ++begin) {
        Services().Store->End();
        Services().Store->Begin();
        RunFrames(5);
        EXPECT_EQ(Managers().Store->State(), StoreManagerState::Ready);
        EXPECT_EQ(Store().GetAllVCPItemDbo().size(), 12U);
    }
}

} // namespace
} // namespace vantrel
