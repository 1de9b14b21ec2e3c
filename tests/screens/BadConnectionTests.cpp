/*
 * Runs each action that needs the backend on a dead line and on a flaky one, and checks that no
 * spinner stays and that a player can tap their way back to the planet. A table gives each action
 * two functions: one that gets there while the line is good, and one that acts once it is bad. The
 * test then waits for requests to settle, looks for spinners, walks back by the best exit it can
 * reach, restores the line and looks for spinners again. The fixture's steps are public because
 * the table's functions, which are not its members, call them.
 */
#include "MenuTest.h"
#include "data/line/SectorDbo.h"
#include "data/line/WorkerDbo.h"
#include "engine/host/Reach.h"
#include "engine/render/Image.h"
#include "engine/ui/Control.h"
#include "shell/AppConfig.h"
#include "shell/ReviewManager.h"
#include "shell/states/MainGameState.h"

namespace vantrel {
namespace {

/// The buttons that lead out of a screen, by how their names begin, the best first.
constexpr std::string_view WAYS_OUT[] = {"BtnCloseAd", "BtnHide", "BtnClose", "BtnBack",  "BtnNotNow",
                                         "BtnDecline", "BtnDone", "BtnOk",    "BtnClaim", "BtnMenu_Home"};

/// Long enough for every resend and time-out of a request, and for the slowest of a flaky line's replies.
constexpr double SETTLING_SECONDS = 40;
// Keeps two screens whose exits lead to each other from holding the test forever.
constexpr int MOST_STEPS_BACK = 30;

class BadConnectionTest;

/// One action that the backend decides: how a player gets to it on a good line, and what they tap on the bad one.
struct ServerAction {
    std::string_view Name;
    // Whatever this does is done before the network changes, so a failure here is not the bad
    // line's doing.
    std::function<void(BadConnectionTest&)> GetThere;
    std::function<void(BadConnectionTest&)> Act;
    bool IsNewToPrompts = false;
};

class BadConnectionTest : public MenuTest, public testing::WithParamInterface<std::tuple<int, NetworkCondition>> {
public:
    /// A player of the first sector with the fare to the second, gems, and five workers of whom two may research.
    void StartPlaying(bool isNewToPrompts) {
        StartGame({.Gems = 500, .IsNewToPrompts = isNewToPrompts, .Prepare = [] {
                       OpenFactory(5);
                       Worker(0).Level = Worker(1).Level = 10;
                       // Taken from the sector's own price, so the player can pay the fare
                       // whatever the data says.
                       Sector().SoftCurrency = Sector(2).UnLockPrice;
                   }});
    }

    void OpenMenu(GameMenuId menuId) { MenuTest::OpenMenu(menuId); }
    void Press(std::string_view name) { MenuTest::Press(name); }
    /// For what a bad line may or may not bring up.
    bool Appears(std::string_view name, double patience = 10) {
        // Running out of patience gives false and fails nothing, so an action can go on either
        // way.
        return RunUntil([&] { return IsShown(name); }, patience);
    }
    void PressIfShown(std::string_view name, double patience = 10) {
        if (Appears(name, patience))
            Press(name);
    }
    void Wait(double seconds) { RunFor(seconds); }
    void GoAway(double seconds) { Away(seconds); }
    void TypeInto(std::string_view field, std::string_view text) {
        Tap(field);
        Type(text);
    }
    void StartResearch() {
        OpenMenu(GameMenuId::Product);
        Press("BtnOpen_ProductMenuItem_Product_Cow");
        Press("BtnResearch_ProductItem_Product_Cow");
    }
    void WatchAdIfShown() {
        if (Appears("BtnCloseAd")) {
            RunFor(5.5);
            Press("BtnCloseAd");
        }
    }

protected:
    // Spinners are known by their sprite, whatever their nodes are called, and only those on
    // active nodes count. The paths are returned so that a failed check names the spinner that
    // stayed.
    static std::vector<std::string> ShownSpinners() {
        std::vector<std::string> spinners;
        Root().Visit([&](Node& node) {
            const Image* image = node.GetComponent<Image>();
            if (node.IsActiveInHierarchy() && image && image->Sprite().Name() == "Kit_Spinner")
                spinners.push_back(node.Path());
        });
        return spinners;
    }

    // The support view and the sign-in sheet are asked for by name, apart from the popup manager,
    // so that neither can lie over the home menu unnoticed.
    static bool IsAtPlanet() {
        return !Managers().Popup->IsPopupOpen() && IsShown("PlanetView") &&
               States().MainGameState->GetCurrentGameMenuId() == GameMenuId::Home && !IsShown("SupportUIView") &&
               !IsShown("SignInSheet");
    }

    /// Taps the best way out that a player can reach, if there is one.
    bool TapWayOut() {
        // One slot for each entry of WAYS_OUT, in the same order, null until a button fits it.
        std::vector<Node*> ways(std::size(WAYS_OUT));
        Root().Visit([&](Node& node) {
            const Control* control = node.GetComponent<Control>();
            // A button that is hidden, disabled or has no point a tap could reach is no way out,
            // even if its name fits.
            if (!node.IsActiveInHierarchy() || !control || !control->IsInteractable() || !Reach::ForTap(node).Point)
                return;
            for (std::size_t way = 0; way < ways.size(); ++way)
                if (!ways[way] && node.Name().starts_with(WAYS_OUT[way]))
                    ways[way] = &node;
        });
        // The first filled slot is the best way: with BtnHide and BtnOk both in reach, BtnHide is
        // tapped.
        const auto best = std::ranges::find_if(ways, [](const Node* node) { return node != nullptr; });
        if (best == ways.end())
            return false;
        // Tapped only after the walk, since a tap may change the tree that `Visit` goes through.
        Host().Tap(**best);
        return true;
    }

    void ExpectAWayBackToThePlanet() {
        // Already being at the planet takes no steps. The second after each tap gives the screen
        // time to close before the next look.
        for (int step = 0; step < MOST_STEPS_BACK && !IsAtPlanet(); ++step) {
            ASSERT_TRUE(TapWayOut()) << "no way out after " << step << " steps";
            RunFor(1);
        }
        EXPECT_TRUE(IsAtPlanet());
    }
};

// The test parameter is an index into this table, and `Name` becomes part of the test's name, so
// names must be unique and made of letters and digits.
const ServerAction ACTIONS[] = {
    {"SectorUnlock", [](BadConnectionTest& test) { test.OpenMenu(GameMenuId::Galaxy); },
     [](BadConnectionTest& test) { test.Press("BtnUnlock_GalaxyMenu_SectorItem_2"); }},
    {"SectorSkip",
     [](BadConnectionTest& test) {
         test.OpenMenu(GameMenuId::Galaxy);
         // The unlock itself is made on the good line, so that only the skip meets the bad one.
         test.Press("BtnUnlock_GalaxyMenu_SectorItem_2");
     },
     [](BadConnectionTest& test) { test.Press("BtnSkip_SectorUnlock"); }},
    {"ResearchStart",
     [](BadConnectionTest& test) {
         test.OpenMenu(GameMenuId::Product);
         test.Press("BtnOpen_ProductMenuItem_Product_Cow");
     },
     [](BadConnectionTest& test) { test.Press("BtnResearch_ProductItem_Product_Cow"); }},
    {"ResearchByWaiting",
     [](BadConnectionTest& test) {
         // Research begins on the good line; the hour away and the return fall on the bad one.
         test.StartResearch();
         test.Press("BtnHide_ResearchComplete");
     },
     [](BadConnectionTest& test) { test.GoAway(3600); }},
    {"ResearchByAd", [](BadConnectionTest& test) { test.StartResearch(); },
     [](BadConnectionTest& test) {
         test.Press("BtnAdWatch");
         test.WatchAdIfShown();
     }},
    {"ResearchByGems", [](BadConnectionTest& test) { test.StartResearch(); },
     [](BadConnectionTest& test) { test.Press("BtnSkip_ProductResearch"); }},
    {"AdCampaign",
     [](BadConnectionTest& test) {
         test.Wait(2);
         test.Press("BtnAdCampaign");
         ASSERT_TRUE(test.Appears("BtnWatchAd", SETTLING_SECONDS));
     },
     [](BadConnectionTest& test) {
         test.Press("BtnWatchAd");
         test.WatchAdIfShown();
     }},
    {"Link", [](BadConnectionTest& test) { test.Press("BtnSettings"); },
     [](BadConnectionTest& test) {
         test.Press("BtnFacebookConnect");
         // On a bad line the sheet may never come up, and typing into a missing field would fail
         // the test for the wrong reason.
         if (test.Appears("SignInSheet", 5)) {
             test.TypeInto("InputName", "Ada");
             test.TypeInto("InputPassphrase", "open sesame");
             test.Press("BtnSignIn");
         }
         // If the link fails with an offer to retry, one more attempt is made on the same bad
         // line.
         test.PressIfShown("BtnTryAgain", SETTLING_SECONDS);
     }},
    {"SupportSend", [](BadConnectionTest& test) { test.Press("BtnSettings"); },
     [](BadConnectionTest& test) {
         test.Press("BtnSupport");
         if (test.Appears("InputMessage", 5)) {
             test.TypeInto("InputMessage", "The belt has stopped.");
             test.Press("BtnSend");
         }
     }},
    {"Review",
     [](BadConnectionTest& test) {
         test.Wait(5);
         AppConfig::Instance().AppUrlStore = "https://vantrel.example/download";
         Managers().Review->ShowReviewPopup();
         test.Wait(0.5);
         test.Press("ReviewPopup/BtnCollect");
     },
     [](BadConnectionTest& test) { test.Press("BtnDecline"); }, true},
};

TEST_P(BadConnectionTest, LeavesNoSpinnerAndAWayBackToThePlanet) {
    const auto& [index, network] = GetParam();
    const ServerAction& action = ACTIONS[index];
    StartPlaying(action.IsNewToPrompts);
    action.GetThere(*this);
    SetNetwork(network);
    action.Act(*this);
    RunFor(SETTLING_SECONDS);
    // Checked before the walk back, which would close the screens that a spinner might be left on.
    EXPECT_THAT(ShownSpinners(), testing::IsEmpty());
    ExpectAWayBackToThePlanet();
    // Requests that were held back may go out again now; another settling time shows that they
    // bring no spinner back.
    SetNetwork(NetworkCondition::On);
    RunFor(SETTLING_SECONDS);
    EXPECT_THAT(ShownSpinners(), testing::IsEmpty());
}

// Ten actions on two kinds of line make 20 tests, and a new row in the table adds two more by
// itself.
INSTANTIATE_TEST_SUITE_P(, BadConnectionTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(ACTIONS))),
                                          testing::Values(NetworkCondition::Off, NetworkCondition::Flaky)),
                         [](const auto& info) {
                             // Gives names such as SectorUnlockOffline and
                             // SectorUnlockOnAFlakyLine.
                             return fmt::format("{}{}", ACTIONS[std::get<0>(info.param)].Name,
                                                std::get<1>(info.param) == NetworkCondition::Off ? "Offline"
                                                                                                 : "OnAFlakyLine");
                         });

} // namespace
} // namespace vantrel
