/*
 * Catches a rocket, opens its popup and claims the cargo by video or with gems, then counts how
 * often the cargo was paid. The factory starts without cash and the cargo is made huge, so the
 * balance alone tells the number of payments. The remaining tests break a claim off by a failed
 * video, a lost request or a pause.
 */
#include "backend/protocol/PFCommandFunctionNames.h"
#include "screens/PlanetPopupTest.h"
#include "screens/rocket/RocketPopup.h"
#include "support/game/SentAnalytics.h"

namespace vantrel {
namespace {

using testing::Contains;
using testing::Not;

class RocketPopupTest : public PlanetPopupTest {
protected:
    /// Dwarfs whatever the factory earns during a test.
    static constexpr double CARGO = 1e12;

    // The cargo is replaced only once the popup is open, because the amount lives in that popup's
    // data, and it must happen before a claim is made.
    void CatchRocket(int gems = 100) {
        StartGame({.Cash = 0, .Gems = gems, .Prepare = [] { OpenFactory(1); }});
        Managers().Spaceship->TEST_ROLL_ROCKET();
        RunFor(1.4);
        Press("BtnRocket");
        Find("RocketPopup").GetComponent<RocketPopup>()->Data().CashAmount = CARGO;
    }

    // Rounding drops the factory's own earnings: 2,000,005,000,000 in cash still counts as 2.
    static double TimesPaid() { return std::round(Cash() / CARGO); }
    static int Price() { return GemClaim::Price(AdPlacementName::ROCKET_AD); }
};

TEST_F(RocketPopupTest, AVideoPaysTheCargo) {
    CatchRocket();
    SentAnalytics sent;
    Press("BtnAd");
    WatchVideo();
    EXPECT_EQ(TextOf("RocketResultPopup/TxtValue"), "1.00T");
    Press("BtnOk");
    EXPECT_EQ(TimesPaid(), 1);
    EXPECT_THAT(sent.Names(AnalyticsSink::Firebase), Contains("RocketAdWatchComplete"));
    EXPECT_THAT(sent.Names(AnalyticsSink::Firebase), Not(Contains("RocketAdWatchNonComplete")));
}

TEST_F(RocketPopupTest, GemsPayTwiceTheCargo) {
    CatchRocket();
    Press("BtnUseGem");
    Press("BtnOk");
    EXPECT_EQ(TimesPaid(), 2);
    EXPECT_EQ(Gems(), 100 - Price());
}

TEST_F(RocketPopupTest, AfterAFailedVideoClosingSendsTheRocketOn) {
    CatchRocket();
    SetAds(AdCondition::FailsToShow);
    Press("BtnAd");
    // Taken after the video has failed, while the popup still holds the rocket in place.
    const Vec2 stalled = Find("Rocket").WorldPosition();
    Press("RocketPopup/BtnHide");
    RunFor(0.5);
    EXPECT_NE(Find("Rocket").WorldPosition(), stalled);
    EXPECT_EQ(TimesPaid(), 0);
}

TEST_F(RocketPopupTest, ItCannotBeClosedWhileAClaimIsPending) {
    CatchRocket();
    // The lost request keeps the claim pending, so neither the close button nor the video may
    // react until the spinner gives up.
    Network.Drop(PFCommandFunctionNames::ClaimAdWithHC);
    Press("BtnUseGem");
    Press("RocketPopup/BtnHide");
    Press("BtnAd");
    EXPECT_TRUE(IsShown("RocketPopup"));
    EXPECT_FALSE(IsShown("BtnCloseAd"));
    ASSERT_TRUE(RunUntil([] { return !IsShown("BtnUseGemLoadingAnimIcon"); }, 120));
    Press("RocketPopup/BtnHide");
    EXPECT_FALSE(IsShown("RocketPopup"));
    EXPECT_EQ(TimesPaid(), 0);
}

TEST_F(RocketPopupTest, AClaimIsPaidEvenIfAPauseClosesThePopup) {
    CatchRocket();
    // Tap and not Press, whose half second could let the answer arrive before the pause. The pause
    // must fall while the spinner shows.
    Tap("BtnUseGem");
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnUseGemLoadingAnimIcon"); }));
    Away(0);
    RunFor(1);
    EXPECT_EQ(TimesPaid(), 2);
    EXPECT_EQ(Gems(), 100 - Price());
}

} // namespace
} // namespace vantrel
