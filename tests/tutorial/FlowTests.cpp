/*
 * Drives the tutorial's state through starts, reported actions, interruptions and forced
 * completions, and checks where it stands afterwards. Most tests place the player at a part and
 * step, with the data that the start should find set in a callback, then feed in actions and
 * compare Progress, which reads as a part's name and a step's number, such as "Core 13". Reports
 * and events are collected by listeners that have to be in place before the moment they are to
 * hear.
 */
#include "backend/ServiceContainer.h"
#include "data/line/ProductRepository.h"
#include "data/line/SectorRepository.h"
#include "data/store/OfferRepository.h"
#include "monetization/offers/OfferConfig.h"
#include "monetization/offers/OfferManager.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "services/abtesting/ABTestingService.h"
#include "support/game/SentAnalytics.h"
#include "tutorial/TutorialDataStore.h"
#include "tutorial/TutorialTest.h"
#include "tutorial/flow/TutorialPartProcessor.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

using TutorialFlowTest = TutorialTest;

TEST_F(TutorialFlowTest, ANewPlayersFirstPartIsReportedOnceAsStarted) {
    // Empty until Prepare fills it during the start, so the recorder is there for the reports that
    // the start itself sends out; the counts below rely on that having run.
    std::optional<SentAnalytics> sent;
    StartGame({.IsPastTutorial = false, .Prepare = [&] { sent.emplace(); }});
    RunFor(1);
    ASSERT_EQ(Progress(), "Core 1");
    const auto count = [&](AnalyticsSink sink, std::string_view name) {
        return std::ranges::count(sent->Names(sink), name);
    };
    EXPECT_EQ(count(AnalyticsSink::Firebase, "TutorialPartStarted"), 1);
    EXPECT_EQ(count(AnalyticsSink::AppsFlyer, "af_tutorial_begin"), 1);
    EXPECT_EQ(count(AnalyticsSink::Adjust, "tutbeg"), 1);
}

TEST_F(TutorialFlowTest, APartThatRunsIsReportedAsStartedOnceAtEveryStart) {
    StartAt(Product, 3, [] { OpenFactory(1); });
    RunFor(1);
    ASSERT_EQ(Progress(), "Product 3");
    // The list is new for each start, so the single "Product" expected below means one report per
    // start and not one in total.
    for (int start = 0; start < 2; ++start) {
        // Heard from before the new game's first frame, when the report goes out.
        Boot();
        Object listener;
        std::vector<std::string> started;
        AnalyticsJournal::Instance().OnRecord.Add(&listener, [&](const AnalyticsRecord& record) {
            if (record.Sink == AnalyticsSink::Firebase && record.Name == "TutorialPartStarted")
                started.push_back(record.Parameters["PartId"].AsString());
        });
        RunToMainScreen();
        RunFor(1);
        EXPECT_THAT(started, ElementsAre("Product")) << start;
    }
}

TEST_F(TutorialFlowTest, OnlyTheAwaitedReportMovesAStepOn) {
    StartAt(Core, 13, [] { OpenFactory(1); });
    // Two near misses, the right kind of report for another popup and another kind for the right
    // popup, must both leave the step where it is. The third matches in both and moves it on.
    Tutorial().InvokeStepAction(TutorialActionDataPopupShow(PopupName::WorkerPopup));
    Tutorial().InvokeStepAction(TutorialActionDataPopupHide(PopupName::FactoryPopup));
    EXPECT_EQ(Progress(), "Core 13");
    Tutorial().InvokeStepAction(TutorialActionDataPopupShow(PopupName::FactoryPopup));
    // Levels 5 and 9 fall short of what step 14 asks for and 11 meets it, so a level that jumps
    // past the wanted one without stopping there would count as well.
    for (const auto& [level, progress] : {std::pair(5, "Core 14"), {9, "Core 14"}, {11, "Core 15"}}) {
        Tutorial().InvokeStepAction(
            TutorialActionDataUpgradeDepartment(DepartmentType::Factory, "Factory_Meat", level));
        EXPECT_EQ(Progress(), progress);
    }
}

TEST_F(TutorialFlowTest, TheLastWaitEndsCoreAndTheStoreWaitsForItsWorker) {
    StartAt(Core, 19, [] { OpenFactory(1); });
    // Created after the start, so it holds just what the last steps send.
    SentAnalytics sent;
    for (const int step : {19, 20, 21})
        Fulfil(Core, step);
    // Step 22 is a wait that ends between 2.8 and 3.2 seconds: 1.5 and 1.3 leave it running, and
    // 0.4 more ends it. Had ReInitialize begun it afresh, just 1.7 seconds would have counted by
    // then and the part would still be open.
    RunFor(1.5);
    // The wait that was running goes on through a restart of the part.
    Tutorial().ReInitialize();
    RunFor(1.3);
    EXPECT_EQ(Progress(), "Core 22");
    RunFor(0.4);
    EXPECT_TRUE(TutorialHelper::IsPartComplete(Core));
    EXPECT_FALSE(TutorialHelper::IsTutorialActive());
    EXPECT_THAT(
        sent.Lines(AnalyticsSink::Firebase),
        testing::IsSupersetOf({R"(TutorialStepCompleted {"PartId":"Core","StepId":"22","StepName":"WaitDuration"})",
                               R"(TutorialPartCompleted {"PartId":"Core"})"}));

    // The completion has to outlive the kill. After it the next part comes on in two stages: a
    // default action makes Store wait, and the unlocked worker then starts it at step 1.
    KillGame();
    EXPECT_TRUE(TutorialHelper::IsPartComplete(Core));
    Tutorial().InvokePartAction(TutorialActionDataDefault());
    EXPECT_TRUE(TutorialHelper::IsPartWait(Store));
    Tutorial().InvokePartAction(TutorialActionDataUnlockDepartment(DepartmentType::Worker, "Meat_Worker_Chicken"));
    EXPECT_EQ(Progress(), "Store 1");
}

TEST_F(TutorialFlowTest, AnInterruptionGoesBackToTheSavePointAndPastAClosedPopup) {
    StartAt(Core, 10, [] { OpenFactory(1); });
    // Each round begins and ends at step 10, so the three interruptions can follow one another
    // without a new start. Step 11 is not a place to come back to: the player is taken to the step
    // before it.
    for (const Action& interrupt :
         {Action([&] { Away(5); }), Action([&] { RestartGame(); }), Action([&] { KillGame(); })}) {
        Fulfil(Core, 10);
        ASSERT_EQ(Progress(), "Core 11");
        interrupt();
        RunFrames(2);
        EXPECT_EQ(Progress(), "Core 10");
    }
    // With step 11 fulfilled as well, the same kill no longer leads back to 10 but on to 13.
    Fulfil(Core, 10);
    Fulfil(Core, 11);
    RunFrames(2);
    KillGame();
    EXPECT_EQ(Progress(), "Core 13");
}

TEST_F(TutorialFlowTest, APartWhoseStepsAreAllCompleteIsCompleted) {
    // One past step 22, the wait with which Core ends, so no step is left to run and the part has
    // to close itself during the start.
    StartAt(Core, 23, [] { OpenFactory(1); });
    EXPECT_TRUE(TutorialHelper::IsPartComplete(Core));
    EXPECT_FALSE(IsShown("TutorialBlocker"));
}

TEST_F(TutorialFlowTest, AFinishedResearchCarriesTheProductPartToItsEnd) {
    // Level 2 is what the finished research leaves behind. The start finds it already there and
    // runs from step 1 through to the end of the part, after which Sector waits for its turn.
    StartAt(Product, 1, [] { Repositories().Product->GetProductDbo("Product_Cow")->Level = 2; });
    EXPECT_TRUE(TutorialHelper::IsPartComplete(Product));
    EXPECT_TRUE(TutorialHelper::IsPartWait(TutorialPartId::Sector));
}

TEST_F(TutorialFlowTest, AnUnlockedSectorWhosePopupWillNotComeDoesNotHoldTheTutorial) {
    // The sector is open before the part begins, so the steps that lead to its unlocking are
    // passed over, from 1 straight to 6. The popup counts as opened, or the part would wait for
    // one that is not going to appear.
    StartAt(TutorialPartId::Sector, 1, [] { Sector(2).State = SectorState::UnLocked; });
    EXPECT_EQ(Progress(), "Sector 6");
    EXPECT_TRUE(TutorialDataStore::SectorDiscoveredPopupOpened());
}

TEST_F(TutorialFlowTest, TheSectorPartLetsGoWithoutAConnectionUntilItIsContinued) {
    // Cash for exactly the price, because without it the part would wait and there would be
    // nothing to let go of.
    StartAt(TutorialPartId::Sector, 1, [] { Sector().SoftCurrency = Sector(2).UnLockPrice; });
    SetNetwork(NetworkCondition::Off);
    Away(5);
    RunFrames(2);
    EXPECT_TRUE(Tutorial().IsPaused());
    EXPECT_FALSE(IsShown("TutorialBlocker"));

    SetNetwork(NetworkCondition::On);
    RunFor(1);
    // The pause is lifted by this call, and the part then takes up step 1 again with its button
    // shown.
    Tutorial().ContinuePart();
    RunFrames(2);
    EXPECT_EQ(Progress(), "Sector 1");
    EXPECT_TRUE(IsShown("BtnTutorial"));

    Tutorial().PausePart();
    EXPECT_FALSE(IsShown("TutorialBlocker"));
    EXPECT_FALSE(IsShown("TutorialArrow"));
}

TEST_F(TutorialFlowTest, AnOfferWaitsUntilThePartThatLeadsHasLetGo) {
    constexpr char STARTER[] = "iap_offer_starter_1";
    StartAt(TutorialPartId::Sector, 1, [&] {
        OpenFactory(2);
        Sector().SoftCurrency = Sector(2).UnLockPrice;
        Repositories().Offer->GetOfferStatusDbo(STARTER)->IsLaunched = false;
    });
    RunFor(3);
    ASSERT_EQ(Progress(), "Sector 1");
    // The offer is active already, so the missing popup below shows that it is being held back and
    // not that there is nothing to offer.
    ASSERT_NE(Managers().Offer->StarterActiveOffer(), nullptr);
    // Under the tutorial's layer it could not be closed, and it would hide what the tutorial points at.
    EXPECT_FALSE(Managers().Popup->IsPopupOpen(PopupName::StarterOfferPopup));
    EXPECT_FALSE(Repositories().Offer->GetOfferStatusDbo(STARTER)->IsLaunched);

    // Once the part is complete, the next start opens the popup that was held back.
    Tutorial().GetPartProcessor(TutorialPartId::Sector).Complete();
    RestartGame();
    EXPECT_TRUE(Managers().Popup->IsPopupOpen(PopupName::StarterOfferPopup));
}

TEST_F(TutorialFlowTest, AForcedPartRaisesEachEventOnceAndEndsTheTutorial) {
    StartAt(TutorialPartId::Sector, 6);
    std::vector<std::string> heard;
    Object listener;
    Tutorial().OnTutorialStepCompleteEvent.Add(
        &listener, [&](const TutorialStepCompleteEventArgs& e) { heard.push_back(std::to_string(e.StepDbo->Id)); });
    Tutorial().OnTutorialPartCompleteEvent.Add(&listener, [&] { heard.emplace_back("end"); });
    // Forced from step 6, the part still raises an event for each step it has left, then one for
    // its end. The second call finds it complete and adds nothing to the list.
    Tutorial().GetPartProcessor(TutorialPartId::Sector).Complete();
    Tutorial().GetPartProcessor(TutorialPartId::Sector).Complete();
    EXPECT_THAT(heard, ElementsAre("6", "7", "8", "9", "end"));
    EXPECT_FALSE(TutorialHelper::IsActive());
}

TEST_F(TutorialFlowTest, TheTestWithoutATutorialSkipsEveryPartAndSetsWhenOffersBegin) {
    StartGame({.IsPastTutorial = false, .Prepare = [] {
                   // A reference, so that the changes reach the service's own entry during the
                   // start. The index 3 must then turn up in OfferConfig, although no part of the
                   // tutorial has run.
                   ABTutorialDbo& test = *Services().ABTesting->GetABTestingDbo<ABTutorialDbo>(ABTestingId::Tutorial);
                   test.Enabled = false;
                   test.OfferRequestWorkerIndex = 3;
               }});
    RunFor(5);
    EXPECT_FALSE(TutorialHelper::IsActive());
    EXPECT_FALSE(IsShown("TutorialBlocker"));
    EXPECT_FALSE(IsShown("VideoPopup"));
    EXPECT_EQ(OfferConfig::Instance().INITIAL_OFFER_REQUEST_WORKER_UNLOCK_INDEX, 3);
}

} // namespace
} // namespace vantrel
