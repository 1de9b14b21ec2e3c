/*
 * Tests the tutorial's saved progress: comparing actions, rolling back to a save point, carrying
 * an older document over to the present steps, and applying A/B tests. Play and Steps write and
 * read the step states of a part as a short string of letters, so a test sets a state, saves and
 * loads or calls the repository, and compares strings.
 */
#include "data/StoredDocumentTest.h"
#include "data/tutorial/TutorialRepository.h"
#include "engine/core/Text.h"

namespace vantrel {

namespace {

using enum TutorialPartId;

// Tutorial and Part look the live objects up at each call, so they are right after a load too. A
// reference kept from before it may not be.
class TutorialDataTest : public StoredDocumentTest {
protected:
    static TutorialRepository& Tutorial() { return *Repositories().Tutorial; }
    static TutorialPartDbo& Part(TutorialPartId id) { return *Tutorial().GetPartDbo(id); }

    /// Steps by initial: Wait, Ready, InProgress, Complete. A small letter marks a step that is no save point.
    static void Play(TutorialPartId id, TutorialPartState state, std::string_view steps) {
        // Steps beyond the end of the string keep their state, and an empty string changes the
        // part's state alone.
        Part(id).State = state;
        for (size_t i = 0; i < steps.size(); ++i) {
            TutorialStepDbo& step = *Part(id).StepDboList.at(i);
            // The position in INITIALS is the enum's value, so 'I' at index 2 gives InProgress.
            // Reordering TutorialStepState means reordering the letters.
            step.State = static_cast<TutorialStepState>(INITIALS.find(static_cast<char>(std::toupper(steps[i]))));
            step.IsSavePoint = std::isupper(steps[i]);
        }
    }

    // Gives capitals only; whether a step is a save point does not show.
    static std::string Steps(TutorialPartId id, size_t count) {
        std::string steps;
        for (size_t i = 0; i < count; ++i)
            steps += INITIALS[static_cast<size_t>(Part(id).StepDboList.at(i)->State)];
        return steps;
    }

    // The version is changed in memory and then saved, so the load finds a complete document that
    // differs only in being older.
    static void LoadAsOlderVersion() {
        Tutorial().DboCollection().Version = "0";
        Tutorial().Save();
        LoadData();
    }

    static constexpr std::string_view INITIALS = "WRIC";
};

TEST_F(TutorialDataTest, EveryKindOfActionReadsBackAsItselfAndMatchesNoOther) {
    const auto make = [](TutorialActionType type) {
        auto action = TutorialActionData::Create(Json::Object({{"Type", ToJson(type)}}));
        // Both sides get the same count, which leaves the type to decide the comparison.
        action->ActionCount = 1;
        return action;
    };
    for (const TutorialActionType stored : EnumValues<TutorialActionType>())
        for (const TutorialActionType reported : EnumValues<TutorialActionType>())
            EXPECT_EQ(make(stored)->Clone()->IsEqual(*make(reported)), stored == reported) << ToString(stored);
    EXPECT_THROW(TutorialActionData::Create(Json::Parse(R"({"Type": 24})")), JsonError);

    // What counts as the same action depends on the type: the flag of a store item and the id of a
    // sector matter, the name of a video does not.
    EXPECT_FALSE(TutorialActionDataStoreItemBuy(0, true).IsEqual(TutorialActionDataStoreItemBuy(0, false)));
    EXPECT_FALSE(TutorialActionDataSectorChange("1").IsEqual(TutorialActionDataSectorChange("2")));
    EXPECT_TRUE(TutorialActionDataVideoShow("one").IsEqual(TutorialActionDataVideoShow("another")));
}

TEST_F(TutorialDataTest, AnUpgradeCountsTheLevelReached) {
    TutorialActionDataUpgradeDepartment stored(DepartmentType::Worker, "Cow");
    stored.ActionCountTarget = 10;
    EXPECT_FALSE(stored.IsEqual(TutorialActionDataUpgradeDepartment(DepartmentType::Worker, "Cow", 9)));
    EXPECT_TRUE(stored.IsEqual(TutorialActionDataUpgradeDepartment(DepartmentType::Worker, "Cow", 10)));

    // The count is set to the level reached and not added up. After 12 and then 9 it is 9, below
    // the target of 10; a sum of 21 would have allowed completion.
    stored.IncreaseActionCount(12);
    EXPECT_TRUE(stored.AllowComplete());
    stored.IncreaseActionCount(9);
    EXPECT_FALSE(stored.AllowComplete());
    EXPECT_EQ(stored.ToString(),
              "(Type: UpgradeDepartment), (DepartmentType: Worker), (DepartmentId: Cow), (Level: 9)");
}

TEST_F(TutorialDataTest, ARollbackStopsAtTheLastSavePointOrTheFirstStep) {
    // In "CCCci" the last save point is the third step, so it becomes Ready and the later ones
    // Wait. "cciww" has no save point, so the part starts over from its first step.
    for (const auto& [before, after] : {std::pair{"CCCci", "CCRWW"}, {"CcIww", "CCRWW"}, {"cciww", "RWWWW"}}) {
        Play(Core, TutorialPartState::InProgress, before);
        Tutorial().VerifyRebeginTutorialDataIntegrity();
        EXPECT_EQ(Steps(Core, 5), after);
        EXPECT_EQ(Part(Core).State, TutorialPartState::Ready);
    }
}

TEST_F(TutorialDataTest, ProgressIsSavedOnlyAtASavePointAndLoadsAsReady) {
    Play(Core, TutorialPartState::InProgress, "CI");
    Tutorial().Save();
    // The part now stands at its third step, which is no save point. The load must return to the
    // second one, giving "CRW" and not "CCR".
    Play(Core, TutorialPartState::InProgress, "CCi");
    Tutorial().Save(true);
    LoadData();

    EXPECT_EQ(Steps(Core, 3), "CRW");
    EXPECT_EQ(Part(Core).State, TutorialPartState::Ready);
    EXPECT_EQ(Part(BaseStation).State, TutorialPartState::Complete);
}

TEST_F(TutorialDataTest, AnOlderDocumentIsReplayedOntoThePresentSteps) {
    // Positions in the older document differ from the present ones: six complete steps of Core
    // become nine, and the third step of Store becomes the fourth.
    Play(Core, TutorialPartState::InProgress, "CCCCCCI");
    Play(TutorialPartId::Store, TutorialPartState::Ready, "CCR");
    Play(TutorialPartId::Sector, TutorialPartState::Complete, "");
    // The saved order names two parts. They stay in front, and the load adds the three missing
    // ones behind them.
    Tutorial().GetOrderList() = {Core, TutorialPartId::Sector};
    LoadAsOlderVersion();

    EXPECT_EQ(Steps(Core, 11), "CCCCCCCCCRW");
    EXPECT_TRUE(Part(Core).GetStepDbo(10)->AllowStart());
    EXPECT_EQ(Steps(TutorialPartId::Store, 4), "WWCR");
    EXPECT_FALSE(Part(TutorialPartId::Sector).GetCurrentStepDbo());
    EXPECT_THAT(Tutorial().GetOrderList(),
                testing::ElementsAre(Core, TutorialPartId::Sector, TutorialPartId::Store, Product, BaseStation));
}

TEST_F(TutorialDataTest, AnOlderDocumentWithoutAnOrderKeepsItsSteps) {
    Play(Core, TutorialPartState::Ready, "CCR");
    // Without an order the steps are taken as they stand, so "CCR" keeps its positions, and the
    // order is filled with all five parts.
    Tutorial().DboCollection().TutorialOrderDbo = nullptr;
    LoadAsOlderVersion();

    EXPECT_EQ(Steps(Core, 4), "CCRW");
    EXPECT_EQ(Tutorial().GetOrderList().size(), 5u);
}

TEST_F(TutorialDataTest, ABTestsApplyUntilTheCorePartIsOverAndABadOrderIsIgnored) {
    const auto tests = LoadABTests();
    const auto starts = tests->GetABTestingDbo<ABTutorialPartStartv2Dbo>(ABTestingId::TutorialPartStartv2);
    const auto texts = tests->GetABTestingDbo<ABTutorialTextDbo>(ABTestingId::TutorialText);
    const std::vector<TutorialPartId> builtIn = Tutorial().GetOrderList();
    const auto apply = [&](std::string_view order, const std::string& text) {
        starts->TutorialPartOrderList = Words(order);
        texts->PartDboList.at(0)->StepIdTextDict["2"] = text;
        Tutorial().ApplyABTests(starts, texts);
    };

    // An order has to name each of the five parts exactly once. These are too short, hold an
    // unknown name, or repeat Core.
    for (const char* bad : {"Sector Core", "Sector Core Store Product Shop", "Sector Core Store Product Core"}) {
        apply(bad, "");
        EXPECT_EQ(Tutorial().GetOrderList(), builtIn) << bad;
    }

    // Three start actions are counted before the test replaces the start action, and the new
    // action has to take that count over.
    Part(Core).IncreaseStartActionCount(3);
    starts->PartDboList.at(0)->ActionDataStart = Share(TutorialActionDataSectorChange("2"));
    apply("Sector Core Store Product BaseStation", "Hello");
    EXPECT_EQ(Tutorial().GetOrderList().front(), TutorialPartId::Sector);
    EXPECT_TRUE(Part(Core).IsEqualActionStart(TutorialActionDataSectorChange("2")));
    EXPECT_EQ(Part(Core).ActionDataStart->ActionCount, 3);

    // With Core complete, the new text is ignored and the earlier "Hello" remains.
    Part(Core).State = TutorialPartState::Complete;
    apply("", "Too late");
    EXPECT_EQ(Part(Core).GetStepDbo(2)->UIData->Info.Text, "Hello");
}

} // namespace

} // namespace vantrel
