/*
 * Taps through the upgrade popups of workers, factories and transporters in a running game, and
 * compares their labels with levels, cash, gems and what the backend was sent. Start() sets up the
 * game with a fixed balance; Open(), Buy() and Close() then build button names from the current
 * Kind, so one test body serves three popups. Level gems show in two balances, Gems() in the game
 * and BackendGems() on the backend, and the reward tests follow how closing a popup brings them
 * together. The plain fixture tests cover navigation, warnings and layout.
 */
#include "backend/protocol/PFCommandFunctionNames.h"
#include "data/formulas/FeatureCalculator.h"
#include "data/line/PlanetDbo.h"
#include "data/line/ProductDbo.h"
#include "data/line/SectorDbo.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/taps/ClickUIManager.h"
#include "engine/ui/Slider.h"
#include "framework/util/ZDoubleExtension.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendError.h"
#include "screens/PlanetPopupTest.h"
#include "screens/upgrades/UpgradeFeatureInfoControl.h"
#include "screens/upgrades/WarningBarView.h"
#include "support/game/SentAnalytics.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

using testing::Contains;
using testing::HasSubstr;

class DepartmentPopupTest : public PlanetPopupTest {
protected:
    /// Nothing is earned, and no interstitial comes between a tap and its popup.
    void Start(
        double cash, const Action& prepare = [] {}) {
        // The ads are set inside the preparation step, ahead of the caller's own changes.
        StartWith(2, cash, [&] {
            SetAds(AdCondition::NoFill);
            prepare();
        });
        Starve();
        // Set again after the income has stopped, so that the balance is exactly the caller's and
        // a later difference is the price of a purchase alone.
        SetCash(cash);
    }

    static float SliderValue(std::string_view name) { return Find(name).GetComponent<Slider>()->Value(); }
};

struct Kind {
    std::string Name;
    std::string Opener;
    std::string Id; ///< In the names of the popup's buttons.
    // Looked up by a function, not held as a reference, because the list of kinds is built when
    // the tests are registered, before a game has loaded its data.
    DepartmentDbo& (*Dbo)();
    int (*MaxLevel)();
};

// PrintToStringParamName takes the test's suffix from here, so a Name must be unique and made of
// letters, digits or underscores.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.Name;
}

class EveryDepartmentTest : public DepartmentPopupTest, public testing::WithParamInterface<Kind> {
public:
    static std::vector<Kind> Kinds() {
        return {{"Worker", "BtnUpgrade_Meat_Worker_Cow", "Meat_Worker_Cow", []() -> DepartmentDbo& { return Worker(); },
                 [] { return Worker().MaxLevel; }},
                {"Factory", "BtnUpgrade_Factory_Meat", "Factory_Meat", []() -> DepartmentDbo& { return Factory(); },
                 [] { return Factory().MaxLevel; }},
                {"Transporter", "BtnUpgrade_Transporter_Factory_Meat", "Factory_Meat",
                 []() -> DepartmentDbo& { return *Factory().TransporterDbo; },
                 [] { return Factory().TransporterDbo->MaxLevel; }}};
    }

protected:
    void Open() { Press(GetParam().Opener); }
    void Buy() { Press(Button("BtnUpgrade")); }
    void Close() { Press(Button("BtnHide")); }
    // The prefix "BtnUpgrade" gives "BtnUpgrade_WorkerPopup_Meat_Worker_Cow" for the worker. The
    // factory and the transporter share the Id Factory_Meat, and the Name in the middle keeps
    // their buttons apart.
    static std::string Button(std::string_view prefix) {
        return fmt::format("{}_{}Popup_{}", prefix, GetParam().Name, GetParam().Id);
    }
    static std::string Offer() { return TextOf(Button("BtnUpgrade") + "/Label"); }
    static DepartmentDbo& Dbo() { return GetParam().Dbo(); }
};

// With the prefix left empty, the test names start with the suite's name and end in /Worker,
// /Factory or /Transporter.
INSTANTIATE_TEST_SUITE_P(, EveryDepartmentTest, testing::ValuesIn(EveryDepartmentTest::Kinds()),
                         testing::PrintToStringParamName());

// One level is bought at the step the popup starts with, then ten: 1 + 1 + 10 = 12.
TEST_P(EveryDepartmentTest, TheChosenStepIsBoughtAtItsPriceRememberedAndReportedOnce) {
    Start(1e4);
    SentAnalytics sent;
    Open();
    Buy();
    Press("BtnToggle_x10");
    EXPECT_EQ(Offer(), "Level Up x10");
    const std::string price = TextOf("TxtUpgradeValue");
    const double before = Cash();
    Buy();
    EXPECT_EQ(Dbo().Level, 12);
    EXPECT_EQ(TextOf("LevelPlate/TxtLevel"), "12");
    // The label holds shortened text, so the cash spent goes through the same formatter before
    // they are compared.
    EXPECT_EQ(ZDoubleExtension::FormatDouble(before - Cash()), price);

    Close();
    Open();
    EXPECT_EQ(Offer(), "Level Up x10");
    Close();
    const std::string event = GetParam().Name + "LevelUp";
    // Both purchases fall into one event, from level 1 to level 12. The popup was closed a second
    // time with nothing bought, and that must add no event.
    EXPECT_EQ(std::ranges::count(sent.Names(AnalyticsSink::Firebase), event), 1);
    EXPECT_THAT(sent.Lines(AnalyticsSink::Firebase), Contains(HasSubstr(R"("level":"1","level_upgraded":"12")")));
}

TEST_P(EveryDepartmentTest, MaxOffersOneLevelToAPlayerWithoutCashAndThenWhatItShows) {
    Start(0);
    Open();
    Press("BtnToggle_Max");
    EXPECT_EQ(Offer(), "Level Up x1");
    Buy();
    EXPECT_EQ(Dbo().Level, 1);

    // The cash changes while the popup is open, so the offer has to follow the balance without
    // being reopened.
    SetCash(1e3);
    // Read before buying, since the purchase changes the label. The level was still 1, so the
    // level reached minus one is the number of levels bought.
    const std::string offer = Offer();
    Buy();
    EXPECT_EQ(offer, fmt::format("Level Up x{}", Dbo().Level - 1));
}

TEST_P(EveryDepartmentTest, AStepStopsAtTheLastLevel) {
    // Three levels are left, so a step of 50 is cut to 3. The huge balance makes sure that the
    // last level, not the cash, sets the limit.
    Start(1e250, [] { Dbo().Level = GetParam().MaxLevel() - 3; });
    Open();
    Press("BtnToggle_x50");
    EXPECT_EQ(Offer(), "Level Up x3");
    Buy();
    EXPECT_EQ(Dbo().Level, GetParam().MaxLevel());
    EXPECT_TRUE(IsShown("ImgUpgradeDisable"));
    for (const std::string& gone : {Button("BtnUpgrade"), std::string("TxtIncValue"), std::string("TxtRewardValue")})
        EXPECT_FALSE(IsShown(gone)) << gone;
}

TEST_P(EveryDepartmentTest, LevelRewardsArePaidAtOnceAndConfirmedOnceAtTheClose) {
    Start(1e100);
    const LevelRewardConfig& config = *Dbo().LevelRewardConfig;
    Open();
    EXPECT_EQ(TextOf("TxtLevelRewardInfo"), fmt::format("Next reward available at level: {}", config.LevelInterval));
    Press("BtnToggle_x50");
    // A full ghost slider shows that the chosen step reaches the next reward.
    EXPECT_EQ(SliderValue("SliderGhostLevelReward"), 1);
    Buy();
    Buy();
    // Two steps of 50 lead from level 1 to 101. The integer division comes first and counts the
    // rewards passed: an interval of 25, for example, gives 101 / 25 = 4 rewards, each of the
    // configured amount.
    const int earned = 101 / config.LevelInterval * static_cast<int>(config.Reward->Amount);
    EXPECT_EQ(Gems(), earned);
    // The game shows the gems at once, while the backend hears of them when the popup closes.
    EXPECT_EQ(BackendGems(), 0);

    Close();
    // One request carries the rewards of both purchases, and the equal balances below show that
    // its answer does not add the gems a second time.
    EXPECT_EQ(Network.Sent(PFCommandFunctionNames::Reward_Give).size(), 1u);
    EXPECT_EQ(BackendGems(), earned);
    EXPECT_EQ(Gems(), earned);
}

TEST_P(EveryDepartmentTest, LevelGemsThatTheBackendCouldNotKeepStayShownThroughRestartsAndArePaidOnce) {
    Start(1e100);
    const LevelRewardConfig& config = *Dbo().LevelRewardConfig;
    // Set before the popup opens, so that the report sent at its close meets the failure.
    Network.Fail(PFCommandFunctionNames::Reward_Give, BackendErrorCode::InternalServerError, NO_ROOM_MESSAGE);
    Open();
    Press("BtnToggle_x50");
    Buy();
    Close();
    const int earned = 51 / config.LevelInterval * static_cast<int>(config.Reward->Amount);
    // Were nothing earned, the comparisons of balances below would hold without proving anything.
    ASSERT_GT(earned, 0);
    EXPECT_EQ(BackendGems(), 0);

    RestartGame(); // Its past progress pays them.
    EXPECT_EQ(Gems(), earned);
    RunFor(6);
    EXPECT_EQ(BackendGems(), earned);
    EXPECT_EQ(Gems(), earned);
    EXPECT_FALSE(IsShown("RewardPopup"));
    // A second restart would show the gems twice if they still counted as unpaid after the backend
    // had kept them.
    RestartGame();
    EXPECT_EQ(Gems(), earned);
}

TEST_P(EveryDepartmentTest, LevelGemsThatAReportPaidWhoseReplyWasLostAreCountedOnceAfterARestart) {
    Start(1e100);
    const LevelRewardConfig& config = *Dbo().LevelRewardConfig;
    // The backend carries out the request and only the answer is lost, so the game can't know that
    // these gems were paid. The check of BackendGems() below confirms that they were.
    Network.DropReply(PFCommandFunctionNames::Reward_Give);
    Open();
    Press("BtnToggle_x50");
    Buy();
    Close();
    RunFor(1);
    const int earned = 51 / config.LevelInterval * static_cast<int>(config.Reward->Amount);
    ASSERT_EQ(BackendGems(), earned);
    Open();
    Buy(); // Shown, and not yet reported when the game closes.

    Network.Heal();
    RestartGame();
    // The game's balance is held against the backend's. Adding the gems of the lost answer again
    // on top of the backend's balance would put the game ahead.
    EXPECT_EQ(Gems(), BackendGems());
    RunFor(6);
    // The increase comes from the second purchase, which had not been reported before the restart.
    EXPECT_GT(BackendGems(), earned);
    EXPECT_EQ(Gems(), BackendGems());
}

TEST_F(DepartmentPopupTest, OfflineUpgradesShowAndPayNoReward) {
    Start(1e100);
    SetNetwork(NetworkCondition::Off);
    Press("BtnUpgrade_Meat_Worker_Cow");
    Press("BtnToggle_x50");
    Press("BtnUpgrade_WorkerPopup_Meat_Worker_Cow");
    // Level 51 lies past a reward level, as the online tests show, so the missing gems are due to
    // the lost connection.
    EXPECT_EQ(Worker().Level, 51);
    EXPECT_FALSE(IsShown("WorkerPopup/RewardContainer"));
    EXPECT_EQ(Gems(), 0);
}

TEST_F(DepartmentPopupTest, TheSupplyWarningGoesOnceItsLevelIsReached) {
    // Calls StartWith() directly, so Starve() is not applied here as it is in the other tests.
    StartWith(2, 1e100, [] { SetAds(AdCondition::NoFill); });
    Press("BtnUpgrade_Transporter_Factory_Meat");
    EXPECT_THAT(TextOf("TransporterPopup/TxtWarning"), HasSubstr(" Level Spaceship needed!"));
    Press("BtnToggle_x50");
    Press("BtnUpgrade_TransporterPopup_Factory_Meat");
    EXPECT_FALSE(IsShown("TransporterPopup/TxtWarning"));
}

TEST_F(DepartmentPopupTest, TheArrowsLeadThroughTheWorkersAndTheirProducts) {
    // Product level 6 is the last one and level 5 the one before it, so the two workers show both
    // states of the product button.
    Start(0, [] {
        Worker(0).ProductDbo->Level = 6;
        Worker(1).ProductDbo->Level = 5;
    });
    Press("BtnUpgrade_Meat_Worker_Cow");
    EXPECT_FALSE(IsShown("BtnNavigatePrevious"));
    EXPECT_TRUE(IsShown("BtnMaxProduct"));
    EXPECT_FALSE(IsShown("WorkerPopup/BtnProduct"));

    Press("BtnNavigateNext");
    EXPECT_EQ(TextOf("WorkerPopup/TxtTitle"), "#2: " + Worker(1).Name);
    // The popup shows the product one ahead of the stored level: 5 reads as "6/6" and takes the
    // name of product 6.
    EXPECT_EQ(TextOf("WorkerPopup/TxtProductLevel"), "6/6");
    EXPECT_EQ(TextOf("WorkerPopup/TxtProductName"), Worker(1).ProductDbo->GetProductName(6));
    EXPECT_FALSE(IsShown("BtnMaxProduct"));
    EXPECT_FALSE(IsShown("BtnNavigateNext"));

    // Raises the event by hand with an empty position callback, as the test needs the popup's
    // reaction and no indicator on the planet.
    const auto breakDown = [](const WorkerDbo& worker) {
        Managers().ClickUI->OnShowWorkerMalfunctionIndicatorRequestedEvent(
            {.WorkerId = worker.Id, .OnSetWorkerMalfunctionPosition = [](const Ref<Node>&) {}});
    };
    // The popup is showing Worker(1). A breakdown of the other worker leaves the arrow alone; one
    // of the shown worker hides it.
    breakDown(Worker(0));
    EXPECT_TRUE(IsShown("BtnNavigatePrevious"));
    breakDown(Worker(1));
    EXPECT_FALSE(IsShown("BtnNavigatePrevious"));
    EXPECT_TRUE(IsShown("WorkerMalfunctionContainer"));
}

TEST_F(DepartmentPopupTest, TheProductsPopupsLeadBackToTheWorker) {
    Start(0);
    Press("BtnUpgrade_Meat_Worker_Cow");
    for (const auto& [button, popup] :
         {std::pair{"BtnProductInfo", PopupName::ProductInfoPopup}, {"BtnProduct", PopupName::ProductPopup}}) {
        Press(fmt::format("WorkerPopup/{}", button));
        ASSERT_TRUE(Managers().Popup->IsPopupOpen(popup));
        Press(fmt::format("{}/BtnHide", popup));
        EXPECT_EQ(TextOf("WorkerPopup/TxtTitle"), "#1: " + Worker().Name);
    }
}

TEST_F(DepartmentPopupTest, TheNeedleStandsInTheStretchOfItsNeed) {
    Start(0);
    Press("BtnUpgrade_Meat_Worker_Cow");
    Node& bar = Find("FactoryWarningBar");
    struct Case {
        double Need;
        std::size_t Stretch;
        float Share;
    };
    // Needs below 10 fall in the first stretch, from 10 in the second and from 20 in the third, so
    // a limit belongs to the stretch above it. A need of 15 lies (15 - 10) / (20 - 10) = 0.5 along
    // the second. The third has no upper end: 21 stands at its middle, and 1e200 at its end within
    // the tolerance.
    for (const Case& c : {Case{5, 0, 0.5f}, {10, 1, 0}, {15, 1, 0.5f}, {20, 2, 0}, {21, 2, 0.5f}, {1e200, 2, 1}}) {
        bar.GetComponent<WarningBarView>()->Init({.FactoryDbo = Sector().PlanetDbo->FactoryDboList[0],
                                                  .AlarmValue = 20,
                                                  .SleepValue = 10,
                                                  .ArrowValue = c.Need});
        const Node& stretch = *bar.Find("RealArrow")->Children().at(c.Stretch);
        EXPECT_TRUE(stretch.IsActiveInHierarchy()) << c.Need;
        EXPECT_NEAR(stretch.GetComponent<Slider>()->Value(), c.Share, 1e-5) << c.Need;
    }
}

TEST_F(DepartmentPopupTest, TheWidestAmountsKeepClearOfTheirRowsCaptions) {
    Start(0);
    Press("BtnUpgrade_Meat_Worker_Cow");
    for (const std::string name : {"MineralPerSecond", "ProductValue"}) {
        Node& row = Find(name);
        for (const double amount : {5.0, 888.88e129, 1e250}) {
            row.GetComponent<UpgradeFeatureInfoControl>()->SetCurrentValue(amount);
            row.GetComponent<UpgradeFeatureInfoControl>()->SetIncValue(amount);
            // A frame has to pass before the new texts are measured.
            RunFrames(1);
            const Node& amounts = *row.Find("TxtCurrentValue")->Parent();
            float width = 0;
            for (const auto& child : amounts.Children())
                width += child->IsActiveInHierarchy() ? child->Size().X + 14 : 0;
            // Each active child added its width and a gap of 14, which is one gap too many. Widths
            // of 100 and 50 sum to 178, and 178 - 14 = 164 is the space they take.
            EXPECT_LE(width - 14, amounts.Size().X) << name << ' ' << amount;
        }
    }
}

} // namespace
} // namespace vantrel
