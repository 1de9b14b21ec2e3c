/*
 * Checks what a returning player is paid for the time away: the plain amount on closing, double
 * for a video and triple for gems. Return() leaves and re-enters the game, waits for the popup and
 * replaces the idle cash by a large known sum, so that TimesPaid() can tell the multiplier from
 * the balance. Several tests break the claim at different moments, by a failed request, a lost
 * answer, a pause or a restart, and expect neither lost cash nor a second charge.
 */
#include "backend/protocol/PFCommandFunctionNames.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "economy/idle/OfflineCashInfoData.h"
#include "engine/render/Image.h"
#include "engine/ui/Slider.h"
#include "framework/util/ZDoubleExtension.h"
#include "screens/GemClaim.h"
#include "screens/PlanetPopupTest.h"
#include "screens/idlecash/IdleCashInfoPopup.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

class IdleCashPopupTest : public PlanetPopupTest {
protected:
    /// Dwarfs whatever the factory earns during a test.
    static constexpr double IDLE_CASH = 1e12;

    // The defaults are an hour and a half away and 100 gems. The amount is replaced once the popup
    // is shown, so payment must use the sector's value of that later moment.
    void Return(double seconds = 5400, int gems = 100) {
        StartGame({.Cash = 0, .Gems = gems, .Prepare = [] { OpenFactory(1); }});
        RunFor(1);
        Away(seconds);
        ASSERT_TRUE(RunUntil([] { return IsShown("IdleCashPopup"); }, 10));
        Sector().IdleCashValue = IDLE_CASH;
        RunFor(0.5);
    }

    void Buy(std::string_view button) {
        Press(button);
        Press("BtnConfirmPayment");
        ASSERT_TRUE(RunUntil([] { return IsShown("BtnDone"); }));
        RunFor(2);
        Press("BtnDone");
    }

    // Rounding removes the factory's own small income: a balance of 3e12 plus a few thousand still
    // counts as 3.
    static double TimesPaid() { return std::round(Cash() / IDLE_CASH); }
    static int Price() { return GemClaim::Price(AdPlacementName::IDLE_CASH_AD); }
};

TEST_F(IdleCashPopupTest, ClosingCollectsThePlainAmountOnce) {
    Return();
    EXPECT_EQ(TextOf("TxtOfflineTimeInfo"), "2h Limit!\nOffline Time: 01:30:00");
    // 5400 of the 7200 seconds allowed are used: 0.75.
    EXPECT_FLOAT_EQ(Find("SliderAvailable").GetComponent<Slider>()->Value(), 0.75f);
    Press("IdleCashPopup/BtnHide");
    EXPECT_EQ(TimesPaid(), 1);
}

TEST_F(IdleCashPopupTest, TheBarIsRedAtTheLimit) {
    // 9000 seconds are two and a half hours, past the limit of two.
    Return(9000);
    EXPECT_EQ(Find("SliderAvailable/Fill").GetComponent<Image>()->Color, (Color{1, 0, 0, 1}));
}

TEST_F(IdleCashPopupTest, AVideoDoublesIt) {
    Return();
    Press("BtnCollectWithAd");
    WatchVideo();
    EXPECT_EQ(TextOf("IdleCashResultPopup/TxtValue"), ZDoubleExtension::FormatDouble(2 * IDLE_CASH));
    // The doubled sum is shown first and reaches the balance when the result is confirmed.
    EXPECT_EQ(TimesPaid(), 0);
    Press("BtnOk");
    EXPECT_EQ(TimesPaid(), 2);
}

TEST_F(IdleCashPopupTest, AfterAFailedVideoAndAFailedClaimGemsStillTripleIt) {
    Return();
    SetAds(AdCondition::FailsToShow);
    Press("BtnCollectWithAd");
    Network.Fail(PFCommandFunctionNames::ClaimAdWithHC);
    Press("BtnCollectWithHC");
    // The failed claim may take a while to give up, hence the long limit. Until the loading icon
    // goes, the button can't be tried again.
    ASSERT_TRUE(RunUntil([] { return !IsShown("IdleCashPopup/LoadingIcon"); }, 60));
    EXPECT_EQ(Gems(), 100);

    Network.Heal();
    Press("BtnCollectWithHC");
    Press("BtnOk");
    EXPECT_EQ(TimesPaid(), 3);
    EXPECT_EQ(Gems(), 100 - Price());
}

TEST_F(IdleCashPopupTest, AClaimWhoseReplyWasLostIsNotPaidTwice) {
    Return();
    Network.DropReply(PFCommandFunctionNames::ClaimAdWithHC);
    Press("BtnCollectWithHC");
    ASSERT_TRUE(RunUntil([] { return Gems() < 100; }, 90));

    Network.Heal();
    // With no gems left in the game, the second tap can succeed only if the claim already paid for
    // is recognised. The backend's balance then shows a single charge.
    Managers().Currency->SetHardCurrency(0);
    Press("BtnCollectWithHC");
    Press("BtnOk");
    EXPECT_EQ(TimesPaid(), 3);
    EXPECT_EQ(BackendGems(), 100 - Price());
}

TEST_F(IdleCashPopupTest, APaidTriplingSurvivesAPauseAtItsResult) {
    Return();
    Press("BtnCollectWithHC");
    ASSERT_TRUE(IsShown("IdleCashResultPopup"));
    // The result popup is still open and unconfirmed, so the pause itself has to bring the
    // payment.
    Away(0);
    EXPECT_EQ(TimesPaid(), 3);
}

TEST_F(IdleCashPopupTest, APaidTriplingSurvivesAQuitAtItsResult) {
    Return();
    Press("BtnCollectWithHC");
    RestartGame();
    EXPECT_EQ(TimesPaid(), 3);
}

TEST_F(IdleCashPopupTest, APaidTriplingSurvivesAPauseBeforeItsAnswer) {
    Return();
    // Tap() is used because Press() would run on for half a second, in which the answer could
    // arrive before the pause.
    Tap("BtnCollectWithHC");
    ASSERT_TRUE(RunUntil([] { return IsShown("IdleCashPopup/LoadingIcon"); }));
    Away(0);
    RunFor(1);
    EXPECT_EQ(TimesPaid(), 3);
    EXPECT_EQ(Gems(), 100 - Price());
}

TEST_F(IdleCashPopupTest, TooFewGemsAskNothingOfTheBackendAndLoseNoCash) {
    Return(5400, 1);
    Press("BtnCollectWithHC");
    // The missing gems are noticed in the game, before a request is sent.
    EXPECT_TRUE(Network.Sent(PFCommandFunctionNames::ClaimAdWithHC).empty());
    Press("PurchaseGetMorePopup/BtnHide");
    Press("IdleCashPopup/BtnHide");
    EXPECT_EQ(TimesPaid(), 1);
}

TEST_F(IdleCashPopupTest, GemsBoughtOnTheSpotStillTripleIt) {
    Return(5400, 1);
    Press("BtnCollectWithHC");
    Buy("PurchaseGetMorePopup/BtnPurchase");
    // Buying gems does not claim the cash by itself, so the button is pressed again.
    Press("BtnCollectWithHC");
    Press("BtnOk");
    EXPECT_EQ(TimesPaid(), 3);
}

TEST_F(IdleCashPopupTest, TheManagersOfferLeadsBackWhetherRefusedOrBought) {
    Return();
    Press("BtnHire");
    Press("OfflineCashManagerOfferPopup/BtnHide");
    Press("BtnHire");
    Buy("OfflineCashManagerOfferPopup/BtnPurchase");
    Press("OfflineCashManagerOfferPopup/BtnHide");
    EXPECT_TRUE(IsShown("ManagerHired"));
    Press("IdleCashPopup/BtnHide");
    EXPECT_EQ(TimesPaid(), 1);
    EXPECT_FALSE(IsShown("IdleCashPopup"));
}

TEST_F(IdleCashPopupTest, TheBreakdownShowsOnlyMultipliersThatApplied) {
    StartGame();
    Sector().IdleInfo = Share<OfflineCashInfoData>();
    // The one entry is a cash booster, so its row shows "x2.5" and "500.00", while the ad
    // campaign's row falls back to a dash.
    Sector().IdleInfo->AddBoosterInfo(BoosterCategory::Booster, BoosterType::Cash_Multiplier, 2.5, 500);
    PopupManager::ShowDefault(PopupName::IdleCashInfoPopup,
                              IdleCashInfoPopupData{Repositories().Sector->CurrentSector()});
    EXPECT_EQ(TextOf("CashBoost/TxtMultiplier"), "x2.5");
    EXPECT_EQ(TextOf("CashBoost/TxtEarnings"), "500.00");
    EXPECT_EQ(TextOf("IdleCashInfoPopup/AdCampaign/TxtMultiplier"), " - ");
}

} // namespace
} // namespace vantrel
