/*
 * Checks which local notifications the service schedules, when they are due and what they say. A
 * test first gives the game state a reason for a kind, such as an offer or a running research,
 * then sends the kinds and looks them up by number in the notification center. Calling Begin again
 * stands for a resume, which removes what was scheduled before. The last test moves the clock and
 * delivers what has fallen due.
 */
#include "data/ads/RemoveAdsRepository.h"
#include "data/minigame/ClawMachineMiniGameData.h"
#include "data/minigame/MiniGameConfigRepository.h"
#include "data/minigame/MiniGameRepository.h"
#include "data/player/PlayerRepository.h"
#include "data/store/OfferRepository.h"
#include "platform/ads/AdNetwork.h"
#include "platform/notifications/NotificationCenter.h"
#include "services/ads/AdService.h"
#include "services/notifications/MobileNotificationService.h"
#include "support/game/BackendTest.h"
#include "support/game/SentAnalytics.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

class NotificationTest : public BackendTest {
protected:
    NotificationTest() { Service.Begin(); }

    // The tests compare such times for equality, which holds only while the clock stands still
    // between setup and check.
    static DateTime In(double seconds) { return DateTime::UtcNow().AddSeconds(seconds); }

    void SendAll() {
        for (const MobileNotificationType type : EnumValues<MobileNotificationType>())
            Service.Send(type);
    }

    static void AddOffer(double seconds) {
        const auto offer = Share<SuperDealOfferDbo>();
        offer->EndDate = In(seconds);
        Repositories().Offer->AddSuperDealOfferDbo(offer);
    }

    // The waits differ so that a time taken from the wrong source shows up: 300 for the research,
    // 400 for the sector, 500 for the tickets, 501 for the prizes. Of the two offers the later one
    // counts. With 6 of 10 tickets there is room for a whole gain of 3, which the text announces
    // as +3.
    static void GiveEveryKindAReason() {
        OpenFactory(3);
        Worker().ProductDbo->ResearchEndTime = In(300);
        AddOffer(900);
        AddOffer(600);
        Sector(2).State = SectorState::Processing;
        Sector(2).UnLockEndTime = In(400);
        const auto config = Repositories().MiniGameConfig->GetMiniGameConfigDbo("ClawMachine");
        config->MaxTicketCount = 10;
        config->TicketIncreaseCount = 3;
        const auto machine =
            Repositories().MiniGame->GetMiniGameDbo("ClawMachine")->MiniGameData.As<ClawMachineMiniGameData>();
        *machine->TicketData = {.RemainingTicket = 6, .TicketGainTimerLeft = 500};
        machine->PrizeData->IsActive = true;
        machine->PrizeData->DropEndTime = In(501);
        Repositories().RemoveAds->UpdateRemoveAdsDbo(Share(RemoveAdsDbo{.IsActive = true, .EndDate = In(100'000)}));
    }

    MobileNotificationService& Service = *Services().MobileNotification;
    NotificationCenter& Center = App().Provided<NotificationCenter>();
};

TEST_F(NotificationTest, EachKindHasItsTimeAndTextAgainAfterAResume) {
    GiveEveryKindAReason();
    const std::string adFree = "Come back and enjoy your ad-free mode!";
    // Some times lie before an end. The last seconds of the offer are announced 120 seconds early,
    // 900 - 120 = 780, and the end of the ad-free mode 600 seconds early, 100,000 - 600 = 99,400.
    // Kind 601 waits for the next midnight in UTC.
    const std::tuple<int, DateTime, std::string, std::string> cases[] = {
        {100, In(7200), "Your offline cash is ready!", "Collect your cash now and upgrade workers!"},
        {200, In(300), "Awesome! New Product Unlocked!",
         Worker().ProductDbo->GetProductName(2) + " is ready! Let's make some money!"},
        {300, In(2), "Don't miss your opportunity!", "Last chance to get a limited offer! Come back now!"},
        {301, In(780), "Time is running out!", "Hurry up! Last seconds to get your exclusive offer!"},
        {400, In(400), "Wow! New Sector Discovered!", Sector(2).Name + " is ready! Explore it now!"},
        {500, In(500), "You Received +3 Claws!", "Come collect new prizes!"},
        {501, In(501), "Your Prizes Reneved!", "Let's collect new prizes!"},
        {600, In(99'400), "Time is running out!", adFree},
        {601, DateTime::UtcNow().Date().AddDays(1), "Boosts are ready to use!", adFree},
        {700, In(2700), "Disco Planet Appeared!", "Come and collect your reward!"},
    };
    SendAll();
    // A center made after the sending finds them all, so the schedule outlives the object that
    // took it.
    const NotificationCenter nextRun;
    for (const auto& [id, time, title, text] : cases) {
        SCOPED_TRACE(id);
        const LocalNotification notification = nextRun.Find(id).value();
        EXPECT_EQ(notification.FireTime, time);
        EXPECT_EQ(notification.Title, title);
        EXPECT_EQ(notification.Text, text);
    }

    Service.Begin();
    EXPECT_FALSE(Center.Find(500));
    SendAll();
    // A second round brings back each kind but 300, which is not repeated after it was sent once.
    for (const auto& [id, time, title, text] : cases)
        EXPECT_EQ(Center.Find(id).has_value(), id != 300) << id;
}

TEST_F(NotificationTest, ANewPlayerHearsOnlyOfTheDiscoPlanetAndOfAnOfferAboutToEnd) {
    AddOffer(60);
    SendAll();
    for (const int id : {100, 200, 400, 500, 501, 600, 601})
        EXPECT_FALSE(Center.Find(id)) << id;
    EXPECT_TRUE(Center.Find(700));
    // The offer ends in 60 seconds, so 120 seconds before its end is already past; the notice then
    // comes 3 seconds from now.
    EXPECT_EQ(Center.Find(301).value().FireTime, In(3));
}

TEST_F(NotificationTest, NothingIsScheduledOrMarkedAsSentWhileAnAdShows) {
    Services().Ad->Begin();
    // The ad counts as showing until its failure arrives in the next frame, which gives the test a
    // short time with an ad open.
    App().Provided<AdNetwork>().Condition = AdCondition::FailsToShow;
    Services().Ad->ShowRewardedVideo("UFO_AD");
    SendAll();
    EXPECT_FALSE(Center.Find(700));
    RunFrames(1);
    // Had the blocked round marked the kinds as sent, this one would schedule nothing.
    SendAll();
    EXPECT_TRUE(Center.Find(700));
}

TEST_F(NotificationTest, AnAbsenceOfTwoHoursToFourWeeksIsALateOpen) {
    // Minutes of absence. Four weeks are 28 * 1440 = 40,320 minutes, and both ends belong to the
    // range: 120 and 40,320 count, 119 and 40,321 do not.
    const std::pair<double, bool> cases[] = {{119, false}, {120, true}, {28 * 1440, true}, {28 * 1440 + 1, false}};
    for (const auto& [minutes, isLate] : cases) {
        const SentAnalytics sent;
        Repositories().Player->DboCollection().Player->LastOnlineTime = DateTime::Now().AddMinutes(-minutes);
        Service.Begin();
        // Begin puts one event on the bus in any case, and a late open adds a second.
        EXPECT_EQ(sent.Bus.size(), isLate ? 2U : 1U) << minutes;
    }
}

TEST_F(NotificationTest, OneThatFallsDueDuringAPauseIsShownOnceAndCanOpenTheGame) {
    std::vector<int> shown;
    Center.OnDue.Add(this, [&](const LocalNotification& notification) { shown.push_back(notification.Id); });
    OpenFactory(1);
    App().SetPaused(true);
    SendAll();
    // The clock stands at 2699, 2700, 2701 and 9901 seconds after the sending. Kind 700 is due at
    // 2700 and must not come again at 2701; kind 100, due at 7200, comes with the last step.
    for (const double seconds : {2699, 1, 1, 7200}) {
        Clock.Advance(seconds);
        Center.DeliverDue();
    }
    EXPECT_THAT(shown, ElementsAre(700, 100));

    Center.Open(100);
    Service.Begin();
    EXPECT_TRUE(WasLogged(R"(Open From Notification (Id: {"title": "OfflineCashReady"}))"));
}

} // namespace
} // namespace vantrel
