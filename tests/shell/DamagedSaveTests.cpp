/*
 * Damages stored documents or takes databases away between two runs of the game, then checks what
 * the next start recovers and what it tells the player. A test plays, quits, alters the stored
 * text while no game runs, boots again, reads the popup's notice and looks at the restored state.
 * The quit has to come before the damage, since a save made on quitting would write over it.
 * Whether a RestartGame came earlier decides which copy the next start can fall back on.
 */
#include "backend/PlayFabDataStore.h"
#include "data/line/BaseStationDbo.h"
#include "data/player/PlayerRepository.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Text.h"
#include "platform/backend/BackendTransport.h"
#include "shell/GameBoot.h"
#include "shell/IntroDataStore.h"
#include "support/game/GameTest.h"

#include <filesystem>

namespace vantrel {
namespace {

using testing::HasSubstr;
using Documents = std::map<std::string, std::string>;

const std::string FIRST_FOLDER = "Data/Sectors/Sector_1/";

/// The document with the same value in every member but its version.
std::string WithEveryMember(const std::string& text, const Json& value) {
    const Json document = Json::Parse(text);
    Json damaged = document;
    // The loop reads the original and writes to the copy, so no change touches what is being
    // walked. Keeping the version leaves the other members as the only thing wrong: {"Version": 3,
    // "Level": 5} with "many" becomes {"Version": 3, "Level": "many"}.
    for (const auto& [key, member] : document.AsObject())
        if (key != "Version")
            damaged.Set(key, value);
    return damaged.Dump();
}

struct Damage {
    const char* Name;
    // Takes the stored text and returns the text to store in its place. A plain function pointer
    // is enough because the lambdas below capture nothing, and it lets the table be constexpr.
    std::string (*Apply)(const std::string& text);
};

// Tests also pick entries by position: 0 is the default of QuitAndDamage and 3 is used for the
// sector document. A new kind of damage belongs at the end.
constexpr Damage DAMAGES[] = {
    {"Truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"Emptied", [](const std::string&) { return std::string(); }},
    {"EmptyObject", [](const std::string&) { return std::string("{}"); }},
    {"WrongTypes", [](const std::string& text) { return WithEveryMember(text, "many"); }},
    {"NullEntries", [](const std::string& text) { return WithEveryMember(text, Json::Array({Json()})); }},
    {"VersionAlone",
     [](const std::string& text) {
         // Still valid JSON with the version it had, but with every other member absent.
         return Json::Object({{"Version", Json::Parse(text)["Version"]}}).Dump();
     }},
};

class DamagedSaveTest : public GameTest {
protected:
    /// Quits, and damages each stored document whose key begins so. Returns what they now hold.
    static Documents QuitAndDamage(std::string_view prefix, const Damage& damage = DAMAGES[0]) {
        App().Quit();
        Documents damaged;
        // The assignment inside the call records the damaged text and stores it in one step, so
        // the returned map holds exactly what was written for each key.
        for (const std::string& key : Prefs().Keys())
            if (key.starts_with(prefix))
                Prefs().SetString(key, damaged[key] = damage.Apply(Prefs().GetString(key)));
        Prefs().Flush();
        return damaged;
    }

    /// Starts, dismisses the notice and runs to the main screen. Returns what the notice said.
    std::string StartPastNotice() {
        Boot();
        // An ASSERT macro needs a function that returns void, so a popup that never comes is
        // thrown as an error and ends the test.
        if (!RunUntil([] { return App().Scene().Find("StopInitializingPopup") != nullptr; }))
            throw Error("The player was not told");
        RunFor(2);
        const auto read = [](std::string_view node) { return Find(node).GetComponent<Text>()->PlainText(); };
        // The code comes last, which lets a test match the end of the notice against a document's
        // key.
        const std::string notice = read("TxtMessage") + " " + read("TxtMessageCode");
        Tap("StopInitializingPopup/BtnOk");
        RunToMainScreen();
        RunFor(2);
        return notice;
    }

    /// Quits, and ends the process, which leaves the spare copy of the preferences.
    void CloseGame() {
        App().Quit();
        const std::string folder = Host().Settings().DataFolder;
        // The new process starts on an empty temporary folder, so the game's own folder stays as
        // the close left it. The setting is then put back for the next boot.
        Host().Settings().DataFolder = _elsewhere.Path();
        Host().Start();
        Host().Settings().DataFolder = folder;
    }

    /// Changes a document in the closed game's database alone, as a failing disk might.
    void DamageOnDisk(const std::string& key, const std::function<std::string(const std::string&)>& damage) const {
        // Opening and flushing the preferences may renew the spare, so its bytes are read first
        // and written back last. The inner block closes the preferences before that, or closing
        // them could still change the restored file. CloseGame has to come first, as it leaves the
        // spare.
        const std::string spare = ReadFile(Folder() + "/preferences.spare.db").value();
        {
            Preferences prefs(Folder());
            prefs.SetString(key, damage(prefs.GetString(key)));
            prefs.Flush();
        }
        WriteFile(Folder() + "/preferences.spare.db", spare);
    }

    std::string Folder() const { return _folder; }

    void DamageEverythingAndStart(const Damage& damage, std::string_view outcome) {
        // The notice names one document and counts the others, so 57 damaged documents give "and
        // 56 more". A change in the number of documents stored under "Data/" has to be followed
        // here.
        constexpr size_t STORED_DOCUMENTS = 57;
        const Documents damaged = QuitAndDamage("Data/", damage);
        ASSERT_EQ(damaged.size(), STORED_DOCUMENTS);

        const std::string notice = StartPastNotice();

        EXPECT_THAT(notice, HasSubstr(std::string(outcome)));
        EXPECT_THAT(notice, HasSubstr(fmt::format("and {} more", STORED_DOCUMENTS - 1)));
        // The damaged text must be kept word for word under its own key. The fallback makes a key
        // that is absent fail the comparison, even where the damage emptied the document.
        for (const auto& [key, text] : damaged)
            EXPECT_EQ(Prefs().GetString("Damaged/" + key, "lost"), text) << key;
    }

private:
    TemporaryFolder _elsewhere;
    // Read once at construction, because CloseGame points the setting elsewhere for a while.
    const std::string _folder = Host().Settings().DataFolder;
};

class EveryDocumentTest : public DamagedSaveTest, public testing::WithParamInterface<Damage> {};

// Each Name becomes the end of a test's name, so the names must be unique and hold nothing that
// GoogleTest refuses there, such as spaces.
INSTANTIATE_TEST_SUITE_P(Damaged, EveryDocumentTest, testing::ValuesIn(DAMAGES),
                         [](const auto& each) { return each.param.Name; });

TEST_P(EveryDocumentTest, GivesWayToItsLastCopyThatLoaded) {
    StartGame({.Cash = 1234, .Prepare = [] { OpenFactory(2).Level = 7; }});
    // This second start loads the documents, and that gives each one an earlier copy to go back
    // to. The next test leaves it out and gets the templates.
    RestartGame();

    DamageEverythingAndStart(GetParam(), "An earlier copy");

    EXPECT_GE(Sector().SoftCurrency, 1234);
    EXPECT_EQ(Factory().Level, 7);
    EXPECT_FALSE(Worker(1).Locked);
}

TEST_P(EveryDocumentTest, GivesWayToItsTemplateWhenNoCopyHasLoaded) {
    StartGame({.Cash = 1234});

    DamageEverythingAndStart(GetParam(), "starts afresh");

    EXPECT_LT(Sector().SoftCurrency, 1234);
    // Takes the fresh documents through a save and a load of their own.
    RestartGame();
}

TEST_F(DamagedSaveTest, OneDocumentIsNamedAndCostsNothingElse) {
    StartGame({.Cash = 1234});
    QuitAndDamage("Data/Common/ABTesting");

    // Ending with the key also shows that no "and ... more" follows it, so one document alone was
    // reported.
    EXPECT_THAT(StartPastNotice(), testing::EndsWith("Data/Common/ABTesting"));
    EXPECT_GE(Sector().SoftCurrency, 1234);
}

TEST_F(DamagedSaveTest, LostFactoriesOpenAgainAsFarAsTheBaseStationHasCome) {
    StartGame({.Prepare = [] {
        OpenFactory(8);
        OpenFactory(1, 1);
        Factory(2).LockedState = FactoryLockedState::Available;
        Sector().PlanetDbo->BaseStationDbo->Level = 19;
    }});
    // No start has loaded the factories since they were opened, so no earlier copy of them exists.
    // Their states have to follow from the base station's level 19: 0 and 1 open, 2 available, 3
    // locked.
    QuitAndDamage(FIRST_FOLDER + "Factory");

    StartPastNotice();

    EXPECT_TRUE(Factory(0).IsUnlocked());
    EXPECT_TRUE(Factory(1).IsUnlocked());
    EXPECT_EQ(Factory(2).LockedState, FactoryLockedState::Available);
    EXPECT_EQ(Factory(3).LockedState, FactoryLockedState::Locked);
}

TEST_F(DamagedSaveTest, ALostTutorialDoesNotAskForAFactoryThatIsAlreadyBuilt) {
    StartGame({.Prepare = [] { OpenFactory(1); }});
    QuitAndDamage("Data/Common/Tutorial");

    StartPastNotice();
    KillGame();
    RunFor(2);

    // The tap on the built factory's upgrade button is itself the check, so no expectation
    // follows.
    Tap("BtnUpgrade_Factory_Meat");
}

TEST_F(DamagedSaveTest, AMissingDatabaseGivesWayToTheCopyLeftAtTheLastClose) {
    StartGame({.Cash = 1234, .Prepare = [] { OpenFactory(3); }});
    CloseGame();
    std::filesystem::remove(Folder() + "/preferences.db");

    EXPECT_THAT(StartPastNotice(), HasSubstr("missing. An earlier copy takes its place. Code: preferences.db"));
    EXPECT_GE(Sector().SoftCurrency, 1234);
    EXPECT_FALSE(Worker(2).Locked);
    // A second start shows that the recovered state was saved again as the game's own.
    RestartGame();
    EXPECT_FALSE(Worker(2).Locked);
}

TEST_F(DamagedSaveTest, ADocumentThatNeverLoadedGivesWayToTheCopyLeftAtTheLastClose) {
    StartGame({.Prepare = [] { OpenFactory(3).Level = 7; }});
    CloseGame();
    // The database alone is damaged, so the spare holds the intact worker document. The factory
    // level below comes from a document that was left whole.
    DamageOnDisk(FIRST_FOLDER + "Worker", DAMAGES[0].Apply);

    EXPECT_THAT(StartPastNotice(), HasSubstr("An earlier copy takes its place. Code: " + FIRST_FOLDER + "Worker"));
    EXPECT_FALSE(Worker(2).Locked);
    EXPECT_EQ(Factory().Level, 7);
}

/// The sector document with one member of its first sector changed.
std::string WithFirstSector(const std::string& text, std::string_view member, const Json& value) {
    Json document = Json::Parse(text);
    // A copy of the list is changed and then set back into the document. The list must hold at
    // least one sector, as front() needs one.
    Json::Items sectors = document["SectorDboList"].AsArray();
    sectors.front().Set(member, value);
    document.Set("SectorDboList", Json::Array(std::move(sectors)));
    return document.Dump();
}

TEST_F(DamagedSaveTest, CashThatNoPlayCanLeaveIsDamage) {
    const std::string key = "Data/Common/Sector";
    StartGame({.Cash = 1234});
    RestartGame();
    // Documents that parse well but hold impossible amounts. Infinity and not-a-number are given
    // as strings because JSON has no literal for them.
    for (const auto& [member, value] : {std::pair<std::string_view, Json>{"SoftCurrency", Json(-1)},
                                        {"SoftCurrency", Json("inf")},
                                        {"IdleCashValue", Json("nan")}}) {
        SCOPED_TRACE(fmt::format("{} {}", member, value.Dump()));
        App().Quit();
        Prefs().SetString(key, WithFirstSector(Prefs().GetString(key), member, value));
        Prefs().Flush();

        EXPECT_THAT(StartPastNotice(), testing::EndsWith(key));
        EXPECT_GE(Sector().SoftCurrency, 1234);
        // Infinity would pass the comparison above, so it is ruled out here. Not-a-number fails
        // every ordered comparison, so the check on the idle cash catches it.
        EXPECT_TRUE(std::isfinite(Sector().SoftCurrency));
        EXPECT_GE(Sector().IdleCashValue, 0);
    }
}

TEST_F(DamagedSaveTest, ASectorDocumentThatGoesBackPaysNoTimeAwayTwice) {
    StartGame();
    // The first pass has no loaded copy and starts afresh. The restart that ends it makes one,
    // which the second pass goes back to.
    for (const std::string_view outcome : {"starts afresh", "An earlier copy"}) {
        SCOPED_TRACE(outcome);
        Away(3 * 3600); // Longer than the cap. Both documents hold the moment when the game was left.
        QuitAndDamage("Data/Common/Sector", DAMAGES[3]);

        EXPECT_THAT(StartPastNotice(), HasSubstr(std::string(outcome)));
        EXPECT_LT(Sector().IdleDuration, 60);
        KillGame(); // Before the next save.
        EXPECT_LT(Sector().IdleDuration, 60);
        RestartGame();
    }
}

struct LostBackend {
    const char* Name;
    const char* Path; ///< Below the data folder.
};

class LostBackendTest : public DamagedSaveTest, public testing::WithParamInterface<LostBackend> {
protected:
    void BootOnTheDataFolder() {
        Host().Start();
        BootGame({}, TransportMode::Lockstep);
    }
};

INSTANTIATE_TEST_SUITE_P(, LostBackendTest,
                         testing::Values(LostBackend{"Database", "backend/backend.db"},
                                         LostBackend{"Folder", "backend"}),
                         [](const auto& each) { return each.param.Name; });

TEST_P(LostBackendTest, KeepsAGameWhoseAccountItHasLostFromStarting) {
    BootOnTheDataFolder(); // A first start makes the account.
    IntroDataStore::SetIsFinishedSuccess(true);
    RunToMainScreen();
    // Without an account to lose, the refusal below would prove nothing.
    ASSERT_FALSE(PlayFabDataStore::PlayFabId().empty());
    App().Quit();
    const std::filesystem::path lost = Folder() + '/' + GetParam().Path;
    const std::filesystem::path copy = Folder() + "/copy";
    // Moved aside instead of deleted, so that the same data can be put back at the end.
    std::filesystem::rename(lost, copy);

    EXPECT_THAT([this] { BootOnTheDataFolder(); },
                testing::ThrowsMessage<Error>(HasSubstr("does not hold the game's account")));
    // The refused start must not make a new database, which would stand where the lost one
    // belongs.
    EXPECT_FALSE(std::filesystem::exists(Folder() + "/backend/backend.db"));

    std::filesystem::rename(copy, lost);
    BootOnTheDataFolder();
    RunToMainScreen();
}

} // namespace
} // namespace vantrel
