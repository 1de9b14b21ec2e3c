#include "data/RepositoryManager.h"
#include "data/reward/RewardRepository.h"
#include "economy/boosters/BoosterHelper.h"
#include "monetization/ShopTest.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "monetization/store/PendingPurchases.h"
#include "ui/PopupName.h"

namespace vantrel {
namespace {

/// What the backend has granted is on the disk by the first frame that shows it: a kill there, and a start without the
/// network, keep it.
class KeptGrants : public ShopTest {
protected:
    /// Runs until the grant shows, and kills the game then or that many seconds later.
    void KillOnceShown(const std::function<bool()>& isShown, double secondsAfter) {
        ASSERT_TRUE(RunUntil(isShown));
        RunFor(secondsAfter);
        SetNetwork(NetworkCondition::Off);
        KillGame(5);
        RunFor(1);
    }

    void WatchVideo() {
        RunFor(5.1);
        Press("BtnCloseAd");
    }

    static double AdCampaignSecondsLeft() { return BoosterHelper::GetTotal_TimeLeft(BoosterType::Cash_Multiplier); }
};

// The first frame is the one that the write could miss; later ones, what a save of the older documents could undo.
class AfterAGrant : public KeptGrants, public testing::WithParamInterface<double> {};

TEST_P(AfterAGrant, TheAdCampaignRunsOnWithItsTimeLeft) {
    StartGame({.Gems = 0});
    RunFor(2);
    Press("BtnAdCampaign");
    ASSERT_TRUE(RunUntil([] { return Shows("BtnWatchAd"); }));
    Press("BtnWatchAd");
    WatchVideo();
    KillOnceShown([] { return BoosterHelper::GetTotal_Multiplier() == 2; }, GetParam());
    EXPECT_EQ(BoosterHelper::GetTotal_Multiplier(), 2);
    EXPECT_NEAR(AdCampaignSecondsLeft(), 600 - GetParam() - 5 - 1, 2);
    EXPECT_TRUE(Shows("BtnAdCampaign/Timer"));
}

TEST_P(AfterAGrant, GemsBoughtForMoneyAreCountedBeforeTheRewardPopupCloses) {
    StartGame({.Gems = 228, .Prepare = [] { OpenFactory(2); }});
    RunFor(1.1);
    OpenStore();
    ScrollTo("Gems");
    Pay("iap_hc_1/BtnPurchase");
    const int granted = BackendGems();
    ASSERT_EQ(granted, 228 + 100 + FIRST_PURCHASE_GEMS);
    KillOnceShown([] { return true; }, GetParam());
    // Settled as a purchase that a lost reply left, a few seconds into the game.
    EXPECT_TRUE(RunUntil([&] { return Gems() == granted; }, 4));
    EXPECT_EQ(Read("TxtHardCurrency"), std::to_string(granted));
    ClosePopups();
    RunFor(4);
    EXPECT_EQ(Gems(), granted) << "it is settled once";
    EXPECT_TRUE(PendingPurchases::List().empty());
}

TEST_P(AfterAGrant, TheAdFreeTrialRunsOn) {
    StartGame({.Gems = 0, .SeesOffers = true});
    ClosePopups();
    Managers().RemoveAds->ShowFreeRewardPopup();
    RunFor(0.4);
    Press("FreeRemoveAdsRewardPopup/BtnClaim");
    KillOnceShown([] { return Managers().RemoveAds->IsActive(); }, GetParam());
    EXPECT_TRUE(Managers().RemoveAds->IsActive());
}

TEST_P(AfterAGrant, TheStoresGiftIsPaidOnceAndWaits) {
    StartGame({.Gems = 0, .Prepare = [] { OpenFactory(2); }});
    RunFor(1.1);
    OpenStore();
    const double cash = Managers().Currency->SoftCurrencyValue();
    Press("BtnWatchGift");
    WatchVideo();
    const double gift = Managers().Currency->SoftCurrencyValue() - cash;
    ASSERT_GT(gift, 1);
    KillOnceShown([] { return true; }, GetParam());
    EXPECT_GE(Managers().Currency->SoftCurrencyValue(), cash + gift);
    const Shared<WatchAdForRewardData> wait =
        Repositories().Reward->GetWatchAdForRewardData(AdPlacementName::STORE_FREE_SECTORCASH_AD);
    ASSERT_TRUE(wait);
    EXPECT_GT(wait->EndDate, DateTime::UtcNow());
}

// The past progress that a start pays waits for its popup, and a start with or without the network shows it again.
class BeforeThePastProgressPopupCloses : public KeptGrants, public testing::WithParamInterface<NetworkCondition> {};

TEST_P(BeforeThePastProgressPopupCloses, AKillLosesNoneOfItAndItIsGivenOnce) {
    StartGame({.Gems = 10, .Prepare = [] { OpenFactory(1); }});
    // Levels that the backend hears of only at the next start.
    Factory().Level += 100;
    RestartGame();
    ASSERT_TRUE(RunUntil([] { return IsOpen(PopupName::RewardPopup); }));
    const int paid = BackendGems();
    const int shown = Gems();
    ASSERT_GT(paid, shown) << "the popup adds the rest";

    SetNetwork(GetParam());
    KillGame(5);
    EXPECT_TRUE(RunUntil([] { return IsOpen(PopupName::RewardPopup); }, 5)) << "it shows again";
    EXPECT_EQ(Read("TxtHardCurrency"), std::to_string(shown));
    // A balance that the backend reports leaves it out too while it waits.
    SetNetwork(NetworkCondition::On);
    Managers().Currency->ReadHardCurrency();
    RunFor(1);
    EXPECT_EQ(Gems(), shown);
    // So does the read at a resume.
    Away(30);
    RunFor(2);
    EXPECT_EQ(Gems(), IsOpen(PopupName::RewardPopup) ? shown : paid);
    if (IsOpen(PopupName::RewardPopup))
        Press("RewardPopup/BtnDone");
    RunFor(1);
    EXPECT_EQ(Gems(), paid);

    // Given, it waits no more: the next start counts it once.
    KillGame(5);
    RunFor(2);
    EXPECT_FALSE(IsOpen(PopupName::RewardPopup));
    EXPECT_EQ(Gems(), paid);
    EXPECT_EQ(BackendGems(), paid);
}

INSTANTIATE_TEST_SUITE_P(Start, BeforeThePastProgressPopupCloses,
                         testing::Values(NetworkCondition::Off, NetworkCondition::On),
                         [](const auto& info) { return info.param == NetworkCondition::Off ? "Offline" : "Online"; });

INSTANTIATE_TEST_SUITE_P(Kill, AfterAGrant, testing::Values(0, 12),
                         [](const auto& info) { return info.param == 0 ? "AtOnce" : "TwelveSecondsLater"; });

} // namespace
} // namespace vantrel
