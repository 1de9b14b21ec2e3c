/*
 * Checks the planet's menu by playing the game: tests start it with a chosen number of workers,
 * tap nodes or raise manager events, let time run, and then read texts, visibility and open
 * popups. What the game must find at its start, such as campaign dates, goes into the prepare
 * callback. Repository data changed later is followed by an event or a refresh that makes the
 * views look again. The last two tests watch what an absence from the game opens.
 */
#include "data/RepositoryManager.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/minigame/ClawMachineMiniGameData.h"
#include "data/minigame/MiniGameRepository.h"
#include "data/store/OfferRepository.h"
#include "data/title/PlayFabTitleRepository.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/campaigns/CampaignManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Templates.h"
#include "monetization/campaigns/CampaignViews.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/offers/banners/OfferInfoUI.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "ui/rewards/RewardInfoUI.h"
#include "world/PlanetMenuTest.h"
#include "world/hud/PlanetMenuView.h"

namespace vantrel {
namespace {

bool IsOpen(PopupName name) {
    return Managers().Popup->IsPopupOpen(name);
}

TEST_F(PlanetMenuTest, TheBarCountsDownWhatRunsAndEmptiesAfterwards) {
    StartWith(3);
    EXPECT_EQ(TextOf("BtnAdCampaign/TxtMultiplier"), "x2");
    EXPECT_FALSE(Sees("BtnAdCampaign/Timer") || Sees("BtnBooster1/Timer"));

    BoosterManager& boosters = *Managers().Booster;
    boosters.UseOffline("Ad_Campaign_600");
    boosters.UseOffline(boosters.GetFreeBoosterDefinition()->Id);
    RunFor(2.5);
    // 600 seconds less the 2.5 just run leave 597.5, or 9m 57s. The match stops at the tens of
    // seconds, so a frame more or less does not matter.
    EXPECT_THAT(TextOf("BtnAdCampaign/TxtTimer"), testing::StartsWith("9m 5"));
    EXPECT_TRUE(Sees("BtnBooster1/Timer"));
    EXPECT_TRUE(Sees("BtnBooster2/Empty"));

    // A day outlasts both effects, and the two seconds after it give the bar time to notice.
    Clock.Advance(24 * 3600);
    RunFor(2);
    EXPECT_FALSE(Sees("BtnAdCampaign/Timer") || Sees("BtnBooster1/Timer"));
}

TEST_F(PlanetMenuTest, TheAdCampaignNeedsTheBackendAndTheTasksExplainThemselves) {
    StartWith(1);
    Tap("TaskInfo/BtnTooltip");
    RunFor(0.4);
    EXPECT_EQ(TextOf("DefaultTooltip/TxtInfo"), "Under\nConstruction!");

    RestartGame();
    // The network goes only after the restart, so the game itself starts online and just the tap
    // meets the failure.
    SetNetwork(NetworkCondition::Off);
    Tap("BtnAdCampaign");
    RunFor(0.2);
    EXPECT_TRUE(IsOpen(PopupName::NoInternetPopup));
}

TEST_F(PlanetMenuTest, ANewPlayerHasNeitherBoostersNorClaws) {
    StartGame({.IsPastTutorial = false});
    EXPECT_TRUE(Sees("BtnAdCampaign"));
    EXPECT_FALSE(Sees("BtnBooster1") || Sees("BtnBooster2") || Sees("BtnClawMachine") || Sees("OfferBanners"));
}

TEST_F(PlanetMenuTest, TheClawButtonPlaysThroughTheRefillsOfTheTimeAway) {
    StartWith(3);
    auto& machine = *Repositories().MiniGame->GetMiniGameDbo("ClawMachine")->MiniGameData.As<ClawMachineMiniGameData>();
    // Puts the refill data straight into the save and refreshes the view, so each case starts from
    // a known count and absence. A negative absence puts the last online time in the future.
    const auto countdown = [&](int claws, double away) {
        machine.TicketData = Share(ClawMachineMiniGameTicketData{claws, 20, 5, 100, 30.5f});
        machine.LastOnlineTime = DateTime::UtcNow().AddSeconds(-away);
        Find("PlanetMenu").GetComponent<PlanetMenuView>()->Refresh();
        return Sees("TxtClawTimer") ? TextOf("TxtClawTimer") : "hidden";
    };
    EXPECT_EQ(countdown(20, 0), "hidden");
    // Refills fall due after 30.5, 130.5, 230.5 and 330.5 seconds. Four of them at 5 claws reach
    // the full 20, so nothing is left to count down.
    EXPECT_EQ(countdown(0, 340), "hidden");
    // Time that seems to run backwards takes nothing off the 30.5 seconds and adds nothing to
    // them.
    EXPECT_EQ(countdown(0, -50), "5 Claws in\n30s");
    // 140 seconds cover the refills at 30.5 and 130.5. The next is due at 230.5, which leaves 90.5
    // seconds.
    EXPECT_EQ(countdown(0, 140), "5 Claws in\n1m 30s");
    EXPECT_EQ(countdown(0, 28), "5 Claws in\n2s");
    RunFor(5);
    // The last case left 2.5 seconds. Five more pass that refill and go 2.5 into the next 100, so
    // about 97 remain, or 1m 37s.
    EXPECT_THAT(TextOf("TxtClawTimer"), testing::StartsWith("5 Claws in\n1m 3"));
}

TEST_F(PlanetMenuTest, BlackFridayTakesThePlaceOfTheOffers) {
    StartWith(1, 0, [] {
        for (const auto& campaign : Repositories().PlayFabTitle->DboCollection().Title->Campaign_Config->CampaignList) {
            // Switches every other campaign off, so that none of them can compete for the place,
            // and the dates below span the whole year.
            campaign->State = campaign->CampaignType() == CampaignType::BlackFriday;
            campaign->StartDay = campaign->StartMonth = 1;
            campaign->EndDay = 31;
            campaign->EndMonth = 12;
        }
    });
    EXPECT_FALSE(Sees("PlanetMenu/Offers"));
    EXPECT_EQ(TextOf("BlackFridayCampaignView/TxtValue"), "30%");

    Instantiate<BlackFridayCampaignStoreView>("BlackFridayCampaignStoreView", Find("PlanetMenu")).Begin();
    EXPECT_EQ(TextOf("TxtExtraGems"), "50% \n MORE");
}

TEST_F(PlanetMenuTest, TheRemoveAdsBannerGetsItsOfferAtEveryShowAndHidesWithoutOne) {
    StartWith(3, 0, [] { Repositories().RemoveAds->DboCollection().IsFreeRewardExpired = true; });
    RunFor(1);
    // This is a reference to the repository's own list, so the edits below are what the manager
    // sees. The copy next to it is what restores the offers in each round.
    SharedList<RemoveAdsOfferDbo>& offers = Repositories().Offer->GetRemoveAdsOfferDboList();
    const SharedList<RemoveAdsOfferDbo> all = offers;
    auto& banner = *Find("PlanetMenu").Find("RemoveAdsOfferInfoUI")->GetComponent<RemoveAdsOfferInfoUI>();

    // The second round proves that a banner once hidden for want of an offer fetches a new one
    // when it is shown again.
    for (int round = 0; round < 2; ++round) {
        offers = all;
        Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent();
        ASSERT_TRUE(banner.Visible());
        EXPECT_TRUE(banner.Data().OfferData->IsPermanent());

        std::erase_if(offers, [](const auto& offer) { return offer->IsPermanent(); });
        Managers().Offer->OnRefreshOfferUIEvent();
        EXPECT_FALSE(banner.Visible());
    }
}

TEST_F(PlanetMenuTest, RewardRowsNameTheirAmounts) {
    StartGame();
    const auto row = [&](std::string_view name, RewardDbo reward, std::string id = {}) {
        auto& view = Instantiate<RewardInfoUIBase>(name, Find("PlanetMenu"));
        view.Show({Share(std::move(reward)), std::move(id)});
        return view.Node().Find("TxtValue")->GetComponent<Text>()->PlainText();
    };
    EXPECT_EQ(row("RewardCurrencyInfoUI", {RewardType::Currency, RewardSubType::HC, 50}), "50");
    EXPECT_EQ(row("RewardCurrencyInfoUI", {RewardType::Currency, RewardSubType::SC, 2.5e6}), "2.5M");
    EXPECT_EQ(row("RewardBoostInfoUI", {RewardType::Boost}, "Ad_Campaign_600"), "10m ");
    EXPECT_EQ(row("RewardBoostInfoUI", {RewardType::Boost}), "");
}

using StartUpPopupTest = PlanetMenuTest;

TEST_F(StartUpPopupTest, AShortAbsenceIsPaidQuietlyAndALongOneThroughThePopup) {
    StartWith(2);
    RunFor(1.5);
    const double before = Cash();
    Away(50);
    RunFrames(2);
    // An absence of 50 stays under the popup's threshold and goes straight to the cash, while 70
    // below is over it.
    EXPECT_FALSE(IsOpen(PopupName::IdleCashPopup) || Sector().HasIdleCashValue());
    EXPECT_GT(Cash(), before);

    Away(70);
    RunFrames(2);
    EXPECT_TRUE(IsOpen(PopupName::IdleCashPopup));
    RestartGame(70);
    ASSERT_TRUE(IsOpen(PopupName::IdleCashPopup));

    RunFor(1);
    Tap("BtnCollectWithAd");
    RunFor(6);
    Tap("BtnCloseAd");
    RunFor(1);
    EXPECT_TRUE(IsOpen(PopupName::IdleCashResultPopup));
}

TEST_F(StartUpPopupTest, ComingBackFromAPaymentOpensNothing) {
    StartWith(2);
    RunFor(1.5);
    Prefs().SetBool("ProcessPurchase", true);
    // This is well beyond the 70 that opens the idle cash popup in the test above, so the flag
    // alone keeps the screen clear.
    Away(600);
    RunFrames(2);
    EXPECT_FALSE(Managers().Popup->IsPopupOpen());
}

} // namespace
} // namespace vantrel
