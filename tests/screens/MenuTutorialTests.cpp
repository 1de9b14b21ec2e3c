/*
 * Plays two tutorial parts, the product's and the sector's, by tapping the button that the
 * tutorial points at. FollowToTheEnd() repeats this until the part is complete and returns its
 * event labels, from which the tests check that the expected steps occurred.
 */
#include "data/line/ProductDbo.h"
#include "data/line/SectorDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/sectors/SectorManager.h"
#include "support/game/SentAnalytics.h"
#include "tutorial/TutorialTest.h"

#include <gmock/gmock.h>

namespace vantrel {

namespace {

class MenuTutorialTest : public TutorialTest {
protected:
    /// Taps whatever is pointed at, and returns the labels of the part's generic events.
    std::vector<std::string> FollowToTheEnd(TutorialPartId part) {
        SentAnalytics sent;
        // The limit of 20 rounds keeps a stuck tutorial from looping forever; the check after the
        // loop then reports its progress.
        for (int tap = 0; tap < 20 && !TutorialHelper::IsPartComplete(part); ++tap) {
            RunFor(1);
            // A round without a visible button, or during loading, just lets another second pass.
            if (IsShown("BtnTutorial") && !IsShown("SectorLoadingPanel"))
                Tap("BtnTutorial");
        }
        EXPECT_TRUE(TutorialHelper::IsPartComplete(part)) << Progress();

        const std::string prefix = fmt::format("Tutorial{}V2 ", part);
        std::vector<std::string> labels;
        for (const std::string& line : sent.Bus)
            if (line.starts_with(prefix))
                labels.push_back(line.substr(prefix.size()));
        // A line made of the prefix and "SectorUnlock" is returned as "SectorUnlock".
        return labels;
    }
};

TEST_F(MenuTutorialTest, TheProductPartIsPlayedByItsArrows) {
    StartAt(Product, 1, [] {
        OpenFactory(2);
        Worker().Level = 10;
    });
    // The prepared answer marks the research as complete and paid, so the skip can finish.
    Network.ReplyWithData("request_SkipResearchProductWithHC_v2",
                          R"({"ProductId": "Product_Cow", "IsCompleted": true, "HasEnoughHC": true})");
    EXPECT_THAT(FollowToTheEnd(Product),
                testing::IsSupersetOf({"ProductScreenOpen", "ProductTreePopupOpen", "ProductResearchStarted",
                                       "ProductResearchSkipped", "ProductResearchCompleteResult"}));
    EXPECT_EQ(Worker().ProductDbo->Level, 2);
}

TEST_F(MenuTutorialTest, TheSectorPartIsPlayedByItsArrows) {
    // Qualified because Sector() is also a function used by these tests.
    StartAt(TutorialPartId::Sector, 1, [] {
        OpenFactory(2);
        Sector().SoftCurrency = Sector(2).UnLockPrice;
    });
    EXPECT_THAT(FollowToTheEnd(TutorialPartId::Sector),
                testing::IsSupersetOf({"GalaxyScreenOpen", "SectorUnlock", "PlanetClick"}));
    EXPECT_TRUE(Managers().Sector->IsCurrentSector("2"));
}

} // namespace

} // namespace vantrel
