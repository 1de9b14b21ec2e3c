#include "data/line/WorkerDbo.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "support/game/SentAnalytics.h"
#include "tutorial/TutorialTest.h"
#include "ui/PopupManager.h"
#include "world/transporter/TransporterController.h"

#include <stdexcept>

namespace vantrel {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// What a screen tells analytics of the tutorial, by where the player stands in it.
class StepReportTest : public TutorialTest {
protected:
    /// Past the tutorial unless a part and step are given.
    void Start(std::optional<std::pair<TutorialPartId, int>> at = {}) {
        const auto prepare = [] { OpenFactory(1); };
        if (at)
            StartAt(at->first, at->second, prepare);
        else
            StartGame({.Prepare = prepare});
        RunFor(1);
        _sent.emplace();
    }

    /// At that step of a player whose worker can research, with gems on the backend.
    void StartResearcherAt(TutorialPartId part, int step, int gems) {
        const auto prepare = [] {
            OpenFactory(2);
            Worker().Level = 10;
        };
        StartAt(part, step, prepare, gems);
        RunFor(1);
        _sent.emplace();
    }

    std::vector<std::string> Reports() const {
        std::vector<std::string> lines = Sent().Lines(AnalyticsSink::Firebase);
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("TutorialStepCompleted"); });
        return lines;
    }
    const std::vector<std::string>& Bus() const { return Sent().Bus; }

    static auto Report(std::string_view part, int step, std::string_view name) {
        return fmt::format(R"(TutorialStepCompleted {{"PartId":"{}","StepId":"{}","StepName":"{}"}})", part, step,
                           name);
    }

    void OpenProductMenu() {
        MainScreen().ChangeMenu(GameMenuId::Product);
        RunFrames(2);
    }

    void OpenTransporterPopup() {
        Root().GetComponentsInChildren<TransporterController>().at(0)->ShowTransporterPopup();
        RunFor(0.5);
    }

private:
    /// What was sent since Start.
    const SentAnalytics& Sent() const {
        if (!_sent)
            throw std::logic_error("Nothing is recorded before Start");
        return *_sent;
    }

    std::optional<SentAnalytics> _sent;
};

TEST_F(StepReportTest, TheProductMenuReportsItsStepOnlyWhileThePartLeadsToIt) {
    Start({{Product, 1}});
    OpenProductMenu();
    EXPECT_EQ(Progress(), "Product 2");
    EXPECT_THAT(Reports(), Contains(Report("Product", 1, "ProductScreenOpen")));
    EXPECT_THAT(Bus(), Contains("TutorialProductV2 ProductScreenOpen"));

    Start();
    OpenProductMenu();
    EXPECT_THAT(Reports(), Not(Contains(HasSubstr("ProductScreenOpen"))));
}

TEST_F(StepReportTest, ClosingTheCampaignPopupIsReportedEvenAfterTheTutorial) {
    Start();
    PopupManager::ShowDefault(PopupName::AdCampaignPopup);
    RunFor(0.5);
    Managers().Popup->HideAll();
    RunFor(0.5);
    EXPECT_THAT(Reports(), Contains(Report("Core", 18, "AdCampaignComplete")));
    EXPECT_THAT(Bus(), Not(Contains(HasSubstr("AdCampaignComplete"))));
}

TEST_F(StepReportTest, TheShipsPopupIsReportedThroughoutTheCorePartAndLedToOnlyAtItsStep) {
    Start({{Core, 10}});
    OpenTransporterPopup();
    EXPECT_EQ(Progress(), "Core 11");
    EXPECT_THAT(Reports(), Contains(Report("Core", 10, "Transporter1PopupOpen")));
    EXPECT_THAT(Bus(), Contains("TutorialMainV2 Transporter1PopupOpen"));

    // Past its step the layer holds the popup back while it leads; here it stands aside for the settings.
    Start({{Core, 13}});
    Tap("BtnTutorialSettings");
    RunFor(0.5);
    OpenTransporterPopup();
    EXPECT_EQ(Progress(), "Core 13");
    EXPECT_THAT(Reports(), Contains(Report("Core", 10, "Transporter1PopupOpen")));
    EXPECT_THAT(Bus(), Not(Contains(HasSubstr("Transporter1PopupOpen"))));

    Start();
    OpenTransporterPopup();
    EXPECT_THAT(Reports(), Not(Contains(HasSubstr("Transporter1PopupOpen"))));
}

/// The player taps the gem skip of the Product part three times while its calls are lost, and once more after.
class GemSkipReportTest : public StepReportTest, public testing::WithParamInterface<bool> {};

TEST_P(GemSkipReportTest, TheSkipIsReportedOnceHoweverOftenItsCallsAreLost) {
    constexpr auto SKIP_WITH_GEMS = "request_SkipResearchProductWithHC_v2";
    StartResearcherAt(Product, 1, 100);
    const auto tapPointer = [this] {
        if (IsShown("BtnTutorial"))
            Tap("BtnTutorial");
    };
    for (int tap = 0; tap < 10 && Progress() != "Product 4"; ++tap) {
        tapPointer();
        RunFor(1);
    }
    ASSERT_EQ(Progress(), "Product 4");
    // A call that never arrives is tapped again; one whose reply is lost is asked after.
    GetParam() ? Network.DropReply(SKIP_WITH_GEMS) : Network.Drop(SKIP_WITH_GEMS);
    for (int tap = 0; tap < 3; ++tap) {
        tapPointer();
        RunFor(0.05);
        tapPointer();
        RunFor(20);
        if (IsShown("NoInternetPopup"))
            Tap("NoInternetPopup/BtnOk");
        RunFor(1);
    }
    Network.Heal();
    for (int tap = 0; tap < 10 && Progress() == "Product 4"; ++tap) {
        tapPointer();
        RunFor(5);
    }
    EXPECT_TRUE(TutorialHelper::IsStepComplete(Product, 4)) << Progress();
    EXPECT_EQ(std::ranges::count(Reports(), Report("Product", 4, "ProductResearchSkipped")), 1);
}

INSTANTIATE_TEST_SUITE_P(Lost, GemSkipReportTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Reply" : "Call"; });

} // namespace
} // namespace vantrel
