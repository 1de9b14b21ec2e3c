#include "backend/PlayFabDataStore.h"
#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/cloudsave/PlayFabRestoreDataModule.h"
#include "backend/cloudsave/SavedGameConflict.h"
#include "backend/login/LoginService.h"
#include "data/line/BaseStationDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerRepository.h"
#include "data/player/CurrencyRepository.h"
#include "data/store/StoreRepository.h"
#include "data/tutorial/TutorialRepository.h"
#include "economy/boosters/BoosterHelper.h"
#include "engine/core/Guid.h"
#include "engine/prefs/Preferences.h"
#include "framework/timer/TimerContainer.h"
#include "platform/backend/BackendClient.h"
#include "server/Server.h"
#include "shell/startup/InitializerManager.h"
#include "support/game/GameTest.h"

#include <filesystem>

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
    Write(); // Once the backend has said that it counts versions, a write takes what is dirty at once.
    SaveGems(4);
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
    const Json written = CallBackend(
        "UpdateUserData",
        Json::Object({{"Data", Json::Object({{std::string(KEY), further}})}, {"Writer", "another-device"}}).Dump());
    const PlayFabDataTransferModule::KeptOver keptOver{.Version = written["DataVersion"].AsInt64()};
    Services().PlayFab->DataTransferModule->SettleChangedGame(&keptOver);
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
                {{"Data", Json::Object({{std::string(KEY), Prefs().GetString("Data/Sectors/Sector_1/Worker")}})},
                 {"Writer", "another-device"}})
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
    Services().SavedGame->KeepThisGame();
    RunFor(2);
    EXPECT_FALSE(Cloud.DataTransferModule->HasChangedGame());
    EXPECT_EQ(held(), own);
    EXPECT_EQ(Worker().Level, 5);
}

// Each move of the conflict, as the write that finds another device's write, and the read of what it holds, go.
TEST_F(CloudSave, TheConflictIsReadAskedAndSettledAndAnUnreadOneIsFoundAgain) {
    using Stage = SavedGameConflict::Stage;
    const SavedGameConflict& conflict = *Services().SavedGame;
    constexpr std::string_view KEY = "Data.Common.Currency";
    Cloud.SendWriteAllRequest();
    RunFor(1);
    const auto writeElsewhere = [this, KEY] {
        CallBackend(
            UPDATE,
            Json::Object({{"Data", Json::Object({{std::string(KEY), Prefs().GetString("Data/Common/Currency")}})},
                          {"Writer", "another-device"}})
                .Dump());
    };

    // Unread: nothing is written, and the next write finds it again.
    writeElsewhere();
    SaveGems(Gems() + 1);
    Network.Fail("GetUserData");
    Write();
    EXPECT_EQ(conflict.CurrentStage(), Stage::Settled);
    Network.Heal();
    Write();
    EXPECT_EQ(conflict.CurrentStage(), Stage::Asking);
    EXPECT_THAT(Write(), ElementsAre());

    // KEEP settles it, and this device's game goes over that version.
    Services().SavedGame->KeepThisGame();
    RunFor(2);
    EXPECT_EQ(conflict.CurrentStage(), Stage::Settled);
    EXPECT_FALSE(Cloud.DataTransferModule->HasChangedGame());
    SaveGems(Gems() + 1);
    EXPECT_THAT(Write(), testing::Contains(KEY));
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
                {{"Data", Json::Object({{std::string(KEY), Prefs().GetString("Data/Sectors/Sector_1/Worker")}})},
                 {"Writer", "another-device"}})
                .Dump());
        Worker().Level -= 30;
        Repositories().Worker->Save();
        ASSERT_EQ(Prefs().GetString("Data/Sectors/Sector_1/Worker"), own);
        SaveGems(Gems() + 1);
        Write();
        ASSERT_TRUE(Cloud.DataTransferModule->HasChangedGame());
        if (fails)
            Network.Fail(UPDATE);
        Services().SavedGame->KeepThisGame();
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

// A backend brought up to date begins its count at 0 over whatever the account held, as another device may have written
// it last: a record made while the backend counted none tells by the texts whether that is this device's game, at the
// first version that the backend tells, and by the versions from then on.
TEST_F(CloudSave, ARecordMadeWhileTheBackendCountedNoVersionsTellsByTheTextsAtTheFirstVersion) {
    const std::string account = PlayFabDataStore::PlayFabId();
    const SavedGameVersion::Documents own = {{"Data.Common.Player", R"({"Cash": 3})"}};
    const SavedGameVersion::Documents other = {{"Data.Common.Player", R"({"Cash": 1e93})"}};
    const std::pair<std::string_view, std::function<void()>> records[] = {
        {"written", [&] { SavedGameVersion::Written(account, std::nullopt, own); }},
        {"read", [&] { SavedGameVersion::Read(account, std::nullopt, own); }},
        {"sent at a quit",
         [&] {
             SavedGameVersion::Read(account, std::nullopt, {});
             SavedGameVersion::SentUnanswered(account, own, 1);
         }},
    };
    for (const auto& [how, record] : records) {
        SCOPED_TRACE(how);
        record();
        EXPECT_TRUE(SavedGameVersion::IsWrittenElsewhere(account, std::nullopt, std::nullopt, other));
        EXPECT_FALSE(SavedGameVersion::IsWrittenElsewhere(account, std::nullopt, std::nullopt, own));
        EXPECT_TRUE(SavedGameVersion::IsWrittenElsewhere(account, 0, 0, other));
        EXPECT_FALSE(SavedGameVersion::IsWrittenElsewhere(account, 0, 0, own));
        EXPECT_TRUE(SavedGameVersion::IsWrittenElsewhere(account, 1, 0, own));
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
                        Json::Object({{"Data", Json::Object({{"Data.Sectors.Sector_1.Worker", further}})},
                                      {"Writer", "another-device"}})
                            .Dump());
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

/// Another device of the player's account, which logs in with this device's id and writes as a writer of its own.
class OtherDevice {
public:
    explicit OtherDevice(server::Server& server) : _server(server) {
        const Json login = Ask("LoginWithCustomID", Json::Object({{"CustomId", PlayFabDataStore::PlayerLoginGuid()}}));
        _ticket = login["SessionTicket"].AsString();
    }

    /// Takes the account's game and plays on: reads what the account holds, and writes one document of it changed.
    void TakesAndPlays() {
        constexpr std::string_view KEY = "Data.Common.Player";
        const Json read = Ask("GetUserData", Json::Object({{"Keys", Json::Array({Json(KEY)})}}));
        Json document = Json::Parse(read["Data"][KEY]["Value"].AsString());
        Json player = document["Player"];
        player.Set("GameOpenCount", player["GameOpenCount"].AsInt() + 1);
        document.Set("Player", std::move(player));
        Ask("UpdateUserData", Json::Object({{"Data", Json::Object({{std::string(KEY), document.Dump()}})},
                                            {"DataVersion", read["DataVersion"]},
                                            {"Writer", "another-device"}}));
    }

    /// Writes these documents as a game from before the versions did: ten to an update, naming no version and no
    /// writer.
    void WritesAsAnOlderGame(const SavedGameVersion::Documents& documents) {
        for (std::size_t first = 0; first < documents.size(); first += 10) {
            Json batch = Json::Object();
            for (std::size_t i = first; i < std::min(first + 10, documents.size()); ++i)
                if (!documents[i].second.empty())
                    batch.Set(documents[i].first, documents[i].second);
            Ask("UpdateUserData", Json::Object({{"Data", std::move(batch)}}));
        }
    }

    Json Ask(std::string_view call, const Json& body) {
        Json request = Json::Object({{"Call", call}, {"Id", BackendClient::NewCallId()}, {"Body", body}});
        if (!_ticket.empty())
            request.Set("Ticket", _ticket);
        const Json reply = Json::Parse(_server.Handle(request.Dump()));
        EXPECT_NE(reply.Find("Result"), nullptr) << call << ": " << reply.Dump().substr(0, 300);
        return reply["Result"];
    }

private:
    server::Server& _server;
    std::string _ticket;
};

using SavedInPart = GameTest;

// A pause or a quit sends its batches without hearing their answers. Where one of them was lost on the way and another
// device took the account's game meanwhile, what this device played is not on the account: it asks, and keeps its own
// until it is told.
TEST_F(SavedInPart, APauseOrQuitWhoseBatchWasLostIsNotTakenForWritten) {
    constexpr std::string_view WORKERS = "Data.Sectors.Sector_1.Worker";
    struct Away {
        bool IsQuit;
        double ClockMove; ///< Of the device's clock while it is away, either way.
    };
    for (const auto& [isQuit, clockMove] :
         {Away{false, 0}, Away{false, 3600}, Away{false, -3600}, Away{true, 0}, Away{true, -3600}}) {
        SCOPED_TRACE(fmt::format("{}, the clock moved {} s", isQuit ? "a quit" : "a pause", clockMove));
        ConsoleLines.clear();
        StartGame();
        // The account holds the whole game as it was.
        Services().PlayFab->SendWriteAllRequest();
        RunFor(2);
        // Played on in every sector, so that the pause sends more than one batch.
        const int own = Worker().Level += 80;
        for (int sector = 2; sector <= 3; ++sector)
            Worker(0, 0, sector).Level += 1;
        for (int sector = 1; sector <= 3; ++sector) {
            Factory(0, sector).Level += 1;
            Factory(0, sector).TransporterDbo->Level += 1;
            Sector(sector).PlanetDbo->BaseStationDbo->Level += 1;
        }
        Network.ForgetSent();
        Network.Drop(UPDATE, [WORKERS](const Json& body) { return body["Data"].Find(WORKERS) != nullptr; });
        if (isQuit)
            App().Quit();
        else
            Host().Pause();
        ASSERT_FALSE(Network.Sent(UPDATE).empty());
        OtherDevice(*Server).TakesAndPlays();
        Network.Heal();
        if (isQuit)
            RebootGame(600, clockMove);
        else
            Host().Away(600, clockMove);
        RunFor(30);
        EXPECT_EQ(Worker().Level, own);
        EXPECT_TRUE(WasLogged("ShowDefault: LoginChooseSidePopup"));
        Services().SavedGame->KeepThisGame();
        RunFor(2);
    }
}

// A kill may come a moment after any send. What the account then holds of this device's is on the device's disk too:
// a start would otherwise write the older game of the disk over the newer one that the device has sent.
TEST_F(SavedInPart, WhatAWriteSendsIsOnTheDiskBeforeItGoes) {
    StartGame();
    RunFor(2);
    int checked = 0;
    Network.OnSend = [&checked, folder = Host().Settings().DataFolder](std::string_view call, const Json& body) {
        if (call != UPDATE)
            return;
        // As a start after a kill would find it: the file as the disk holds it, opened beside the running game.
        const TemporaryFolder copy;
        for (const char* name : {"/preferences.db", "/preferences.db-wal"})
            if (std::filesystem::exists(folder + name))
                std::filesystem::copy_file(folder + name, copy.Path() + name);
        const Preferences disk(copy.Path());
        for (const auto& [key, value] : body["Data"].AsObject()) {
            std::string name = key;
            std::ranges::replace(name, '.', '/');
            const std::string held = disk.GetString(name);
            EXPECT_TRUE(!held.empty() && Json::Parse(held) == Json::Parse(value.AsString())) << key;
            ++checked;
        }
    };
    const auto play = [this] {
        Sector().SoftCurrency += 1000;
        Repositories().SaveRepositories();
    };
    const std::pair<std::string_view, std::function<void()>> sends[] = {
        {"a write", [] { Services().PlayFab->SendWriteRequest(); }},
        {"a pause", [this] { Host().Away(10); }},
        {"a quit", [this] { RestartGame(); }},
    };
    for (const auto& [what, send] : sends) {
        SCOPED_TRACE(what);
        checked = 0;
        play();
        send();
        RunFor(1);
        EXPECT_GT(checked, 0);
    }
    Network.OnSend = nullptr;
}

// A device that played on a game from before the versions, against a backend brought up to date, wrote versions that
// name no writer. Brought up to date itself, it finds its own game there, and asks nothing.
TEST_F(SavedInPart, ADeviceThatOnlyChangedItsReleaseFindsItsOwnGameAndAsksNothing) {
    Network.Drop(UPDATE);
    StartGame();
    RunFor(2);
    App().Quit();
    Network.Heal();
    OtherDevice(*Server).WritesAsAnOlderGame(Services().PlayFab->DataTransferModule->CurrentDocuments());
    Prefs().DeleteKey("SavedGameVersion");
    Prefs().DeleteKey("SavedGameWriter");
    const int level = Worker().Level;
    KillGame();
    RunFor(5);
    EXPECT_FALSE(WasLogged("ShowDefault: LoginChooseSidePopup"));
    EXPECT_EQ(Worker().Level, level);
    const Json held = CallBackend(
        "GetUserData", fmt::format(R"({{"Keys": [], "Writer": "{}"}})", Prefs().GetString("SavedGameWriter")));
    EXPECT_EQ(held["WriterVersion"].AsInt64(), held["DataVersion"].AsInt64());
}

/// A backend of the previous release counts no versions of the saved game: it keeps every update, whichever device of
/// the account sends it, and tells no version.
class AgainstThePreviousBackend : public GameTest {
protected:
    static constexpr std::string_view PLAYER = "Data.Common.Player";
    static constexpr std::string_view WORKERS = "Data.Sectors.Sector_1.Worker";

    AgainstThePreviousBackend() { Network.CountNoVersions(); }

    /// The level of the first worker that the account's game holds.
    int HeldLevel() {
        const Json held = CallBackend("GetUserData", fmt::format(R"({{"Keys": ["{}"]}})", WORKERS))["Data"];
        const Json workers = Json::Parse(held[WORKERS]["Value"].AsString());
        return static_cast<int>(workers["WorkerDboList"].AsArray().at(0)["Level"].AsDouble());
    }

    /// The account's game as this device holds it, but for its first worker `levels` further and another stamp of
    /// the player's, as another device writes it; this device's stays as it is.
    SavedGameVersion::Documents AnotherDevicesGame(int levels) {
        const std::string own = Prefs().GetString("Data/Sectors/Sector_1/Worker");
        Worker().Level += levels;
        Repositories().Worker->Save();
        const std::string further = Prefs().GetString("Data/Sectors/Sector_1/Worker");
        Prefs().SetString("Data/Sectors/Sector_1/Worker", own);
        Worker().Level -= levels;
        Json player = Json::Parse(Prefs().GetString("Data/Common/Player"));
        Json fields = player["Player"];
        fields.Set("GameOpenCount", fields["GameOpenCount"].AsInt() + 1000);
        player.Set("Player", std::move(fields));
        return {{std::string(PLAYER), player.Dump()}, {std::string(WORKERS), further}};
    }

    bool IsAsked() const { return WasLogged("ShowDefault: LoginChooseSidePopup"); }
};

// Which of two games came later can't be told without versions, so that a device that finds another's on the account
// asks, whether it has played since or not, at its start, at a resume, or before it writes as it plays. Whichever the
// player chooses, the device then plays on and writes without asking again.
TEST_F(AgainstThePreviousBackend, AnotherDevicesGameIsAskedOfAtAStartAResumeOrAWriteAndNothingGoesOverItUntilThen) {
    enum class Where { Start, Resume, Write };
    struct Case {
        Where Found;
        bool IsKept;
    };
    for (const auto& [found, isKept] :
         {Case{Where::Start, true}, Case{Where::Start, false}, Case{Where::Resume, true}, Case{Where::Resume, false},
          Case{Where::Write, true}, Case{Where::Write, false}}) {
        SCOPED_TRACE(fmt::format("found at {}, {}", static_cast<int>(found), isKept ? "kept" : "loaded"));
        StartGame();
        RunFor(2);
        const int own = Worker().Level;
        const SavedGameVersion::Documents other = AnotherDevicesGame(7);
        ConsoleLines.clear();
        switch (found) {
        case Where::Start:
            App().Quit();
            OtherDevice(*Server).WritesAsAnOlderGame(other);
            KillGame(600); // Starts, as after the quit.
            break;
        case Where::Resume:
            Host().Pause();
            OtherDevice(*Server).WritesAsAnOlderGame(other);
            Host().Away(600);
            break;
        case Where::Write:
            OtherDevice(*Server).WritesAsAnOlderGame(other);
            Services().PlayFab->SendWriteRequest();
            break;
        }
        RunFor(10);
        ASSERT_TRUE(IsAsked());
        EXPECT_EQ(Worker().Level, own);
        EXPECT_EQ(HeldLevel(), own + 7);

        if (isKept)
            Services().SavedGame->KeepThisGame();
        else
            Services().SavedGame->LoadSavedGame();
        RunFor(60);
        EXPECT_EQ(Worker().Level, isKept ? own : own + 7);
        EXPECT_EQ(HeldLevel(), Worker().Level);

        ConsoleLines.clear();
        Worker().Level += 1;
        Repositories().Worker->Save();
        Services().PlayFab->SendWriteRequest();
        RunFor(5);
        Away(600);
        RunFor(5);
        EXPECT_FALSE(IsAsked());
        EXPECT_EQ(HeldLevel(), Worker().Level);
    }
}

// A lone device finds on the account only what it has written or sent itself, however its writes went: answered, sent
// at a pause or a quit and never heard of, whichever way the clock moved meanwhile, or lost on the way back, and killed
// a moment after it sent one.
TEST_F(AgainstThePreviousBackend, ALoneDeviceFindsItsOwnGameHoweverItsWritesWentAndAsksNothing) {
    StartGame();
    RunFor(2);
    const auto play = [this] {
        Worker().Level += 1;
        Repositories().Worker->Save();
    };
    const auto write = [] { Services().PlayFab->SendWriteRequest(); };
    const std::pair<std::string_view, std::function<void()>> steps[] = {
        {"a write",
         [&] {
             write();
             RunFor(5);
         }},
        {"a pause",
         [this] {
             Away(600);
             RunFor(5);
         }},
        {"a pause across which the clock moves an hour either way",
         [this] {
             Host().Away(600, 3600);
             RunFor(5);
             Host().Away(600, -3600);
             RunFor(5);
         }},
        {"a write whose answer is lost",
         [&] {
             Network.DropReply(UPDATE);
             write();
             RunFor(30);
             Network.Heal();
         }},
        {"a quit", [this] { RestartGame(600); }},
        {"a reboot under a clock set back a day", [this] { RebootGame(600, -86400); }},
        {"a kill after a write has gone",
         [&] {
             Network.ForgetSent();
             write();
             ASSERT_TRUE(RunUntil([this] { return !Network.Sent(UPDATE).empty(); }));
             KillGame(600);
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        play();
        step();
        RunFor(5);
        EXPECT_FALSE(IsAsked());
    }
    write();
    RunFor(5);
    EXPECT_FALSE(IsAsked());
    EXPECT_EQ(HeldLevel(), Worker().Level);
}

/// The account's game holds the ad campaign's x2 as it ran when it was written; another device has since lengthened it
/// by a video, and has written the account's game but not its boosters, as when it is killed between the two.
class GameTakenWithABoosterLengthenedElsewhere : public GameSavedElsewhere {
protected:
    /// Plays until the account's game holds the x2, and quits.
    void StartWithAdCampaign() {
        StartGame();
        WatchAdCampaignElsewhere(1);
        RestartGame();
        ASSERT_EQ(BoosterHelper::GetTotal_Multiplier(), 2);
        _level = Worker().Level + 7;
        _workers = WorkersFurther(7);
        _listed = Repositories().Store->GetStoreDbo()->StoreItemDbos.size();
        ASSERT_GT(_listed, 0U);
        App().Quit();
    }

    void LengthenAndWriteElsewhere() {
        WatchAdCampaignElsewhere(2);
        CallBackend(UPDATE, Json::Object({{"Data", Json::Object({{"Data.Sectors.Sector_1.Worker", _workers}})},
                                          {"Writer", "another-device"}})
                                .Dump());
    }

    /// The game plays the account's game with the backend's x2, and the store of the backend.
    void ExpectTheAccountsGameWithTheBackendsState() {
        ASSERT_EQ(Worker().Level, _level) << "the account's game is taken";
        EXPECT_EQ(Repositories().Store->GetStoreDbo()->StoreItemDbos.size(), _listed);
        for (const double seconds : {5, 10}) {
            RunFor(seconds);
            EXPECT_NEAR(BoosterHelper::GetTotal_TimeLeft(BoosterType::Cash_Multiplier), BackendAdCampaignSecondsLeft(),
                        2);
        }
    }

private:
    /// The first sector's workers as another device would have them, `levels` further on.
    static std::string WorkersFurther(int levels) {
        const std::string own = Prefs().GetString("Data/Sectors/Sector_1/Worker");
        Worker().Level += levels;
        Repositories().Worker->Save();
        const std::string further = Prefs().GetString("Data/Sectors/Sector_1/Worker");
        Worker().Level -= levels;
        Prefs().SetString("Data/Sectors/Sector_1/Worker", own);
        return further;
    }

    /// The day's `count`th video of the ad campaign, which starts its x2 or lengthens it.
    void WatchAdCampaignElsewhere(int count) {
        CallBackend("request_IncreaseAdCount",
                    fmt::format(R"({{"PlacementName": "AD_CAMPAIGN_X2_CASH", "AdCount": {}}})", count));
        const Json used = CallBackend("request_UseBooster", R"({"BoosterId": "Ad_Campaign_600", "UseCount": 1,
                                                                "CatalogVersion": "StoreCatalog_v2"})");
        ASSERT_TRUE(used["responseResult"]["Data"]["IsUsed"].AsBool());
    }

    double BackendAdCampaignSecondsLeft() {
        const Json reply =
            CallBackend("request_GetBoosters", R"({"CatalogVersion": "StoreCatalog_v2"})")["responseResult"]["Data"];
        for (const Json& group : reply["ActiveBoosterGroupList"].AsArray())
            if (group["Type"].AsString() == "Cash_Multiplier" && group["MultiplierValue"].AsString() == "2")
                return group["TimeLeft"].AsDouble() / 1000;
        return 0;
    }

    int _level = 0;
    std::string _workers;
    size_t _listed = 0;
};

TEST_F(GameTakenWithABoosterLengthenedElsewhere, AndTakenAtTheStartsCloudStepShowsTheBackendsBooster) {
    StartWithAdCampaign();
    LengthenAndWriteElsewhere();
    KillGame(5);
    ExpectTheAccountsGameWithTheBackendsState();
}

TEST_F(GameTakenWithABoosterLengthenedElsewhere, AndLoadedByARestartShowsTheBackendsBooster) {
    StartWithAdCampaign();
    KillGame(5);
    // The x2 has run on here since this device's last write, so it asks which game to play.
    LengthenAndWriteElsewhere();
    Services().PlayFab->DataTransferModule->CheckForChanges();
    ASSERT_TRUE(RunUntil([] { return Root().Find("LoginChooseSidePopup/BtnDownload", true) != nullptr; }, 10));
    Tap("LoginChooseSidePopup/BtnDownload");
    RunThroughRestart();
    ExpectTheAccountsGameWithTheBackendsState();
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
