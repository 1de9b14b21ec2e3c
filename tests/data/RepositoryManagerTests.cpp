/*
 * Checks how repository data is saved to Prefs and read back. A test edits the live data, writes
 * it with SaveAll, often damages or ages the saved text, then calls LoadData and looks at the live
 * data again; the save has to come before the load, or the edits never reach the documents. The
 * helpers join the results of the two managers, one for configuration and one for the rest. The
 * last tests cover a repair that runs once per device, which a flag in Prefs records.
 */
#include "data/config/ConfigRepositoryManager.h"
#include "data/line/BaseStationRepository.h"
#include "data/line/FactoryRepository.h"
#include "data/line/GalaxyRepository.h"
#include "data/line/SectorRepository.h"
#include "data/tutorial/TutorialRepository.h"
#include "engine/core/Text.h"
#include "engine/prefs/Preferences.h"
#include "support/game/DataTest.h"

namespace vantrel {
namespace {

using Documents = std::map<std::string, std::string>;

const std::string SECTOR_KEY = "Data/Common/Sector";
const std::string FIRST_FOLDER = "Data/Sectors/Sector_1/";

class RepositoryManagerTest : public DataTest {
protected:
    // Returns the saved text of each key under "Data/" from both managers. Other keys, such as the
    // repair's flag, stay out, so two results can be compared as a whole.
    static Documents SaveAll() {
        ConfigRepositoryManager::Instance().SaveRepositories();
        Repositories().SaveRepositories();
        Documents documents;
        for (const std::string& key : Prefs().Keys())
            if (key.starts_with("Data/"))
                documents[key] = Prefs().GetString(key);
        return documents;
    }

    // Replaces each occurrence of `from`, so the text has to be specific enough for the places
    // meant. The assertion fails the test when the document does not hold it; otherwise nothing
    // would be edited and an intact document would be loaded. A failed ASSERT leaves this helper
    // only, and the calling test goes on.
    static void EditSaved(const std::string& key, std::string_view from, std::string_view to) {
        ASSERT_THAT(Prefs().GetString(key), testing::HasSubstr(std::string(from)));
        Prefs().SetString(key, ReplaceAll(Prefs().GetString(key), from, to));
    }

    // Puts "0." before the saved version, so that "1.0" becomes "0.1.0" and the load takes the
    // document for an older one.
    static void MakeOlder(const std::string& key) { EditSaved(key, R"("Version": ")", R"("Version": "0.)"); }

    // Configuration documents come first. Taking has to empty the lists too, because the loop over
    // damages expects nothing but its own key in each round.
    static std::vector<std::string> TakeSetAsideKeys() {
        std::vector<std::string> keys;
        for (const auto& document : ConfigRepositoryManager::Instance().TakeSetAsideDocuments())
            keys.push_back(document.Key);
        for (const auto& document : Repositories().TakeSetAsideDocuments())
            keys.push_back(document.Key);
        return keys;
    }

    /// Starts again as on a device that has not had its repair.
    static void Repair() {
        // The edits in memory must be in Prefs before the load, which reads them back from there.
        SaveAll();
        Prefs().DeleteKey("BSFixControlled");
        LoadData();
    }
};

TEST_F(RepositoryManagerTest, EveryDocumentLoadsAgainAsItWasSaved) {
    Worker(3, 2, 2).Level = 77;
    Worker(3, 2, 2).CreatedProductList = {{12.5f}};
    Sector(2).State = SectorState::Processing;
    Repositories().Sector->SetLastOnlineTime();
    Derive();
    const Documents saved = SaveAll();

    LoadData();

    // Comparing the whole text finds a value that the load drops or changes. It cannot find one
    // that is never written, so a few values are also checked one by one.
    EXPECT_EQ(SaveAll(), saved);
    EXPECT_EQ(Worker(3, 2, 2).Level, 77);
    EXPECT_THAT(saved.at("Data/Sectors/Sector_2/Worker"), testing::HasSubstr(R"("Level": 77)"));
    EXPECT_THAT(saved.at(SECTOR_KEY), testing::HasSubstr(R"("State": "Processing")"));
    EXPECT_FALSE(saved.contains("Data/Common/Store"));
    EXPECT_THAT(TakeSetAsideKeys(), testing::IsEmpty());
}

TEST_F(RepositoryManagerTest, EachLoadReportsReadyOnceWithEverythingLinked) {
    int readyCount = 0;
    Repositories().OnReady.Add(this, [&] { ++readyCount; });
    LoadData();

    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(Repositories().RepositoryInfos.size(), 27u);
    // With eight workers to a factory, index 3 in slot 2 has the number 2 * 8 + 3 + 1 = 20. The
    // product list counts from 0, so index 1 in slot 1 is at 8 + 1 = 9.
    EXPECT_EQ(Worker(3, 2, 3).GetWorkerNo(), 20);
    EXPECT_EQ(Worker(3, 2, 3).ProductDbo->WorkerDbo->FactoryDbo->SectorDbo.Get(), &Sector(3));
    EXPECT_EQ(Repositories().Galaxy->CurrentGalaxy()->SectorDboList.at(1),
              Repositories().Sector->GetNextSectorDbo("1"));
    EXPECT_EQ(Repositories().Sector->GetProductDboList("2").at(9), Worker(1, 1, 2).ProductDbo);
}

TEST_F(RepositoryManagerTest, UnreadableDocumentsAreSetAsideAndTheirLastGoodCopiesLoad) {
    Sector().SoftCurrency = 12345;
    const Documents saved = SaveAll();
    // The documents are loaded once while intact, before the damage, and the listeners are added
    // after that, so they count the damaged load alone.
    LoadData();
    size_t reports = 0;
    Repositories().OnDocumentSetAside.Add(this, [&] { ++reports; });
    ConfigRepositoryManager::Instance().OnDocumentSetAside.Add(this, [&] { ++reports; });
    // Half of a JSON object never parses, whatever the document holds.
    for (const auto& [key, text] : saved)
        Prefs().SetString(key, text.substr(0, text.size() / 2));

    LoadData();

    EXPECT_EQ(reports, saved.size());
    EXPECT_EQ(TakeSetAsideKeys().size(), saved.size());
    EXPECT_EQ(SaveAll(), saved);
}

TEST_F(RepositoryManagerTest, ReadableDocumentsThatTheGameCouldNotRunOnAreSetAsideToo) {
    // Each entry is a key, the text to find and its replacement. All of them remain valid JSON and
    // fail for their content: an unknown id, a level of 7 where products end at 6, a missing
    // member, a null entry, or a number where the version is a string.
    const std::array<std::string, 3> damages[] = {
        {SECTOR_KEY, R"("CurrentSectorId": "1")", R"("CurrentSectorId": "9")"},
        {FIRST_FOLDER + "Worker", "Meat_Worker_Goat", "Stranger"},
        {FIRST_FOLDER + "Product", R"("Level": 1)", R"("Level": 7)"},
        {FIRST_FOLDER + "Transporter", "TransporterDboList", "Other"},
        {FIRST_FOLDER + "Factory", R"("FactoryDboList": [)", R"("FactoryDboList": [null,)"},
        {FIRST_FOLDER + "BaseStation", R"("Rewards": {)", R"("Rewards": {"first": [],)"},
        {FIRST_FOLDER + "Config/WorkerConfig", "WorkerConfigDboList", "Other"},
        {FIRST_FOLDER + "Config/TransporterConfig", "VisitCount", "Other"},
        {"Data/Common/Ad", "ROCKET_AD", "Other"},
        {"Data/Common/Click", "WorkerMalfunction", "Other"},
        {"Data/Common/Player", R"("Version": "1.0")", R"("Version": 1)"},
    };
    for (const auto& [key, from, to] : damages) {
        // Writes all documents anew, so the damage of the round before is gone and only this key
        // can be set aside.
        SaveAll();
        EditSaved(key, from, to);
        LoadData();
        EXPECT_THAT(TakeSetAsideKeys(), testing::ElementsAre(key));
    }
}

TEST_F(RepositoryManagerTest, ANewVersionKeepsSectorsAndFactoriesAndRestartsWorkers) {
    // std::exchange stores the outdated name and hands back the template's, which the load has to
    // restore.
    const std::string factoryName = std::exchange(Factory().Name, "Old name");
    Factory().Level = Worker().Level = 30;
    Sector(2).State = SectorState::UnLocked;
    Sector(3).State = SectorState::NotAvailable;
    Sector(3).SoftCurrency = 99;
    Repositories().Sector->DboCollection().CurrentSectorId = "2";
    // The template has no sector "9", so the load into a new version must drop it.
    Repositories().Sector->DboCollection().SectorDboList.push_back(Share(SectorDbo{.Id = "9"}));
    SaveAll();
    // Only these three documents become older; the others keep their version and load as usual.
    for (const std::string& key : {SECTOR_KEY, FIRST_FOLDER + "Factory", FIRST_FOLDER + "Worker"})
        MakeOlder(key);

    LoadData();

    EXPECT_EQ(Repositories().Sector->CurrentSector().Get(), &Sector(2));
    EXPECT_EQ(Sector(2).State, SectorState::UnLocked);
    EXPECT_EQ(Sector(3).State, SectorState::Available);
    EXPECT_EQ(Sector(3).SoftCurrency, 99);
    EXPECT_EQ(Repositories().Sector->GetSectorIndex("9"), -1);
    EXPECT_EQ(Factory().Level, 30);
    EXPECT_EQ(Factory().Name, factoryName);
    EXPECT_EQ(Worker().Level, 1);
}

TEST_F(RepositoryManagerTest, ANewVersionOpensTheThirdSectorButNeverClosesIt) {
    const std::pair<SectorState, SectorState> cases[] = {
        {SectorState::Locked, SectorState::Available},
        {SectorState::NotAvailable, SectorState::Available},
        {SectorState::Processing, SectorState::Processing},
        {SectorState::UnLocked, SectorState::UnLocked},
    };
    // Locked and NotAvailable both become Available, while a sector already in Processing or
    // UnLocked keeps its state.
    for (const auto& [saved, loaded] : cases) {
        Sector(3).State = saved;
        SaveAll();
        MakeOlder(SECTOR_KEY);
        LoadData();
        EXPECT_EQ(Sector(3).State, loaded) << static_cast<int>(saved);
    }
}

TEST_F(RepositoryManagerTest, TheTemplateOwnsNamesAndLinks) {
    const std::string workerName = std::exchange(Worker().Name, "Old name");
    // These ids lead nowhere. The version is unchanged here, so the template must win over the
    // saved links in an ordinary load as well.
    Worker().ProductId = Sector().PlanetId = Factory().TransporterId = "Gone";
    Worker().ProductDbo->NameList.clear();
    Sector().PlanetDbo->FactoryDboIdList.pop_back();
    SaveAll();

    LoadData();

    EXPECT_EQ(Worker().Name, workerName);
    EXPECT_EQ(Worker().ProductDbo->Id, "Product_Cow");
    EXPECT_EQ(Worker().ProductDbo->NameList.size(), 6u);
    EXPECT_EQ(Sector().PlanetDbo->FactoryDboList.size(), 5u);
    EXPECT_THAT(TakeSetAsideKeys(), testing::IsEmpty());
}

TEST_F(RepositoryManagerTest, BaseStationRewardsFollowTheTitleData) {
    auto& rewards = Sector().PlanetDbo->BaseStationDbo->Rewards;
    const double amount = rewards.at(1).front()->Amount;
    // A copy takes the place of the old reward before its amount is raised, so the edit cannot
    // reach another holder of the old object.
    rewards.at(1) = {Share(*rewards.at(1).front())};
    rewards.at(1).front()->Amount = amount + 5;
    rewards.erase(2);
    rewards[99] = {Share(RewardDbo{.Amount = 7})};
    SaveAll();

    LoadData();

    // Fetched again, because the load may have replaced the objects. Level 1 has its amount back,
    // the erased level 2 has returned, and level 99, which only the saved document knows, is kept.
    const BaseStationDbo& station = *Sector().PlanetDbo->BaseStationDbo;
    EXPECT_EQ(station.GetRewardDbo(1)->Amount, amount);
    EXPECT_TRUE(station.GetRewardDbo(2));
    EXPECT_EQ(station.GetRewardDbo(99)->Amount, 7);
    EXPECT_FALSE(station.GetRewardDbo(0));
}

TEST_F(RepositoryManagerTest, TheRepairOpensFactoriesAtTheirRealLevelsOnce) {
    // A station at 16 makes slot 2 available in the first sector; one at 15 leaves the same slot
    // of sector 2 locked.
    Sector().PlanetDbo->BaseStationDbo->Level = 16;
    Sector(2).PlanetDbo->BaseStationDbo->Level = 15;
    // The factories get their workers and are then locked again, which is the state that the
    // repair has to recognise.
    OpenFactory(8, 0).LockedState = OpenFactory(1, 1).LockedState = FactoryLockedState::Locked;
    Factory(1).TransporterDbo->Level = 20;

    Repair();

    EXPECT_EQ(Factory(0).Level, Factory(0).MaxLevel);
    EXPECT_EQ(Factory(1).Level, 170);
    EXPECT_TRUE(Factory(1).IsUnlocked());
    EXPECT_EQ(Factory(1).MineralCapacity, Factory(1).CalculateNthLevelMineralCapacity(170));
    EXPECT_EQ(Factory(2).LockedState, FactoryLockedState::Available);
    EXPECT_EQ(Factory(2, 2).LockedState, FactoryLockedState::Locked);

    // Derive runs with the repair already recorded, so a factory locked afterwards stays locked.
    Factory(1).LockedState = FactoryLockedState::Locked;
    Derive();
    EXPECT_FALSE(Factory(1).IsUnlocked());
}

TEST_F(RepositoryManagerTest, TheRepairReadsTheFirstFactorysLevelFromTheTutorial) {
    const struct {
        int Workers, CompleteSteps;
        bool Opens;
        int Level;
    } cases[] = {{0, 1, false, 1}, {0, 2, true, 1},   {0, 5, true, 151},
                 {1, 12, true, 1}, {1, 13, true, 11}, {1, 19, true, 151}};
    // Completed steps are not reset between rounds, so the cases must be listed with rising step
    // counts.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.CompleteSteps);
        // Undoes the result of the previous round, so that opening and level come from this call
        // of Fix.
        OpenFactory(expected.Workers).LockedState = FactoryLockedState::Available;
        Factory().Level = 1;
        const auto core = FindById(Repositories().Tutorial->DboCollection().TutorialPartDboList, TutorialPartId::Core);
        for (int step = 0; step < expected.CompleteSteps; ++step)
            core->StepDboList.at(step)->SetState(TutorialStepState::Complete);

        Repositories().BaseStation->Fix();

        EXPECT_EQ(Factory().IsUnlocked(), expected.Opens);
        EXPECT_EQ(Factory().Level, expected.Level);
    }
}

TEST_F(RepositoryManagerTest, TheRepairWaitsForAFullLoad) {
    Prefs().DeleteKey("BSFixControlled");
    // One failed repository is enough to hold the repair back, and the flag stays unset so that
    // the next full load can still do it.
    Repositories().RepositoryInfos.back().State = ZRepositoryState::Failed;
    Derive();
    EXPECT_FALSE(BaseStationRepository::IsFixed());

    LoadData();
    EXPECT_TRUE(BaseStationRepository::IsFixed());
}

} // namespace
} // namespace vantrel
