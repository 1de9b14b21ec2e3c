#include "data/ads/RemoveAdsRepository.h"
#include "data/line/ProductDbo.h"
#include "data/line/ProductRepository.h"
#include "data/line/SectorRepository.h"
#include "data/store/OfferDbo.h"
#include "data/store/OfferRepository.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/research/ResearchProductManager.h"
#include "economy/sectors/SectorManager.h"
#include "economy/sectors/SectorTransitionProcessor.h"
#include "engine/host/Reach.h"
#include "engine/ui/Control.h"
#include "framework/ui/ZPopup.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/offers/OfferService.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "monetization/store/StoreManager.h"
#include "tutorial/TutorialConfig.h"
#include "tutorial/TutorialTest.h"
#include "ui/PopupManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>

namespace vantrel {
namespace {

/// What the game times by itself. An offer ends as the next one of its sequence begins. The ad-free trial, which a
/// player has once, offers the player to stay ad-free when it ends.
NAMED_ENUM(TimedEvent, Research, Booster, Offer, AdFree);
/// What the player does while it runs out: plays on, takes a break, or closes the game; or plays on while the device's
/// clock is set back a day, forward past the event's end, or twice back a day and forward by a minute less.
NAMED_ENUM(Pastime, Play, Break, Close, ClockBack, ClockForward, ClockBackAndForward);

constexpr auto BOOSTER = "vcp_booster_cash_3x_15m";
constexpr int BOOSTER_PRICE = 60;
constexpr float SCREEN_HEIGHT = 1920;
/// The starter offers of this backend, each on sale for an hour, so that one ends at every step.
constexpr int STARTER_OFFERS = 80;
constexpr int STARTER_OFFER_HOURS = 1;
constexpr double DAY = 86'400;

/// Makes the event end inside every step of every part, and inside the travel to the next sector, by the virtual
/// clock; then follows the tutorial to its end, plays on and goes back to the first sector.
class TimedEventTest : public TutorialTest {
protected:
    /// Plays a new player's game through, with the event at each moment met, or at only those given.
    void Sweep(TimedEvent event, Pastime way, std::set<std::string> only = {}) {
        _event = event;
        _way = way;
        _only = std::move(only);
        Met.clear();
        LedPast.clear();
        EndedEarly.clear();
        Outlived.clear();
        Researched.clear();
        SCOPED_TRACE(fmt::format("{} while the player does this: {}", event, way));
        if (event == TimedEvent::Offer)
            SellShortStarterOffers();
        PlayTheTutorialThrough();
        PlayOn();
        EXPECT_THAT(LedPast, testing::IsEmpty());
        EXPECT_THAT(EndedEarly, testing::IsEmpty());
        EXPECT_THAT(Outlived, testing::IsEmpty());
        for (const auto& [id, level] : Researched)
            EXPECT_EQ(Repositories().Product->GetProductDbo(id)->Level, level) << id;
    }

    /// "Core 4", or "Sector 9 on the way" while the player travels.
    static std::string Moment() {
        return SectorTransitionProcessor::IsUnderWay() ? Progress() + " on the way" : Progress();
    }

    /// Each moment at which the tutorial led the player, or the player travelled.
    std::set<std::string> Met;

private:
    static constexpr float FRAME = 0.1f;

    void PlayTheTutorialThrough() {
        StartGame({.Gems = 100'000, .IsPastTutorial = false, .IsNewToPrompts = true, .SeesOffers = true});
        const Action closePopup = [] { ClosePopup(); };
        ASSERT_TRUE(FollowToTheEndOf(Core, closePopup)) << Moment();
        ASSERT_TRUE(FollowToTheEndOf(Store, [&] {
            ClosePopup();
            Managers().Currency->IncreaseSoftCurrency(Worker(1).Price);
            if (!TapIfReached("BtnUnlock_Meat_Worker_Chicken"))
                ScrollBackTo("BtnUnlock_Meat_Worker_Chicken");
        })) << Moment();
        ASSERT_TRUE(FollowToTheEndOf(Product, closePopup)) << Moment();
        ASSERT_TRUE(FollowToTheEndOf(TutorialPartId::Sector, [&] {
            ClosePopup();
            if (Tutorial().IsPaused()) {
                TapIfReached("BtnUnlock_GalaxyMenu_SectorItem_2") || TapIfReached("BtnSkipForFree_SectorUnlock") ||
                    TapIfReached("BtnMenu_Galaxy");
            } else {
                TapIfReached("BtnMenu_Home");
                Managers().Currency->IncreaseSoftCurrency(Sector(2).UnLockPrice);
            }
        })) << Moment();
    }

    /// A minute in the second sector, and one back in the first, where a research that ended on the way completes.
    /// A player who closed the game on the way there starts again in the first.
    void PlayOn() {
        for (const char* sector : {"2", "1"}) {
            if (Repositories().Sector->CurrentSector()->Id != sector) {
                Managers().Sector->StartSectorChangeProcess(sector);
                ASSERT_TRUE(RunUntil([] { return !SectorTransitionProcessor::IsUnderWay(); })) << sector;
            }
            PlayFor(60);
            EXPECT_EQ(Repositories().Sector->CurrentSector()->Id, sector);
        }
    }

    bool FollowToTheEndOf(TutorialPartId part, const Action& whenFree) {
        constexpr int FRAMES_PER_TAP = 8;
        for (int frame = 1; frame * FRAME < 120 && !TutorialHelper::IsPartComplete(part); ++frame) {
            RunFrames(1, FRAME);
            CheckNothingIsLedPast();
            const bool isLed = TutorialHelper::IsTutorialActive() || SectorTransitionProcessor::IsUnderWay();
            if (isLed && Met.insert(Moment()).second && (_only.empty() || _only.contains(Moment())))
                LetAnEventRunOut();
            else if (frame % FRAMES_PER_TAP == 0 && !TapWhatIsAsked() && !IsShown("TutorialBlocker"))
                whenFree();
        }
        return TutorialHelper::IsPartComplete(part);
    }

    void PlayFor(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            RunFrames(10, FRAME);
            CheckNothingIsLedPast();
            ClosePopup();
        }
    }

    /// The end of the first part shows the planet's top, and the player scrolls back down.
    void ScrollBackTo(std::string_view name) {
        const Node* node = App().Scene().Find(name);
        if (node && node->WorldBounds().Center().Y > SCREEN_HEIGHT && !Managers().Popup->IsPopupOpen())
            Drag("FactoryList", {0, SCREEN_HEIGHT / 2 - node->WorldBounds().Center().Y}, 0.5);
    }

    static void ClosePopup() {
        if (const Ref<IZPopup> popup = Managers().Popup->CurrentPopup())
            popup->Hide();
    }

    bool TapIfReached(std::string_view name) {
        const Node* node = App().Scene().Find(name);
        const Control* control = node ? node->GetComponent<Control>() : nullptr;
        const bool isReached = node && Reach::ForTap(*node).Point && (!control || control->IsInteractable());
        if (isReached)
            Tap(name);
        return isReached;
    }

    bool TapWhatIsAsked() {
        return TapIfReached("NoInternetPopup/BtnOk") || TapIfReached("BtnTutorial") ||
               TapIfReached("VideoPopup/BtnHide") || TapIfReached("BtnCloseAd");
    }

    /// While a popup is open under the layer, the arrow, the bubble and the button may only lead into it.
    void CheckNothingIsLedPast() {
        if (!IsShown("BtnTutorial") && !IsShown("TutorialArrow") && !IsShown("TutorialBubble"))
            return;
        const Ref<IZPopup> popup = Managers().Popup->CurrentPopup();
        if (!popup || IsShown("NoInternetPopup") || IsShown("VideoPopup"))
            return;
        const Shared<TutorialStepDbo> step = Part(TutorialHelper::InProgressPart()).GetCurrentStepDbo();
        const Node* target = step ? App().Scene().Find(step->UIData->ActionObjectData.Name) : nullptr;
        if (!target || !target->IsWithin(popup->Node()))
            LedPast.insert(fmt::format("{} over {}", Moment(), popup->Node().Name()));
    }

    void LetAnEventRunOut() {
        const bool isTravelling = SectorTransitionProcessor::IsUnderWay();
        const std::optional<double> seconds = _event == TimedEvent::Research  ? RunResearch()
                                              : _event == TimedEvent::Booster ? RunBooster()
                                              : _event == TimedEvent::Offer   ? RunOffer()
                                                                              : RunAdFree();
        if (!seconds)
            return;
        if (_way == Pastime::Break)
            return Away(*seconds + 1);
        if (_way == Pastime::Close)
            return RestartGame(*seconds + 1);
        // What the device's clock is set to while the game runs is no time.
        MoveTheDeviceClock(*seconds);
        // A travel is over in moments: time passes while the game is paused, and the end falls in play.
        if (isTravelling)
            return Away(std::max(0.0, *seconds - 0.3));
        PlayToItsEnd(*seconds);
    }

    void MoveTheDeviceClock(double seconds) {
        if (_way == Pastime::ClockBack || _way == Pastime::ClockBackAndForward)
            Clock.Shift(-DAY);
        if (_way == Pastime::ClockForward)
            Clock.Shift(seconds + 1);
        if (_way == Pastime::ClockBackAndForward) {
            RunFrames(1, 1);
            Clock.Shift(DAY - 60);
        }
    }

    /// Plays on until the event's time is past, and checks that it ends neither before nor much after.
    void PlayToItsEnd(double seconds) {
        constexpr double SLACK_SECONDS = 2;
        const int played = _way == Pastime::ClockBackAndForward ? 1 : 0;
        const int before = std::max(static_cast<int>(std::floor(seconds - SLACK_SECONDS)) - played, 0);
        for (int second = 0; second < before; ++second) {
            RunFrames(1, 1);
            // The second pair of moves, midway.
            if (_way == Pastime::ClockBackAndForward && second == before / 2)
                MoveTheDeviceClock(seconds);
        }
        if (before > 0 && !EventRuns())
            EndedEarly.insert(Moment());
        RunFrames(static_cast<int>(2 * SLACK_SECONDS) + 1, 1);
        if (EventRuns())
            Outlived.insert(Moment());
    }

    /// The event that was let run out still counts down.
    bool EventRuns() const {
        switch (_event) {
        case TimedEvent::Research:
            return Managers().Research->IsResearchInProgress() && Managers().Research->TimerCounter() > 0;
        case TimedEvent::Booster:
            return BoosterHelper::GetTotal_TimeLeft(BoosterCategory::Booster, BoosterType::Cash_Multiplier) > 0;
        case TimedEvent::Offer: {
            const Shared<StarterOfferDbo> offer = Repositories().Offer->GetStarterOfferDbo();
            return offer && offer->Id == _offerId && !offer->IsExpired();
        }
        case TimedEvent::AdFree: return Managers().RemoveAds->IsActive();
        }
        return false;
    }

    /// The research that runs, or a new one of a product that the tutorial leaves alone; the seconds that it has left.
    std::optional<double> RunResearch() {
        ResearchProductManager& research = *Managers().Research;
        const PopupManager& popups = *Managers().Popup;
        if (!research.IsResearchInProgress()) {
            // One that began earlier would not have begun under the eyes of the research screens, which follow it.
            if (popups.IsPopupOpen(PopupName::ProductPopup) || popups.IsPopupOpen(PopupName::ProductResearchPopup))
                return std::nullopt;
            const std::string& sector = Repositories().Sector->CurrentSector()->Id;
            const SharedList<ProductDbo> products = Repositories().Sector->GetProductDboList(sector);
            // The lowest level's research is the shortest.
            const auto product = std::ranges::min_element(products, {}, [](const Shared<ProductDbo>& each) {
                return each->Id == TutorialConfig::PRODUCT_TUTORIAL_INTEGRITY_PRODUCT_ID ? INT_MAX : each->Level;
            });
            research.StartResearch_Request(*product);
            if (!RunUntil([&] { return research.IsResearchInProgress(); }, 5))
                return std::nullopt;
        }
        const Shared<ProductDbo>& product = research.ResearchingProductDbo();
        if (Repositories().Sector->CurrentSector()->Id == "1")
            Researched[product->Id] = product->Level + 1;
        return research.TimerCounter();
    }

    /// A booster bought with gems and used; the seconds that it has left.
    std::optional<double> RunBooster() {
        CallBackend("PurchaseItem",
                    fmt::format(R"({{"CatalogVersion": "StoreCatalog_v2", "ItemId": "{}", "VirtualCurrency": "HC",
                                     "Price": {}}})",
                                BOOSTER, BOOSTER_PRICE));
        Managers().Store->OnPurchaseVCPItemSuccessEvent({BOOSTER});
        RunFrames(3);
        std::optional<bool> isUsed;
        BoosterManager& boosters = *Managers().Booster;
        boosters.OnBoosterActivatedEvent.Add(this, [&](const BoosterActivatedEventArgs& e) { isUsed = e.IsSuccess; });
        boosters.Use(BOOSTER, 1);
        RunUntil([&] { return isUsed.has_value(); }, 5);
        boosters.OnBoosterActivatedEvent.RemoveAll(this);
        if (!isUsed.value_or(false))
            return std::nullopt;
        return BoosterHelper::GetTotal_TimeLeft(BoosterCategory::Booster, BoosterType::Cash_Multiplier);
    }

    /// The starter offer on sale, after the game has asked for it as its timer does; the seconds that it has left,
    /// after which the next one goes on sale. The first begins the sequence, as the session after the research lesson
    /// does.
    std::optional<double> RunOffer() {
        const OfferRepository& offers = *Repositories().Offer;
        if (offers.GetStarterOfferStatusInfo()->Initialized)
            Managers().Offer->RequestCommand_UpdateOfferList();
        else
            Services().Offer->RequestCommand_InitializeStarterOffer(false);
        const auto isOnSale = [&] {
            const Shared<StarterOfferDbo> offer = offers.GetStarterOfferDbo();
            return offer && !offer->IsExpired();
        };
        // The last one stays on sale.
        if (!RunUntil(isOnSale, 5) || offers.GetStarterOfferDbo()->IsLast())
            return std::nullopt;
        _offerId = offers.GetStarterOfferDbo()->Id;
        return (offers.GetStarterOfferDbo()->EndDate - DateTime::UtcNow()).TotalSeconds();
    }

    /// The ad-free trial, claimed as its gift popup does; the seconds that it has left.
    std::optional<double> RunAdFree() {
        RemoveAdsManager& removeAds = *Managers().RemoveAds;
        if (Repositories().RemoveAds->IsFreeRewardGranted())
            return std::nullopt;
        removeAds.RequestCommad_GiveFreeRemoveAdsReward();
        if (!RunUntil([&] { return removeAds.IsActive(); }, 5))
            return std::nullopt;
        return (removeAds.ActiveRemoveAds()->EndDate - DateTime::UtcNow()).TotalSeconds();
    }

    /// The starter offers follow one another for long enough to reach the tutorial's end.
    void SellShortStarterOffers() {
        ConfigureBackend([](Json& config) {
            Json offers = config["OfferConfig"];
            Json starter = offers["StarterOfferConfigData"];
            Json::Items kinds = starter["OfferConfigs"].AsArray();
            for (Json& kind : kinds)
                kind.Set("Duration", STARTER_OFFER_HOURS);
            // Two take turns, since the game tells the next offer from the one before by its id.
            Json::Items sequence;
            for (int offer = 0; offer < STARTER_OFFERS; ++offer)
                sequence.push_back(kinds.at(offer % 2)["Id"]);
            sequence.push_back(kinds.back()["Id"]);
            starter.Set("OfferConfigs", Json::Array(std::move(kinds)));
            starter.Set("OfferSequence", Json::Array(std::move(sequence)));
            offers.Set("StarterOfferConfigData", std::move(starter));
            config.Set("OfferConfig", std::move(offers));
        });
    }

    TimedEvent _event{};
    Pastime _way{};
    std::string _offerId; ///< Of the starter offer that was let run out.
    std::set<std::string> _only;
    /// Where the layer led the player past a popup under it, and which.
    std::set<std::string> LedPast;
    /// Where the event, let run out in play, ended before its time, or went on past it.
    std::set<std::string> EndedEarly;
    std::set<std::string> Outlived;
    /// Each researched product of the first sector, and the level that it must reach.
    std::map<std::string, int> Researched;
};

/// Each start is a new player's.
class TimedResearchTest : public TimedEventTest, public testing::WithParamInterface<Pastime> {};

TEST_P(TimedResearchTest, EndingWhileTheSectorPartLeadsItWaitsForThePartsEnd) {
    Sweep(TimedEvent::Research, GetParam(), {"Sector 1", "Sector 2", "Sector 3"});
}

TEST_P(TimedResearchTest, EndingOnTheWayToTheNextSectorItCompletesBackInItsOwn) {
    Sweep(TimedEvent::Research, GetParam(), {"Sector 9 on the way"});
}

INSTANTIATE_TEST_SUITE_P(, TimedResearchTest, testing::Values(Pastime::Play, Pastime::Break, Pastime::Close),
                         [](const testing::TestParamInfo<Pastime>& info) { return std::string(ToString(info.param)); });

class TimedEventSweepTest : public TimedEventTest,
                            public testing::WithParamInterface<std::tuple<TimedEvent, Pastime>> {};

TEST_P(TimedEventSweepTest, NothingThatEndsByItselfStrandsThePlayerOrBreaksATravel) {
    Sweep(std::get<TimedEvent>(GetParam()), std::get<Pastime>(GetParam()));
    // A step that lasts a frame may pass unmet, but not one where the player is led, nor the travel.
    EXPECT_THAT(Met, testing::IsSupersetOf({"Core 5", "Store 3", "Product 1", "Product 4", "Sector 1", "Sector 3",
                                            "Sector 8", "Sector 9 on the way"}));
}

/// A player has the trial once, so each start meets its end at one moment: one after the store's lesson, which
/// offers it.
class TimedAdFreeTest : public TimedEventTest, public testing::WithParamInterface<std::tuple<std::string, Pastime>> {};

TEST_P(TimedAdFreeTest, ItsEndWaitsForThePartToLetGo) {
    const auto& [moment, way] = GetParam();
    Sweep(TimedEvent::AdFree, way, {moment});
    EXPECT_TRUE(Met.contains(moment));
    // The offer to stay ad-free, which the part holds back.
    EXPECT_TRUE(WasLogged("ShowDefault: RemoveAdsOfferPopup"));
}

std::string NameOf(const testing::TestParamInfo<std::tuple<TimedEvent, Pastime>>& info) {
    return fmt::format("{}_{}", std::get<TimedEvent>(info.param), std::get<Pastime>(info.param));
}

// A research or an offer under play lasts an hour at each step, and the booster a quarter.
INSTANTIATE_TEST_SUITE_P(, TimedEventSweepTest,
                         testing::Values(std::tuple(TimedEvent::Research, Pastime::Break),
                                         std::tuple(TimedEvent::Booster, Pastime::Play),
                                         std::tuple(TimedEvent::Offer, Pastime::Break)),
                         NameOf);
// The rest is for make soak, and --gtest_also_run_disabled_tests.
INSTANTIATE_TEST_SUITE_P(
    DISABLED_Sweep, TimedEventSweepTest,
    testing::Values(std::tuple(TimedEvent::Research, Pastime::Play), std::tuple(TimedEvent::Research, Pastime::Close),
                    std::tuple(TimedEvent::Booster, Pastime::Break), std::tuple(TimedEvent::Booster, Pastime::Close),
                    std::tuple(TimedEvent::Offer, Pastime::Play), std::tuple(TimedEvent::Offer, Pastime::Close),
                    std::tuple(TimedEvent::Research, Pastime::ClockBack),
                    std::tuple(TimedEvent::Booster, Pastime::ClockBack),
                    std::tuple(TimedEvent::Research, Pastime::ClockForward),
                    std::tuple(TimedEvent::Research, Pastime::ClockBackAndForward),
                    std::tuple(TimedEvent::Booster, Pastime::ClockForward),
                    std::tuple(TimedEvent::Booster, Pastime::ClockBackAndForward),
                    std::tuple(TimedEvent::Offer, Pastime::ClockBack),
                    std::tuple(TimedEvent::Offer, Pastime::ClockForward),
                    std::tuple(TimedEvent::Offer, Pastime::ClockBackAndForward)),
    NameOf);

std::string AdFreeName(const testing::TestParamInfo<std::tuple<std::string, Pastime>>& info) {
    std::string name = fmt::format("{}_{}", std::get<std::string>(info.param), std::get<Pastime>(info.param));
    std::ranges::replace(name, ' ', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, TimedAdFreeTest,
                         testing::Combine(testing::Values("Sector 3"),
                                          testing::Values(Pastime::Play, Pastime::Break, Pastime::Close)),
                         AdFreeName);
// The other steps after the store's lesson, and the travel, are for make soak. Sector steps 6, 7 and 9 pass within a
// frame, or on the way.
INSTANTIATE_TEST_SUITE_P(DISABLED_Sweep, TimedAdFreeTest,
                         testing::Combine(testing::Values("Product 1", "Product 2", "Product 3", "Product 4",
                                                          "Product 5", "Product 6", "Product 7", "Sector 1", "Sector 2",
                                                          "Sector 4", "Sector 5", "Sector 8", "Sector 9 on the way"),
                                          testing::Values(Pastime::Play, Pastime::Break, Pastime::Close)),
                         AdFreeName);

} // namespace
} // namespace vantrel
