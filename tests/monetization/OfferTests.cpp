/*
 * Checks which offers may be shown or sold as the player unlocks workers, buys, lets time run out
 * or stays away. The fixture starts a game with a given number of workers, and the tests then
 * alternate purchases and clock jumps with questions to OfferManager. The answers differ by place,
 * since an offer can be barred from the banner or the popup and still be sold in the store.
 * Restarts and kills show what outlasts the running game.
 */
#include "backend/protocol/PFCommandFunctionNames.h"
#include "data/player/PlayerRepository.h"
#include "economy/idle/OfflineManager.h"
#include "engine/render/Text.h"
#include "monetization/StoreTest.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/offers/modules/OfferModuleSuperDeal.h"
#include "monetization/removeads/AdFreeModeCounterUI.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "support/game/SentAnalytics.h"

namespace vantrel {
namespace {

constexpr double HOUR = 3600;

class Offers : public StoreTest {
protected:
    static OfferManager& Manager() { return *Managers().Offer; }
    static RemoveAdsManager& AdFree() { return *Managers().RemoveAds; }
    // The active offer is tested for null first, so this can be asked while no starter offer runs.
    static std::string Starter() { return Manager().StarterActiveOffer() ? Manager().StarterActiveOffer()->Id : ""; }
    // The status is dereferenced without a test, so the id has to be one that the repository
    // knows.
    static bool HasOpened(std::string_view id) { return Repositories().Offer->GetOfferStatusDbo(id)->IsLaunched; }

    void StartWithWorkers(int count) {
        StartGame({.Gems = 0, .Prepare = [count] { OpenFactory(count); }, .SeesOffers = true});
        ClosePopups();
    }

    /// Without a pause, and then long enough for the timers to notice.
    void Skip(double seconds) {
        Clock.Advance(seconds);
        RunFor(1.2);
        // An offer that opens during the jump would otherwise lie over what is tapped next.
        ClosePopups();
    }
};

TEST_F(Offers, TheStarterOffersWaitForTheSecondWorker) {
    StartWithWorkers(1);
    EXPECT_EQ(Starter(), "");
    EXPECT_FALSE(Manager().AllowOffer(OfferType::Starter));

    // Workers count from zero, so this unlocks the second one. The offer is looked for after a
    // restart.
    Worker(1).Locked = false;
    RestartGame();
    ClosePopups();
    EXPECT_EQ(Starter(), "iap_offer_starter_1");
    EXPECT_TRUE(HasOpened("iap_offer_starter_1"));
}

TEST_F(Offers, TheStarterSequenceMovesOnWhenBoughtOrExpiredAndKeepsItsLast) {
    StartWithWorkers(2);
    SentAnalytics sent;
    Buy("iap_offer_starter_1");
    EXPECT_EQ(Gems(), 400 + FIRST_PURCHASE_GEMS);
    // A purchase moves the sequence on at once, without waiting for the first offer's time to end.
    EXPECT_EQ(Starter(), "iap_offer_starter_2");
    EXPECT_TRUE(Repositories().Player->DboCollection().Player->FIAPInitalized);

    // This time the offer is not bought: its time runs out and the third takes its place. The
    // event below has to be sent once, with the offer opened by itself.
    Skip(48 * HOUR);
    EXPECT_EQ(Starter(), "iap_offer_starter_3");
    EXPECT_TRUE(Manager().AllowOfferBanner(OfferType::Starter));
    EXPECT_THAT(sent.Bus,
                testing::Contains(testing::HasSubstr("OfferId=iap_offer_starter_3 OpenSource=Auto")).Times(1));

    // Clears the record, so that the check below sees just the requests of the next 72 hours.
    Network.ForgetSent();
    Skip(72 * HOUR);
    // The last offer has run out. It leaves the banner but stays in the store, and no new offer
    // list is asked for.
    EXPECT_TRUE(Manager().AllowOfferStore(OfferType::Starter));
    EXPECT_FALSE(Manager().AllowOfferBanner(OfferType::Starter));
    EXPECT_THAT(Network.Sent(PFCommandFunctionNames::UpdateOfferList), testing::IsEmpty());

    SetNetwork(NetworkCondition::Off);
    EXPECT_FALSE(Manager().AllowOfferStore(OfferType::Starter));
}

TEST_F(Offers, AFailedInitialisationWritesNothingAndAnUnknownOfferIsSkipped) {
    // The replies are set before the start, which asks for them. This one names an offer but
    // counts as a failure, so that offer must not become active and the status must stay
    // uninitialised.
    Network.ReplyWithData(PFCommandFunctionNames::InitializeStarterOffer,
                          R"({"ActiveStarterOffer": {"Id": "iap_offer_starter_1"}})", 2);
    Network.ReplyWithData(PFCommandFunctionNames::UpdateOfferList,
                          R"({"OfferList": {"RemoveAds": {"Ids": ["moon", "iap_offer_removeads_1day"]}}})");
    StartWithWorkers(2);

    EXPECT_TRUE(WasLogged("(OnInitializeStarterOfferFailed)"));
    EXPECT_EQ(Starter(), "");
    EXPECT_FALSE(Repositories().Offer->GetStarterOfferStatusInfo()->Initialized);
    // Of the two ids the unknown "moon" is dropped, and the one after it is still read.
    EXPECT_EQ(Manager().RemoveAdsActiveOfferList().size(), 1U);
}

TEST_F(Offers, AdFreeModeGoesFromTheTrialOverADayToForever) {
    StartWithWorkers(3);
    // Ad-free time is not on sale until the free trial has been used.
    EXPECT_FALSE(Manager().AllowOfferStore(OfferType::RemoveAds));
    ASSERT_TRUE(AdFree().AllowShowFreeRewardPopup());
    AdFree().ShowFreeRewardPopup();
    RunFor(0.4);
    Tap("FreeRemoveAdsRewardPopup/BtnClaim");
    ASSERT_TRUE(RunUntil([] { return AdFree().IsActive(); }, 1));

    // Half an hour is enough to end the trial. It is not offered a second time, and the paid
    // offers take its place.
    Skip(HOUR / 2);
    EXPECT_FALSE(AdFree().IsActive());
    EXPECT_FALSE(AdFree().AllowShowFreeRewardPopup());
    EXPECT_TRUE(Manager().AllowOfferBanner(OfferType::RemoveAds));

    // The redeeming reply is enough to begin it.
    Network.Fail("GetUserInventory");
    Buy("iap_offer_removeads_1day");
    EXPECT_TRUE(AdFree().IsActive());
    // While the bought day runs, the popup is held back but the store goes on selling.
    EXPECT_FALSE(Manager().AllowShowOfferPopup(OfferType::RemoveAds));
    EXPECT_TRUE(Manager().AllowOfferStore(OfferType::RemoveAds));
    Network.Heal();
    // The 23 hours pass while the game is dead, and the time left is still right at the next
    // start. One more hour then uses up the day.
    KillGame(23 * HOUR);
    EXPECT_TRUE(AdFree().IsActive());
    Skip(HOUR);
    EXPECT_FALSE(AdFree().IsActive());

    Buy("iap_offer_removeads_forever");
    RestartGame(1000 * HOUR);
    EXPECT_TRUE(AdFree().IsActive());
    // Once it is owned for good there is nothing left to sell.
    EXPECT_FALSE(Manager().AllowOfferStore(OfferType::RemoveAds));
}

TEST_F(Offers, TheCounterFollowsAdFreeMode) {
    StartWithWorkers(1);
    Buy("iap_offer_removeads_1day");
    Node& node =
        Build(R"(<canvas order="4500" anchor="fill"><use template="AdFreeModeCounterUI" name="Counter"/></canvas>)");
    AdFreeModeCounterUI& counter = *node.Children().front()->GetComponent<AdFreeModeCounterUI>();
    const auto text = [] { return Find("Counter/TxtTimer").GetComponent<Text>()->PlainText(); };
    counter.Show();
    Skip(HOUR);
    // A day less the skipped hour is 23 hours, and the seconds played since the purchase bring it
    // just below.
    EXPECT_THAT(text(), testing::StartsWith("22h 59m"));

    // The first tap folds the plate away to a scale of 0 and the second brings it back to 1. The
    // half second lets the movement finish.
    for (const float scale : {0.f, 1.f}) {
        Tap("Counter/BtnRetract");
        RunFor(0.5);
        EXPECT_NEAR(Find("Counter/Plate").Scale.X, scale, 0.01);
    }

    // With the hour skipped before, this makes the full 24.
    Skip(23 * HOUR);
    EXPECT_EQ(text(), "EXPIRED");
    Buy("iap_offer_removeads_forever");
    counter.Show();
    EXPECT_EQ(text(), "FOREVER");
}

TEST_F(Offers, TheManagerIsHiredForTwoDaysAndThenForGood) {
    StartWithWorkers(2);
    EXPECT_TRUE(Manager().AllowOfferBanner(OfferType::OfflineCashManager));
    EXPECT_FALSE(HasOpened("iap_offer_offlinecashmanager_2days"));

    // The hours that are paid for after an absence.
    const auto paidAfter = [this](double hours) {
        RestartGame(hours * HOUR);
        const double paid = Sector().IdleDuration / HOUR;
        ClosePopups();
        return std::round(paid);
    };
    // Without the manager, two of the ten hours are paid.
    EXPECT_EQ(paidAfter(10), 2);

    Buy("iap_offer_offlinecashmanager_2days");
    EXPECT_TRUE(Managers().Offline->IsActive());
    EXPECT_FALSE(Manager().AllowOfferBanner(OfferType::OfflineCashManager));
    EXPECT_TRUE(Manager().AllowOfferStore(OfferType::OfflineCashManager));
    EXPECT_EQ(paidAfter(10), 10);
    // The absence in which the two days end is still the manager's.
    EXPECT_EQ(paidAfter(39), 39);
    EXPECT_FALSE(Managers().Offline->IsActive());
    EXPECT_EQ(paidAfter(10), 2);

    Buy("iap_offer_offlinecashmanager_forever");
    // Even the permanent manager has a limit: of 1000 hours, 48 are paid.
    EXPECT_EQ(paidAfter(1000), 48);
    EXPECT_TRUE(Managers().Offline->IsActive());
    EXPECT_FALSE(Manager().AllowOfferStore(OfferType::OfflineCashManager));
}

TEST_F(Offers, TheSuperDealModuleWorksThoughItIsNotRegistered) {
    StartWithWorkers(1);
    // The module is created and begun by hand, as the game does not run it.
    OfferModuleSuperDeal deals;
    deals.Begin();
    // It asks only once the wait after an earlier deal is over.
    const Shared<SuperDealOfferDbo> earlier = Share<SuperDealOfferDbo>();
    earlier->Type = OfferType::SuperDeal;
    PlayFabDataStore::Instance().ExpiredSuperDealOfferList = {earlier};
    deals.RequestOffers();
    RunFrames(2);

    // Stops here unless the reply has arrived, because the next line takes the first deal from the
    // list.
    ASSERT_EQ(deals.State, OfferModuleState::Ready);
    const std::string id = Manager().SuperDealActiveOfferList().at(0)->Id;
    EXPECT_TRUE(deals.AllowShowOfferPopup(id));
    // The module allows its deal while the manager, which does not know the module, refuses the
    // type.
    EXPECT_FALSE(Manager().AllowOffer(OfferType::SuperDeal));
    deals.SetPurchasedState(id);
    RunFrames(2);
    EXPECT_FALSE(deals.AllowShowOffer(id));
}

} // namespace
} // namespace vantrel
