/*
 * Plays through the product menu and its research popups by pressing named buttons, then checks
 * what is shown, the workers' data and the gems the backend holds. The helpers build on one
 * another: one opens the menu with workers ready to research, the next starts an hour's research
 * on the first worker's product. From there a test ends the research with gems, advertisements or
 * waiting, and most of them meet in one shared check of the completion. Other tests cut the
 * network, set levels by hand or open popups directly, to reach states that the plain path does
 * not.
 */
#include "MenuTest.h"
#include "data/RepositoryManager.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/booster/BoosterRepository.h"
#include "data/line/FactoryDbo.h"
#include "data/line/ProductDbo.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/research/ResearchProductManager.h"
#include "economy/taps/ClickUIManager.h"
#include "engine/render/Image.h"
#include "framework/ui/ZPopup.h"
#include "framework/util/ZDoubleExtension.h"
#include "screens/research/ProductInfoPopup.h"
#include "screens/research/ProductPopup.h"
#include "screens/upgrades/WorkerPopup.h"
#include "support/game/SentAnalytics.h"
#include "ui/PopupHelper.h"
#include "world/product/ProductHelper.h"

#include <gmock/gmock.h>

namespace vantrel {

namespace {

using testing::Contains;

constexpr char OPEN_COW[] = "BtnOpen_ProductMenuItem_Product_Cow";
constexpr char OPEN_CHICKEN[] = "BtnOpen_ProductMenuItem_Product_Chicken";
constexpr char RESEARCH_COW[] = "BtnResearch_ProductItem_Product_Cow";
// Despite its name, this button also closes the popup of a research that is still running, while
// OK belongs to the completion alone.
constexpr char CLOSE_RESEARCH[] = "BtnHide_ResearchComplete";
constexpr char OK[] = "BtnDone_ResearchComplete";

class ResearchScreensTest : public MenuTest {
protected:
    // Returns the live record of a worker in the first factory, so a test that assigns to its
    // Level changes the running game without any research.
    static ProductDbo& Product(int slot = 0) { return *Worker(slot).ProductDbo; }

    /// Three workers, of whom the first two may research once.
    void OpenProductMenu(int gems = 500, int supplyLevel = 1) {
        StartGame({.Gems = gems, .Prepare = [=] {
                       OpenFactory(3);
                       // The first research asks for worker level 10. The third worker is not
                       // raised, so its product still shows "LVL 10" as a requirement.
                       Worker(0).Level = Worker(1).Level = 10;
                       Factory().Level = Factory().TransporterDbo->Level = supplyLevel;
                   }});
        OpenMenu(GameMenuId::Product);
    }

    /// Ends in the research popup, with an hour to go.
    void StartResearch(int gems = 500) {
        OpenProductMenu(gems);
        Press(OPEN_COW);
        Press(RESEARCH_COW);
        // A failed ASSERT leaves only this helper, not the test that called it, so later failures
        // in the same test may merely follow from this one.
        ASSERT_TRUE(IsOpen(PopupName::ProductResearchPopup));
    }

    // The advertisement does not open at once, so this waits for its close button to appear and
    // then lets the video play before pressing it.
    void WatchAd() {
        Press("BtnAdWatch");
        ASSERT_TRUE(RunUntil([] { return IsShown("BtnCloseAd"); }));
        RunFor(5.5);
        Press("BtnCloseAd");
    }

    // The ending that gems, advertisements and waiting share, for the first worker's product going
    // from level 1 to 2. It needs the completion popup in front, and it fails if OK leaves either
    // research popup open or the row still shows progress.
    void ExpectJuicySteakAndClose() {
        ASSERT_TRUE(IsOpen(PopupName::ProductResearchCompletePopup));
        EXPECT_EQ(TextOf("TxtUpgraded"), "JUICY STEAK Upgraded!!");
        Press(OK);
        EXPECT_FALSE(IsOpen(PopupName::ProductResearchCompletePopup) || IsOpen(PopupName::ProductResearchPopup));
        EXPECT_TRUE(IsShown("ProductRow0/Level1/CheckMark"));
        EXPECT_FALSE(IsShown("ProductRow0/Progress"));
    }

    /// Lets the countdown run out while the game runs.
    void FinishCountdown() {
        // 62 times 59 makes 3,658 seconds, 58 more than the hour that a research takes. The wait
        // after it gives the completion popup time to open.
        RunFrames(62, 59);
        RunFor(1.5);
    }
};

TEST_F(ResearchScreensTest, TheMenuListsHiredWorkersAndReopensOnTheFirstFactory) {
    StartGame({.Prepare = [] {
        OpenFactory(8);
        OpenFactory(2, 1);
        Product(0).Level = 6;
        Product(1).Level = 3;
    }});
    OpenMenu(GameMenuId::Product);
    // The marks count from 0: a product at level 3 has Level2 checked, and Level3 is the next to
    // research.
    EXPECT_TRUE(IsShown("ProductRow1/Level2/CheckMark") && IsShown("ProductRow1/Level3/Locked"));
    Managers().ClickUI->ShowWorkerMalfunctionIndicatorForTutorial();
    EXPECT_TRUE(IsShown("ProductRow1/Malfunction"));
    EXPECT_FALSE(IsShown("ProductRow0/Malfunction"));

    Drag("ProductMenu/List", {0, 900});
    Press("FactoryTab1");
    // Only two factories are open, so a tap where the third tab stands must leave the second
    // factory's list in place.
    Host().TapAt(Find("FactoryTab2").WorldPosition());
    EXPECT_EQ(TextOf("ProductRow0/TxtWorkerName"), Worker(0, 1).Name);
    // The second factory has two workers, so no third row may be left over from the eight of the
    // first.
    EXPECT_FALSE(IsShown("ProductRow2"));

    Press("ProductMenu/BtnHide");
    EXPECT_EQ(MainScreen().CurrentMenuId(), GameMenuId::Home);
    OpenMenu(GameMenuId::Product);
    EXPECT_TRUE(IsShown("FactoryTab0/BtnSelected"));
    Press(OPEN_COW);
    // The cow is at level 6, which leaves nothing to research and so no button for it.
    EXPECT_FALSE(IsShown(RESEARCH_COW));
}

TEST_F(ResearchScreensTest, GemsFinishAResearchAndTheBeltCarriesTheNewProduct) {
    OpenProductMenu(500, 150);
    // Read before the research, because the same call gives the new level's price afterwards.
    const double price = ProductHelper::GetUnitPrice(Product(), false);
    SentAnalytics sent;
    Press(OPEN_COW);
    Press(RESEARCH_COW);
    EXPECT_THAT(sent.Bus, Contains("PopupOpen productResearch ScreenType=4"));
    EXPECT_EQ(TextOf("TxtResearchInfo"), "\"Juicy Steak\" researching...");
    EXPECT_EQ(TextOf("BtnSkip_ProductResearch/TxtAmount"), "60");
    EXPECT_TRUE(IsShown("NextProduct") && IsShown("ProductRow0/Level1/Researching"));

    Press("BtnSkip_ProductResearch");
    ExpectJuicySteakAndClose();
    // The 500 gems at the start less the 60 on the button.
    EXPECT_EQ(BackendGems(), 440);
    EXPECT_DOUBLE_EQ(ProductHelper::GetUnitPrice(Product(), false), 2 * price);

    OpenMenu(GameMenuId::Home);
    // The product has to travel into view first, hence up to a minute. The sprite's ending 2 is
    // the new level.
    ASSERT_TRUE(RunUntil([] { return IsShown("Product_(Product_Cow)"); }, 60));
    EXPECT_EQ(Find("Product_(Product_Cow)/ImgProduct").GetComponent<Image>()->Sprite().Name(), "Image_Product_Cow_2");
    EXPECT_EQ(Find("Product_(Product_Cow)").Find("TxtPrice")->GetComponent<Text>()->Value(),
              ZDoubleExtension::FormatDouble(2 * price));
}

TEST_F(ResearchScreensTest, TooFewGemsAskForThePriceOnTheButtonAndThePackLeadsBack) {
    StartResearch(5);
    WatchAd();
    // Skipping costs a gem a minute: 60 for the hour, 30 after an advertisement has taken off half
    // of it. The player holds 5, so the notice must ask for the missing 25.
    ASSERT_EQ(TextOf("BtnSkip_ProductResearch/TxtAmount"), "30");
    Press("BtnSkip_ProductResearch");
    EXPECT_THAT(TextOf("NotEnoughGemView/TxtInfo"), testing::HasSubstr(">25<"));

    // Buys the pack, confirms the payment and accepts the reward. The research popup must then be
    // in front again, or the next press finds no skip button.
    for (const char* button : {"NotEnoughGemView/BtnPurchase", "BtnConfirmPayment", "RewardPopup/BtnDone"})
        Press(button);
    Press("BtnSkip_ProductResearch");
    ExpectJuicySteakAndClose();
}

TEST_F(ResearchScreensTest, TwoAdvertisementsFinishAnHoursResearch) {
    StartResearch();
    EXPECT_EQ(TextOf("BtnAdWatch/Label"), "-30 min");
    WatchAd();
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnAdWatch"); }));
    // Less than 30 minutes remain by now, so one more advertisement covers all of it and the label
    // no longer names a time.
    EXPECT_EQ(TextOf("BtnAdWatch/Label"), "Skip");
    EXPECT_FALSE(IsShown("LoadingAnimAd"));
    WatchAd();
    ExpectJuicySteakAndClose();
}

TEST_F(ResearchScreensTest, AnAdFreePlayerWhoseSkipFailsMayTryAgain) {
    StartResearch();
    const auto removal = Share<RemoveAdsDbo>();
    removal->IsActive = true;
    removal->Type = RemoveAdsUseType::Durable;
    Repositories().RemoveAds->UpdateRemoveAdsDbo(removal);
    // Advertisements are removed while the popup is already open, so it needs a moment to offer
    // the button for players without them.
    RunFor(1.1);

    Network.Drop("request_SkipResearchProductWithAd_v2");
    Press("BtnAdsFree");
    EXPECT_TRUE(IsShown("LoadingAnimAd"));
    EXPECT_TRUE(RunUntil([] { return !IsShown("LoadingAnimAd"); }));
    Network.Heal();
    Press("BtnAdsFree");
    // Only the second try counted: one skip of 30 minutes leaves less than another 30. Had both
    // counted, the research would be over.
    EXPECT_EQ(TextOf("BtnAdsFree/Label"), "Skip");
}

TEST_F(ResearchScreensTest, OnAFlakyConnectionASkipIsPaidForOnce) {
    StartResearch();
    SetNetwork(NetworkCondition::Flaky);
    // Tries up to five times and stops as soon as the level has risen. A notice about the
    // connection has to be hidden first, since it lies over the skip button.
    for (int attempt = 0; attempt < 5 && Product().Level == 1; ++attempt) {
        if (IsOpen(PopupName::NoInternetPopup))
            Managers().Popup->CurrentPopup()->Hide();
        Press("BtnSkip_ProductResearch");
        ASSERT_TRUE(RunUntil([] { return !IsShown("LoadingAnimHC"); }));
    }
    SetNetwork(NetworkCondition::On);
    RunFor(0.5);
    ExpectJuicySteakAndClose();
    // However many attempts it took, 60 gems are gone from 500 and not 120.
    EXPECT_EQ(BackendGems(), 440);
}

TEST_F(ResearchScreensTest, AResearchEndsByWaiting) {
    StartResearch();
    Press(CLOSE_RESEARCH);
    // Matches 59 minutes and 50 to 59 seconds, so the presses before it may take up to ten seconds
    // of the countdown.
    EXPECT_THAT(TextOf("ProductRow0/Progress/Label"), testing::StartsWith("00:59:5"));
    FinishCountdown();
    ExpectJuicySteakAndClose();
}

TEST_F(ResearchScreensTest, AnotherWorkersLevelIsBoughtAndThePopupComesBackOnlyWhileTheResearchRuns) {
    StartResearch();
    Press(CLOSE_RESEARCH);
    Press(OPEN_CHICKEN);
    Press("BtnGetNow");
    Press(OK);
    EXPECT_EQ(Product(1).Level, 2);
    // OK has led back from the chicken's completion to the research popup, because the cow's
    // research still runs. The chicken's next level needs a worker at 25, and this one is at 10.
    EXPECT_EQ(TextOf("UnlockProduct/TxtRequiredLevel"), "Need worker lvl 25");

    Worker(1).Level = 25;
    Press(CLOSE_RESEARCH);
    Press(OPEN_CHICKEN);
    Press("BtnGetNow");
    // The cow's hour runs out behind the chicken's completion popup, so OK has no running research
    // to return to and must open neither popup.
    FinishCountdown();
    ASSERT_EQ(Product().Level, 2);
    Press(OK);
    EXPECT_FALSE(IsOpen(PopupName::ProductResearchPopup) || IsOpen(PopupName::ProductResearchCompletePopup));
}

TEST_F(ResearchScreensTest, ASkipsPopupRequestIsUsedOnce) {
    StartResearch();
    Press(CLOSE_RESEARCH);
    Press(OPEN_CHICKEN);
    Press("BtnGetNow");
    EXPECT_TRUE(Managers().Popup->CurrentPopup()->PopupConfig->UseChain);
    Press(OK);
    ASSERT_TRUE(IsOpen(PopupName::ProductResearchPopup));

    // This completion is brought by the countdown and not by a press. It must not take over the
    // UseChain that BtnGetNow asked for, which held for the earlier completion only.
    FinishCountdown();
    EXPECT_FALSE(Managers().Popup->CurrentPopup()->PopupConfig->UseChain);
    ExpectJuicySteakAndClose();
}

TEST_F(ResearchScreensTest, OKClosesACompletionThatHeadsItsOwnChain) {
    OpenProductMenu();
    // With AddChain off and UseChain on, the product popup starts with nothing behind it to go
    // back to. OK must still close the completion.
    PopupManager::ShowForce(PopupName::ProductPopup, ProductPopupData{Product().WorkerDbo, Worker().ProductDbo, 10},
                            {.AddChain = false, .UseChain = true});
    RunFor(0.5);
    Press(RESEARCH_COW);
    Press("BtnSkip_ProductResearch");
    ExpectJuicySteakAndClose();
}

TEST_F(ResearchScreensTest, AResearchStartedFromTheWorkersPopupLeadsBackToIt) {
    OpenProductMenu();
    OpenMenu(GameMenuId::Home);
    PopupManager::ShowForce(PopupName::WorkerPopup, PopupHelper::GetWorkerPopupData(Worker()));
    RunFor(0.5);
    // Each press relies on the popup that the one before it opened: worker, product, research,
    // completion, and by OK back to the worker.
    for (const char* button : {"BtnProduct", RESEARCH_COW, "BtnSkip_ProductResearch", OK})
        Press(button);
    EXPECT_EQ(Product().Level, 2);
    EXPECT_TRUE(IsOpen(PopupName::WorkerPopup));
}

TEST_F(ResearchScreensTest, RefusalsStopTheSpinnersAndLeaveAWayOut) {
    OpenProductMenu(5);
    Press("BtnOpen_ProductMenuItem_Product_Pork");
    EXPECT_EQ(TextOf("Item1/TxtRequiredLevel"), "LVL 10");
    Press("ProductPopup/BtnHide");

    Network.Fail("request_StartResearchProduct_v2");
    Press(OPEN_COW);
    Press(RESEARCH_COW);
    ASSERT_TRUE(RunUntil([] { return IsOpen(PopupName::NoInternetPopup); }));
    // Hides the product popup along with the notice, so the second try starts from the menu again.
    Managers().Popup->HideAll();
    Network.Heal();
    Press(OPEN_COW);
    Press(RESEARCH_COW);

    // Five gems do not pay for the hour, so an offer of more opens and the button's spinner must
    // have stopped.
    Press("BtnSkip_ProductResearch");
    EXPECT_FALSE(IsShown("LoadingAnimHC"));
    Press("PurchaseGetMorePopup/BtnHide");

    SetNetwork(NetworkCondition::Off);
    Press("BtnSkip_ProductResearch");
    ASSERT_TRUE(RunUntil([] { return IsOpen(PopupName::NoInternetPopup); }));
    EXPECT_FALSE(IsShown("LoadingAnimHC"));
    // Hides the notice alone. The research popup beneath it must still be there to be closed by
    // its own button.
    Managers().Popup->CurrentPopup()->Hide();
    Press(CLOSE_RESEARCH);
    EXPECT_FALSE(Managers().Popup->IsPopupOpen());
    EXPECT_EQ(Product().Level, 1);
}

TEST_F(ResearchScreensTest, TheLastLevelAndAFinishedProductHaveTheirOwnNotices) {
    StartResearch();
    Press(CLOSE_RESEARCH);
    // Level 5 has one step left and shows LastProduct; level 6 is the end and shows UnlockedAll.
    // The cow's research still runs, so both products open the research popup.
    Product(0).Level = 5;
    Product(1).Level = 6;
    Press(OPEN_COW);
    EXPECT_TRUE(IsShown("LastProduct"));
    Press(CLOSE_RESEARCH);
    Press(OPEN_CHICKEN);
    EXPECT_TRUE(IsShown("UnlockedAll"));
    EXPECT_FALSE(IsShown("BtnGetNow") || IsShown("LastProduct"));
}

TEST_F(ResearchScreensTest, TheInfoPopupAddsUpTheBoostersAndHidesWhatDoesNotApply) {
    OpenProductMenu();
    PopupManager::ShowModal(PopupName::ProductInfoPopup, ProductInfoPopupData{Worker().ProductDbo, 10});
    RunFor(0.5);
    EXPECT_EQ(TextOf("TxtTotalValue"), ZDoubleExtension::FormatDouble(ProductHelper::GetUnitPrice(Product(), false)));
    EXPECT_TRUE(IsShown("TxtNextLevelValue"));
    EXPECT_FALSE(IsShown("ProductInfoPopup/TxtMultiplier") || IsShown("TxtTotalMultiplier"));
    Press("ProductInfoPopup/BtnHide");

    Worker().Level = Worker().MaxLevel;
    for (const BoosterType type : {BoosterType::Cash_Multiplier, BoosterType::Ad_Campaign}) {
        const auto group = Share<BoosterGroupDbo>();
        group->Type = type;
        // The two multipliers are added and not multiplied: 1.5 and 2 give the x3.5 expected
        // below, where a product would give x3.
        group->MultiplierValue = type == BoosterType::Ad_Campaign ? 2 : 1.5;
        Repositories().Booster->DboCollection().ActiveBoosterGroupList.push_back(group);
    }
    PopupManager::ShowModal(PopupName::ProductInfoPopup, ProductInfoPopupData{Worker().ProductDbo, 1});
    // No time passes after the call that shows the popup, so its texts must be filled in by then.
    EXPECT_FALSE(IsShown("TxtNextLevelValue"));
    EXPECT_EQ(TextOf("CashBoost/TxtMultiplier"), "x1.5");
    EXPECT_EQ(TextOf("TxtTotalMultiplier"), "x3.5");
}

} // namespace

} // namespace vantrel
