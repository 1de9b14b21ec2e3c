/*
 * Follows asset groups through the resource service: Begin, then Init and Load for a sector, then
 * lookups by key and kind, and at last Release. The fixture writes the three events of the service
 * into one list, so the tests can check their order along with the failure messages.
 */
#include "data/line/SectorRepository.h"
#include "engine/assets/AssetGroups.h"
#include "engine/core/Files.h"
#include "services/resources/ResourceService.h"
#include "support/game/BackendTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ResourceServiceTest : public BackendTest {
protected:
    ResourceServiceTest() {
        Resource.OnInitializedEvent.Add(this, [this] { Heard.emplace_back("initialized"); });
        Resource.OnResourceLoadingEvent.Add(this, [this] { Heard.emplace_back("loaded"); });
        Resource.OnResourceFailedEvent.Add(
            this, [this](const ResourceFailedEventArgs& fail) { Heard.push_back(fail.Message); });
        Resource.Begin();
        RunFrames(2);
    }

    // Init and Load each finish in later frames, and Load builds on what Init prepared, so frames
    // must run between the two.
    void Fetch(std::string_view mainKey) {
        Resource.Init(mainKey);
        RunFrames(2);
        Resource.Load(mainKey);
        RunFrames(3);
    }

    ResourceService& Resource = *Services().Resource;
    std::vector<std::string> Heard;
};

TEST_F(ResourceServiceTest, ServesEachAssetUnderItsOwnKeyAndKind) {
    EXPECT_THAT(Heard, ElementsAre("initialized"));
    const std::string coins = ResourceUtil::GetCoinSpreadMaterialInfo("1");
    EXPECT_TRUE(Resource.GetSprite(ResourceUtil::GetWorkerSpriteInfo(Worker().Id + "_S_3"), "Sector_1"));
    EXPECT_TRUE(Resource.GetMaterial(coins, "Sector_1"));
    // The same key was just found as a material; a lookup of another kind must fail and not return
    // it.
    EXPECT_FALSE(Resource.GetSprite(coins, "Sector_1"));
    EXPECT_FALSE(Resource.GetSprite("Icon_HardCurrency", "Sector_1"));
    EXPECT_TRUE(WasLogged("Module is NULL! (Key: Icon_HardCurrency)"));
    EXPECT_TRUE(Resource.GetViewAsset(MainKey::Common, "AdScreen"));
    EXPECT_FALSE(Resource.GetViewAsset("Sector_4", "AdScreen"));
}

TEST_F(ResourceServiceTest, TravelAfterARestartLetsTheOldSectorGoButNotTheClawMachinesPrizes) {
    Resource.Begin();
    RunFrames(2);
    Resource.Release("Sector_1");
    Fetch("Sector_2");
    // The first two come from the Begin of the fixture and the one above, the third from Init for
    // Sector_2. Only Load adds "loaded".
    EXPECT_THAT(Heard, ElementsAre("initialized", "initialized", "initialized", "loaded"));
    EXPECT_FALSE(AssetGroups::Instance().IsLoaded("Sector_1"));
    EXPECT_TRUE(Resource.GetSprite(ResourceUtil::GetSectorCashSpriteInfo("2"), "Sector_2"));
    // Still served under the key of the released sector, although its group is no longer loaded.
    EXPECT_TRUE(Resource.GetSprite("Image_Product_Chicken_1", "Sector_1"));
}

TEST_F(ResourceServiceTest, AMissingOrDamagedGroupIsReportedAndCanBeTriedAgain) {
    const TemporaryFolder folder;
    const std::string empty = R"({"pages": [], "sprites": {}})";
    WriteFile(folder.Path() + "/BuiltIn/atlas.json", empty);
    // Replaces the shared instance, so that each group is now looked for in the temporary folder.
    AssetGroups::Instance() = AssetGroups(folder.Path());
    Heard.clear();

    Resource.Init("Sector_4");
    RunFrames(2);
    WriteFile(folder.Path() + "/Sector_4/atlas.json", "{");
    Fetch("Sector_4");
    WriteFile(folder.Path() + "/Sector_4/atlas.json", empty);
    Fetch("Sector_4");
    // The first Init finds no group. After the broken file is written, Init succeeds and Load
    // reports the damage. With the file mended, the same two steps go through, so no failure is
    // remembered.
    EXPECT_THAT(Heard, ElementsAre("The asset group Sector_4 is missing", "initialized",
                                   HasSubstr("Sector_4 is damaged"), "initialized", "loaded"));
}

} // namespace
} // namespace vantrel
