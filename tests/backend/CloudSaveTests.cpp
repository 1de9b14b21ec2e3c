#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/cloudsave/PlayFabRestoreDataModule.h"
#include "backend/login/LoginService.h"
#include "data/line/SectorRepository.h"
#include "data/line/WorkerRepository.h"
#include "data/player/CurrencyRepository.h"
#include "data/tutorial/TutorialRepository.h"
#include "engine/core/Guid.h"
#include "engine/prefs/Preferences.h"
#include "framework/timer/TimerContainer.h"
#include "shell/startup/InitializerManager.h"
#include "support/game/GameTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr std::string_view UPDATE = "UpdateUserData";

class CloudSave : public BackendTest {
protected:
    CloudSave() {
        Repositories().SaveRepositories();
        Cloud.OnPlayFabWriteStorageObjectsSuccessEvent.Add(this, [this] { Outcomes += "written "; });
        Cloud.OnPlayFabWriteStorageObjectsFailedEvent.Add(this, [this] { Outcomes += "unwritten "; });
        Cloud.OnPlayFabReadStorageObjectsSuccessEvent.Add(this, [this] { Outcomes += "read "; });
        Cloud.OnPlayFabReadStorageObjectsFailedEvent.Add(this, [this] { Outcomes += "unread "; });
    }

    static int& Gems() { return Repositories().Currency->DboCollection().HardCurrencyDbo->Value; }

    static void SaveGems(int gems) {
        Gems() = gems;
        Repositories().Currency->Save();
    }

    std::vector<std::string> SentKeys() const {
        std::vector<std::string> keys;
        for (const Json& body : Network.Sent(UPDATE))
            for (const auto& [key, value] : body["Data"].AsObject())
                keys.push_back(key);
        return keys;
    }

    /// Uploads what is dirty, and returns its keys.
    std::vector<std::string> Write() {
        Network.ForgetSent();
        Cloud.SendWriteRequest();
        RunFor(1);
        return SentKeys();
    }

    PlayFabService& Cloud = *Services().PlayFab;
    std::string Outcomes;
};

TEST_F(CloudSave, EverythingIsWrittenInTensAndReadBack) {
    SaveGems(77);
    Worker(0, 0, 3).Level = 9;
    Repositories().Worker->Save();
    Cloud.SendWriteAllRequest();
    RunFor(1);
    EXPECT_EQ(Network.Sent(UPDATE).at(0)["Data"].AsObject().size(), 10U);
    EXPECT_THAT(SentKeys(), IsSupersetOf({"Data.Common.Currency", "Data.MiniGame.ClawMachine.MiniGame"}));
    for (const Shared<ZRepositoryBase>& repository : Repositories().Repositories)
        EXPECT_FALSE(repository->IsDirty) << repository->GetConfig().FileName;

    SaveGems(1);
    Worker(0, 0, 3).Level = 2;
    Repositories().Worker->Save();
    Cloud.SendReadRequest();
    RunFrames(1);
    LoadData();
    EXPECT_EQ(Gems(), 77);
    EXPECT_EQ(Worker(0, 0, 3).Level, 2);

    Cloud.SendReadAllRequest();
    RunFrames(1);
    LoadData();
    EXPECT_EQ(Worker(0, 0, 3).Level, 9);
    EXPECT_EQ(Outcomes, "written read read ");
}

TEST_F(CloudSave, WhiteSpaceGoesOnlyOutsideTextsAndAnInvalidDocumentStaysBehind) {
    Write();
    SaveGems(1);
    Prefs().SetString("Data/Common/Currency", "{\n  \"a \\\" b\": \"c \\\\\" , \"d\": [ 1 ]\n}");
    Write();
    EXPECT_EQ(Network.Sent(UPDATE).at(0)["Data"]["Data.Common.Currency"].AsString(),
              "{\"a \\\" b\":\"c \\\\\",\"d\":[1]}");

    SaveGems(2);
    Prefs().SetString("Data/Common/Currency", "{ torn");
    EXPECT_THAT(Write(), ElementsAre());
    EXPECT_TRUE(Repositories().Currency->IsDirty);
}

TEST_F(CloudSave, ASaveDuringAWriteGoesWithTheNext) {
    Cloud.SendWriteRequest();
    SaveGems(5);
    RunFor(1);
    EXPECT_THAT(Write(), ElementsAre("Data.Common.Currency"));
    EXPECT_THAT(Write(), ElementsAre());
}

TEST_F(CloudSave, WhatChangedInASectorIsUploadedAfterLeavingIt) {
    Write();
    Worker().Level = 7;
    Repositories().Worker->Save();
    Repositories().Sector->DboCollection().CurrentSectorDbo = Repositories().Sector->GetSectorDbo("2");
    EXPECT_THAT(Write(), ElementsAre("Data.Sectors.Sector_1.Worker", "Data.Sectors.Sector_2.Worker"));
}

TEST_F(CloudSave, AFailedBatchEndsTheWriteAndCleansNothing) {
    Cloud.SendWriteAllRequest();
    RunFrames(1); // The account's tutorial is read first.
    Network.Fail(UPDATE);
    RunFor(20);
    EXPECT_EQ(Network.Sent(UPDATE).size(), 2U);
    EXPECT_EQ(Outcomes, "unwritten ");
    EXPECT_TRUE(Repositories().Currency->IsDirty);
}

TEST_F(CloudSave, OneTransferRunsAtATime) {
    Cloud.SendReadRequest();
    Cloud.SendWriteRequest();
    Cloud.SendWriteAllRequest();
    Cloud.SendReadAllRequest();
    RunFor(1);
    EXPECT_EQ(Outcomes, "unwritten unread read ");
}

TEST_F(CloudSave, AReadStoresOnlyValidDocumentsThatItAskedFor) {
    const std::string currency = Prefs().GetString("Data/Common/Currency");
    const std::string loginId = PlayFabDataStore::PlayerLoginGuid();
    Network.Reply("GetUserData",
                  R"({"Data": {"Data.Common.Currency": {"Value": "text"}, "PlayerLoginGuid": {"Value": "{}"}}})");
    Cloud.SendReadAllRequest();
    RunFrames(1);
    EXPECT_EQ(Prefs().GetString("Data/Common/Currency"), currency);
    EXPECT_EQ(PlayFabDataStore::PlayerLoginGuid(), loginId);
}

TEST_F(CloudSave, ItRunsEveryTwoMinutesWhateverEndsOrBeginsAgain) {
    TimerContainer::Instance().Clear();
    LogIn();
    RunFor(119);
    EXPECT_EQ(Outcomes, "");
    RunFor(123);
    EXPECT_EQ(Outcomes, "written written ");
}

TEST_F(CloudSave, AStartLeavesTheAccountATutorialThatHasComeFurther) {
    constexpr std::string_view KEY = "Data.Common.Tutorial";
    const auto held = [this, KEY] {
        return CallBackend("GetUserData", fmt::format(R"({{"Keys": ["{}"]}})", KEY))["Data"][KEY]["Value"].AsString();
    };
    const auto complete = [](TutorialPartId part) {
        TutorialRepository::MarkComplete(*Repositories().Tutorial->GetPartDbo(part));
        Repositories().Tutorial->Save();
        return Prefs().GetString("Data/Common/Tutorial");
    };
    // Another device of the account has played the first part; this one has not, and the player keeps its game.
    const std::string own = Prefs().GetString("Data/Common/Tutorial");
    const std::string further = complete(TutorialPartId::Core);
    const Json written =
        CallBackend("UpdateUserData", Json::Object({{"Data", Json::Object({{std::string(KEY), further}})}}).Dump());
    Services().PlayFab->DataTransferModule->SettleChangedGame(written["DataVersion"].AsInt64());
    Prefs().SetString("Data/Common/Tutorial", own);
    LoadData();
    Repositories().SaveRepositories();

    Network.ForgetSent();
    Cloud.SendWriteAllRequest();
    RunFor(1);
    EXPECT_THAT(SentKeys(), testing::Not(testing::Contains(KEY)));
    EXPECT_EQ(held(), further);
    EXPECT_EQ(Write(), std::vector<std::string>{});
    EXPECT_EQ(held(), further);

    // Once it has come further itself, it goes.
    complete(TutorialPartId::Core);
    const std::string furthest = complete(TutorialPartId::Store);
    EXPECT_THAT(Write(), ElementsAre(KEY));
    EXPECT_EQ(Json::Parse(held()), Json::Parse(furthest));
    EXPECT_EQ(Outcomes, "written written written ");
}

TEST_F(CloudSave, AGameSavedElsewhereIsTakenWhereThisDeviceHasPlayedNothingSinceAndOtherwiseAsked) {
    constexpr std::string_view KEY = "Data.Sectors.Sector_1.Worker";
    const auto saveElsewhere = [this, KEY](int level) {
        const std::string own = Prefs().GetString("Data/Sectors/Sector_1/Worker");
        Worker().Level = level;
        Repositories().Worker->Save();
        CallBackend(
            "UpdateUserData",
            Json::Object(
                {{"Data", Json::Object({{std::string(KEY), Prefs().GetString("Data/Sectors/Sector_1/Worker")}})}})
                .Dump());
        Prefs().SetString("Data/Sectors/Sector_1/Worker", own);
        LoadData();
    };
    const auto held = [this, KEY] {
        return Json::Parse(
            CallBackend("GetUserData", fmt::format(R"({{"Keys": ["{}"]}})", KEY))["Data"][KEY]["Value"].AsString());
    };
    Cloud.SendWriteAllRequest();
    RunFor(1);
    // A kill may lose the device's record of its latest write: the version that it finds is its own.
    const std::string record = Prefs().GetString("SavedGameVersion");
    Worker().Level = 3;
    Repositories().Worker->Save();
    EXPECT_THAT(Write(), ElementsAre(KEY));
    Prefs().SetString("SavedGameVersion", record);
    Cloud.SendWriteAllRequest();
    RunFor(1);
    EXPECT_FALSE(Cloud.DataTransferModule->HasChangedGame());

    // Nothing of its own since: it plays the account's game, and writes none of its own over it.
    saveElsewhere(9);
    Cloud.SendWriteAllRequest();
    RunFor(2);
    EXPECT_EQ(Worker().Level, 9);
    Write();
    EXPECT_EQ(held(), Json::Parse(Prefs().GetString("Data/Sectors/Sector_1/Worker")));

    // Played since, it asks, and writes nothing until it is told.
    saveElsewhere(12);
    Worker().Level = 5;
    Repositories().Worker->Save();
    const Json own = Json::Parse(Prefs().GetString("Data/Sectors/Sector_1/Worker"));
    EXPECT_THAT(Write(), testing::Contains(KEY));
    EXPECT_TRUE(Cloud.DataTransferModule->HasChangedGame());
    EXPECT_THAT(Write(), ElementsAre());
    EXPECT_NE(held(), own);

    // Told to keep its own, it writes it over the account's.
    Services().Login->KeepThisGame();
    RunFor(2);
    EXPECT_FALSE(Cloud.DataTransferModule->HasChangedGame());
    EXPECT_EQ(held(), own);
    EXPECT_EQ(Worker().Level, 5);
}

TEST_F(CloudSave, KeepingThisGameWritesAllOfItOverTheAccountsThoughTheWriteFailsOnTheWay) {
    constexpr std::string_view KEY = "Data.Sectors.Sector_1.Worker";
    const auto held = [this, KEY] {
        return CallBackend("GetUserData", fmt::format(R"({{"Keys": ["{}"]}})", KEY))["Data"][KEY]["Value"].AsString();
    };
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the write fails" : "the write goes");
        // All of it uploaded in the first sector, and played on in the second.
        Repositories().Sector->DboCollection().CurrentSectorDbo = Repositories().Sector->GetSectorDbo("1");
        Cloud.SendWriteAllRequest();
        RunFor(1);
        Repositories().Sector->DboCollection().CurrentSectorDbo = Repositories().Sector->GetSectorDbo("2");
        const std::string own = Prefs().GetString("Data/Sectors/Sector_1/Worker");

        // Another device writes the first sector's workers; this one, having played on, is asked and keeps its own.
        Worker().Level += 30;
        Repositories().Worker->Save();
        CallBackend(
            "UpdateUserData",
            Json::Object(
                {{"Data", Json::Object({{std::string(KEY), Prefs().GetString("Data/Sectors/Sector_1/Worker")}})}})
                .Dump());
        Worker().Level -= 30;
        Repositories().Worker->Save();
        ASSERT_EQ(Prefs().GetString("Data/Sectors/Sector_1/Worker"), own);
        SaveGems(Gems() + 1);
        Write();
        ASSERT_TRUE(Cloud.DataTransferModule->HasChangedGame());
        if (fails)
            Network.Fail(UPDATE);
        Services().Login->KeepThisGame();
        RunFor(20);
        Network.Heal();
        Write();
        EXPECT_EQ(Json::Parse(held()), Json::Parse(own));
    }
}

TEST_F(CloudSave, ADamagedRecordOfTheSavedGameIsNoneAndADamagedWriterIsMadeAnew) {
    Cloud.SendWriteAllRequest();
    RunFor(1);
    const std::string account = Json::Parse(Prefs().GetString("SavedGameVersion"))["Account"].AsString();
    const std::string writer = Prefs().GetString("SavedGameWriter");
    ASSERT_TRUE(IsGuid(writer));
    const std::string damages[] = {
        "not json",
        std::string(70'000, '{'),
        fmt::format(R"({{"Account": "{}", "Version": -3, "QuitBase": -1}})", account),
        fmt::format(R"({{"Account": "{}", "Version": 2, "QuitBase": -7}})", account),
        fmt::format(R"({{"Account": "{}", "Version": "two"}})", account),
        fmt::format(R"({{"Account": "{}", "Version": 9000000000, "QuitBase": -1}})", account),
    };
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage.substr(0, 60));
        Prefs().SetString("SavedGameVersion", damage);
        // The latest version is this device's own, so it writes on, and knows the account's version again.
        Network.ForgetSent();
        Outcomes.clear();
        SaveGems(Gems() + 1);
        Cloud.SendWriteAllRequest();
        RunFor(1);
        EXPECT_EQ(Outcomes, "written ");
        EXPECT_EQ(Json::Parse(Prefs().GetString("SavedGameVersion"))["Version"].AsInt64(),
                  CallBackend("GetUserData", R"({"Keys": []})")["DataVersion"].AsInt64());
        EXPECT_EQ(Network.Sent(UPDATE).at(0)["Writer"].AsString(), writer);
    }

    const std::string writers[] = {"", "ab\xff", "0123456789abcdef0123456789abcdef0123", std::string(80, 'a')};
    for (const std::string& damage : writers) {
        Prefs().SetString("SavedGameWriter", damage);
        Network.ForgetSent();
        Cloud.SendWriteAllRequest();
        RunFor(1);
        const std::string sent = Network.Sent(UPDATE).at(0)["Writer"].AsString();
        EXPECT_TRUE(IsGuid(sent)) << sent;
        EXPECT_EQ(Prefs().GetString("SavedGameWriter"), sent);
    }
}

using GameCloudSave = GameTest;

TEST_F(GameCloudSave, AQuitUploadsWhatHasChangedSinceTheLastUpload) {
    StartGame();
    Sector().SoftCurrency = 12345;
    App().Quit();
    // The next start would upload it too.
    Network.Fail(std::string(UPDATE));
    KillGame();
    const Json stored = CallBackend("GetUserData", R"({"Keys": ["Data.Common.Sector"]})")["Data"];
    EXPECT_THAT(stored["Data.Common.Sector"]["Value"].AsString(), testing::HasSubstr(R"("SoftCurrency":12345)"));
}

/// A start that another device's write reaches only once it has passed its own.
class GameSavedElsewhere : public GameTest {
protected:
    /// Starts again while another device writes the worker `levels` further, once this start has passed its own write
    /// and has derived its figures from the documents: a load in place would lose them. Returns the account's level.
    int StartWhileAnotherDeviceWrites(int levels) {
        StartGame();
        const int level = Worker().Level + levels;
        App().Quit();
        Boot();
        RunFrames(1);
        InitializerManager::Instance().OnInitializerReadyEvent.Add(this, [this, level](const InitializerInfo& step) {
            if (step.ProcessValue != 97)
                return;
            InitializerManager::Instance().OnInitializerReadyEvent.RemoveAll(this);
            const std::string own = Prefs().GetString("Data/Sectors/Sector_1/Worker");
            const int ownLevel = Worker().Level;
            Worker().Level = level;
            Repositories().Worker->Save();
            const std::string further = Prefs().GetString("Data/Sectors/Sector_1/Worker");
            Prefs().SetString("Data/Sectors/Sector_1/Worker", own);
            Worker().Level = ownLevel;
            CallBackend("UpdateUserData",
                        Json::Object({{"Data", Json::Object({{"Data.Sectors.Sector_1.Worker", further}})}}).Dump());
            Services().PlayFab->DataTransferModule->CheckForChanges();
        });
        RunToMainScreen();
        return level;
    }

    /// Until the game has started again and shows its main screen.
    void RunThroughRestart() {
        bool restarted = false;
        Game::Instance().GameRestartGameCompletedEvent.Add(this, [&restarted] { restarted = true; });
        ASSERT_TRUE(RunUntil([&restarted] { return restarted; }, 60));
        RunToMainScreen();
    }
};

TEST_F(GameSavedElsewhere, AndFoundAfterTheStartsCloudStepIsTakenByARestart) {
    const int level = StartWhileAnotherDeviceWrites(7);
    RunThroughRestart();
    EXPECT_FALSE(Services().PlayFab->DataTransferModule->HasChangedGame());
    EXPECT_EQ(Worker().Level, level);
    EXPECT_FALSE(Worker().ProductDbo->LevelDataList.empty());
}

TEST_F(GameSavedElsewhere, AndTakenByARestartWhoseReadFailsPlaysOnWithItsOwn) {
    const int level = StartWhileAnotherDeviceWrites(7);
    const int ownLevel = level - 7;
    // The network goes as the restart reads the account's game.
    Services().PlayFab->RestoreDataModule->OnRestoreDataModuleRequestEndLayers.Add(
        this, [this] { Network.Fail("GetUserData"); });
    RunThroughRestart();
    Services().PlayFab->RestoreDataModule->OnRestoreDataModuleRequestEndLayers.RemoveAll(this);
    EXPECT_EQ(Worker().Level, ownLevel);
    EXPECT_FALSE(Worker().ProductDbo->LevelDataList.empty());

    // Back online, it finds the account's game written elsewhere again, and writes nothing over it.
    Network.Heal();
    Services().PlayFab->SendWriteRequest();
    RunFor(5);
    EXPECT_TRUE(Services().PlayFab->DataTransferModule->HasChangedGame());
    const Json stored = CallBackend("GetUserData", R"({"Keys": ["Data.Sectors.Sector_1.Worker"]})")["Data"];
    const Json workers = Json::Parse(stored["Data.Sectors.Sector_1.Worker"]["Value"].AsString());
    EXPECT_EQ(workers["WorkerDboList"].AsArray().at(0)["Level"].AsDouble(), level);
    EXPECT_EQ(Worker().Level, ownLevel);
}

// A restart unloads the documents until its own start loads them again, which waits for the login: under a flaky
// network for many seconds. The upload every two minutes, a pause and its resume, a quit or a kill that comes meanwhile
// writes and reads nothing of them, and the restart, or the next start, plays the account's game.
TEST_F(GameSavedElsewhere, AndTakenByARestartWritesNothingWhileItsDocumentsAreUnloaded) {
    const std::pair<std::string_view, std::function<void()>> meanwhile[] = {
        {"the upload every two minutes", [] { Services().PlayFab->SendWriteRequest(); }},
        {"a pause", [this] { Away(5); }},
        {"a quit", [this] { App().Quit(); }},
        {"a kill", [] {}},
    };
    for (const auto& [what, happens] : meanwhile) {
        SCOPED_TRACE(what);
        const int level = StartWhileAnotherDeviceWrites(7);
        bool isUnloading = false;
        Services().PlayFab->RestoreDataModule->OnRestoreDataReadSuccessEvent.Add(this, [this, &isUnloading] {
            Network.Drop("LoginWithCustomID");
            isUnloading = true;
        });
        ASSERT_TRUE(RunUntil([&isUnloading] { return isUnloading; }, 60));
        Services().PlayFab->RestoreDataModule->OnRestoreDataReadSuccessEvent.RemoveAll(this);
        RunFrames(2);
        Network.ForgetSent();
        happens();
        EXPECT_TRUE(Network.Sent("UpdateUserData").empty());
        Network.Heal();
        if (what == "a quit" || what == "a kill")
            KillGame(5);
        else
            RunThroughRestart();
        EXPECT_EQ(Worker().Level, level);
        EXPECT_FALSE(Worker().ProductDbo->LevelDataList.empty());
    }
}

// Where the restart's read fails it restarts with the device's own game once the login is back; a write begun
// meanwhile may be answered only once the documents are unloaded.
TEST_F(GameSavedElsewhere, AndTakenByARestartWhoseReadFailsEndsAWriteThatItsReplyReachesUnloaded) {
    const int ownLevel = StartWhileAnotherDeviceWrites(7) - 7;
    // The read fails, and each login waits for its three sends: the restart unloads the documents after the first.
    bool isReadFailed = false;
    Services().PlayFab->RestoreDataModule->OnRestoreDataModuleRequestEndLayers.Add(this, [this] {
        Network.Fail("GetUserData");
        Network.Drop("LoginWithCustomID");
    });
    Services().PlayFab->RestoreDataModule->OnRestoreDataReadFailedEvent.Add(this,
                                                                            [&isReadFailed] { isReadFailed = true; });
    ASSERT_TRUE(RunUntil([&isReadFailed] { return isReadFailed; }, 60));
    Services().PlayFab->RestoreDataModule->OnRestoreDataModuleRequestEndLayers.RemoveAll(this);
    Services().PlayFab->RestoreDataModule->OnRestoreDataReadFailedEvent.RemoveAll(this);
    RunFor(1);
    // A write whose read of the account's tutorial is answered by its time-out, once the documents are unloaded.
    Network.Drop("GetUserData");
    Network.ForgetSent();
    Services().PlayFab->SendWriteAllRequest();
    RunFor(20);
    EXPECT_TRUE(Network.Sent("UpdateUserData").empty());
    Network.Heal();
    RunThroughRestart();
    EXPECT_EQ(Worker().Level, ownLevel);
}

} // namespace
} // namespace vantrel
