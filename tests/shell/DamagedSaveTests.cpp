#include "data/line/BaseStationDbo.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Text.h"
#include "support/game/GameTest.h"

namespace vantrel {
namespace {

using testing::HasSubstr;
using Documents = std::map<std::string, std::string>;

const std::string FIRST_FOLDER = "Data/Sectors/Sector_1/";

/// The document with the same value in every member but its version.
std::string WithEveryMember(const std::string& text, const Json& value) {
    const Json document = Json::Parse(text);
    Json damaged = document;
    for (const auto& [key, member] : document.AsObject())
        if (key != "Version")
            damaged.Set(key, value);
    return damaged.Dump();
}

struct Damage {
    const char* Name;
    std::string (*Apply)(const std::string& text);
};

constexpr Damage DAMAGES[] = {
    {"Truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"Emptied", [](const std::string&) { return std::string(); }},
    {"EmptyObject", [](const std::string&) { return std::string("{}"); }},
    {"WrongTypes", [](const std::string& text) { return WithEveryMember(text, "many"); }},
    {"NullEntries", [](const std::string& text) { return WithEveryMember(text, Json::Array({Json()})); }},
    {"VersionAlone",
     [](const std::string& text) {
         return Json::Object({{"Version", Json::Parse(text)["Version"]}}).Dump();
     }},
};

class DamagedSaveTest : public GameTest {
protected:
    /// Quits, and damages each stored document whose key begins so. Returns what they now hold.
    static Documents QuitAndDamage(std::string_view prefix, const Damage& damage = DAMAGES[0]) {
        App().Quit();
        Documents damaged;
        for (const std::string& key : Prefs().Keys())
            if (key.starts_with(prefix))
                Prefs().SetString(key, damaged[key] = damage.Apply(Prefs().GetString(key)));
        Prefs().Flush();
        return damaged;
    }

    /// Starts, dismisses the notice and runs to the main screen. Returns what the notice said.
    std::string StartPastNotice() {
        Boot();
        if (!RunUntil([] { return App().Scene().Find("StopInitializingPopup") != nullptr; }))
            throw Error("The player was not told");
        RunFor(2);
        const auto read = [](std::string_view node) { return Find(node).GetComponent<Text>()->PlainText(); };
        const std::string notice = read("TxtMessage") + " " + read("TxtMessageCode");
        Tap("StopInitializingPopup/BtnOk");
        RunToMainScreen();
        RunFor(2);
        return notice;
    }

    void DamageEverythingAndStart(const Damage& damage, std::string_view outcome) {
        constexpr size_t STORED_DOCUMENTS = 57;
        const Documents damaged = QuitAndDamage("Data/", damage);
        ASSERT_EQ(damaged.size(), STORED_DOCUMENTS);

        const std::string notice = StartPastNotice();

        EXPECT_THAT(notice, HasSubstr(std::string(outcome)));
        EXPECT_THAT(notice, HasSubstr(fmt::format("and {} more", STORED_DOCUMENTS - 1)));
        for (const auto& [key, text] : damaged)
            EXPECT_EQ(Prefs().GetString("Damaged/" + key, "lost"), text) << key;
    }
};

class EveryDocumentTest : public DamagedSaveTest, public testing::WithParamInterface<Damage> {};

INSTANTIATE_TEST_SUITE_P(Damaged, EveryDocumentTest, testing::ValuesIn(DAMAGES),
                         [](const auto& each) { return each.param.Name; });

TEST_P(EveryDocumentTest, GivesWayToItsLastCopyThatLoaded) {
    StartGame({.Cash = 1234, .Prepare = [] { OpenFactory(2).Level = 7; }});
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
    RestartGame();
}

TEST_F(DamagedSaveTest, OneDocumentIsNamedAndCostsNothingElse) {
    StartGame({.Cash = 1234});
    QuitAndDamage("Data/Common/ABTesting");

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

    Tap("BtnUpgrade_Factory_Meat");
}

} // namespace
} // namespace vantrel
