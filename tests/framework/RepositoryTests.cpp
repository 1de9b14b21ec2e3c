/*
 * Runs a small repository over two folders of shipped JSON documents, with saved copies held in
 * the preferences. A load merges a saved copy into its shipped template, then links the result;
 * the tests damage either side and check what survives. Events and resulting lamps are gathered
 * into one string, so that a single comparison covers both the order of reports and the data.
 */
#include "engine/core/Files.h"
#include "engine/prefs/Preferences.h"
#include "framework/repository/ZRepository.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

struct LampDbo {
    std::string Name;
    int Level = 0;

    void Fields(auto& json) { json(FIELDS(Name, Level)); }
};

struct LampCollection : EntityCollection {
    SharedList<LampDbo> LampDboList;

    void Fields(auto& json) { json(FIELDS(LampDboList)); }
};

class LampRepository final : public ZRepositoryMulti<LampCollection> {
public:
    bool FailsToLink = false;

private:
    std::vector<std::string> OnGetPathList() const override { return {"Hall/", "Yard/"}; }

    // The name comes from the shipped document and the rest from the saved one, so a renamed lamp
    // keeps the level that the player reached.
    void OnMergeData(const Collection& local, const Collection& user) override {
        user->LampDboList.at(0)->Name = local->LampDboList.at(0)->Name;
    }

    // Appends because this runs for every folder; assigning would leave only the lamps of the last
    // one.
    void OnLoadData(const Collection& dboCollection) override {
        std::ranges::copy(dboCollection->LampDboList, std::back_inserter(_dboCollection->LampDboList));
    }

    void OnInjectData(const Collection&) override {
        if (FailsToLink)
            throw Error("no socket");
    }
};

// The version defaults to that of the shipped documents, so a saved copy is dropped only when a
// test passes another one.
std::string Document(std::string_view name, int level, std::string_view version = "2") {
    return fmt::format(R"({{"LampDboList": [{{"Name": "{}", "Level": {}}}], "Version": "{}"}})", name, level, version);
}

class RepositoryTest : public EngineTest {
protected:
    RepositoryTest() {
        WriteFile(_assets.Path() + "/Hall/Lamp.json", Document("Chandelier", 1));
        WriteFile(_assets.Path() + "/Yard/Lamp.json", Document("Lantern", 1));
        _lamps.SetConfig({.FileName = "Lamp"});
        _lamps.OnLoadSuccess.Add(this, [this] { _heard += "loaded"; });
        _lamps.OnLoadFail.Add(this, [this] { _heard += "failed"; });
        _lamps.OnDocumentSetAside.Add(this, [this](const DocumentSetAsideEventArgs& args) {
            // The fallback text tells a missing key from an empty one, since an empty document is
            // among the damaged copies.
            _setAside = Prefs().GetString(args.AsideKey, "nothing");
            _heard += args.UsedEarlierCopy ? "earlier " : "template ";
        });
        _application.OnConsoleLine.Add(this, [this](const ConsoleLine& line) { ConsoleLines.emplace_back(line.Text); });
    }

    /// What a load reports, and the lamps that it leaves.
    std::string Load() {
        _lamps.Load();
        for (const Shared<LampDbo>& lamp : _lamps.DboCollection().LampDboList)
            _heard += fmt::format(" {}:{}", lamp->Name, lamp->Level);
        // Empties the record as it returns it, so the next load reports only its own events.
        return std::exchange(_heard, {});
    }

    // Must be declared before the application, whose initializer asks for this folder's path.
    TemporaryFolder _assets;
    Application _application{{.AssetsFolder = _assets.Path()}, std::make_shared<GameClock>(Clock)};
    LampRepository _lamps;
    std::string _heard;
    std::string _setAside;
};

TEST_F(RepositoryTest, SavesEachFoldersDocumentUnderItsOwnKey) {
    EXPECT_EQ(Load(), "loaded Chandelier:1 Lantern:1");
    _lamps.DboCollection().LampDboList.at(1)->Level = 5;
    _lamps.Save();
    EXPECT_TRUE(_lamps.IsDirty);
    // Both sides are parsed, so spacing in the saved text does not matter.
    EXPECT_EQ(Json::Parse(Prefs().GetString("Yard/Lamp")), Json::Parse(Document("Lantern", 5)));
    EXPECT_EQ(Load(), "loaded Chandelier:1 Lantern:5");
}

TEST_F(RepositoryTest, MergesASavedCopyAndDropsOneOfAnotherVersion) {
    Prefs().SetString("Hall/Lamp", Document("Old name", 3));
    Prefs().SetString("Yard/Lamp", Document("Old name", 3, "1"));
    // Hall keeps its saved level 3 under the shipped name; Yard's copy has version 1, so the
    // shipped level 1 stands.
    EXPECT_EQ(Load(), "loaded Chandelier:3 Lantern:1");
}

TEST_F(RepositoryTest, SetsADamagedCopyAsideAndGoesOn) {
    Prefs().SetString("Yard/Lamp", "{\"Lamp");
    // No good copy has been loaded yet, so the template is all there is to fall back on.
    EXPECT_EQ(Load(), "template loaded Chandelier:1 Lantern:1");

    Prefs().SetString("Yard/Lamp", Document("Lantern", 4));
    // This good load leaves an earlier copy for the loop below to fall back on, with level 4.
    Load();
    for (const char* damaged :
         {"{\"Lamp", "", "{}", "null", R"({"LampDboList": 7, "Version": "2"})", R"({"Version": "2"})"}) {
        Prefs().SetString("Yard/Lamp", damaged);
        EXPECT_EQ(Load(), "earlier loaded Chandelier:1 Lantern:4") << damaged;
        EXPECT_EQ(_setAside, damaged);
        // The second load reports no damage, because the first one put the good copy back in
        // place.
        EXPECT_EQ(Load(), "loaded Chandelier:1 Lantern:4");
    }
    // The first damaged text still has its key after the other ones were set aside, so they did
    // not overwrite it.
    EXPECT_EQ(Prefs().GetString("Damaged/Yard/Lamp"), "{\"Lamp");
}

TEST_F(RepositoryTest, FailsOnABadTemplateOrLinkAndKeepsTheSavedCopy) {
    Prefs().SetString("Yard/Lamp", Document("Lantern", 4));
    _lamps.FailsToLink = true;
    // Linking follows each folder's load, so the throw after Hall stops the process before Yard
    // adds its lamp.
    EXPECT_EQ(Load(), "failed Chandelier:1");
    EXPECT_TRUE(WasLogged("Error: (LoadProcess) Lamp - Message: no socket"));

    _lamps.FailsToLink = false;
    WriteFile(_assets.Path() + "/Yard/Lamp.json", "{");
    EXPECT_EQ(Load(), "failed Chandelier:1");
    EXPECT_TRUE(WasLogged("Error: (LoadPath) Yard/"));
    EXPECT_EQ(Prefs().GetString("Yard/Lamp"), Document("Lantern", 4));
}

TEST_F(RepositoryTest, ValidatesOnlyObjectsAndArrays) {
    EXPECT_TRUE(JsonValidator::IsValidJson(" {\"a\": []}\n"));
    // A bare number is refused although JSON itself permits it, since a document must be an object
    // or array.
    for (const char* text : {"", "12", "[1", "{a}"})
        EXPECT_FALSE(JsonValidator::IsValidJson(text)) << text;
}

} // namespace
} // namespace vantrel
