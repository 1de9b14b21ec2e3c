/*
 * Starts the game once for each of three sectors and checks that each picture, sound and template
 * whose name is put together at run time can be found. The fixture unlocks the sector, travels
 * there and waits for the arrival, so that only that sector's group is loaded besides the common
 * ones. The names are built with the same helpers and enums that the game uses, so a new enum
 * value without its asset fails here.
 */
#include "data/Config.h"
#include "data/booster/BoosterData.h"
#include "data/line/SectorRepository.h"
#include "data/store/StoreDbo.h"
#include "economy/sectors/SectorManager.h"
#include "engine/assets/AssetGroups.h"
#include "engine/audio/AudioClip.h"
#include "minigame/clawmachine/ClawMachineMiniGamePrizeDataConfig.h"
#include "services/resources/ResourceService.h"
#include "shell/AudioManager.h"
#include "support/game/GameTest.h"
#include "ui/OverlayManager.h"

#include <set>

namespace vantrel {
namespace {

using namespace ResourceUtil;

/// These are whole only inside the templates that use them, and are built there.
const std::set<std::string> FRAGMENTS = {
    "CashResultPopupFrame", "Claw",       "DepartmentPopupFrame", "DepartmentStage", "LoginFrame",      "OfferScreen",
    "OfferStage",           "PopupFrame", "PopupScreen",          "StoreSection",    "TimedOfferScreen"};

/// The names that are put together while the game runs. tests/tools/test_asset_names.py checks those that are
/// written out in the sources and the content.
class AssetCoverage : public GameTest, public testing::WithParamInterface<int> {
protected:
    AssetCoverage() {
        // The sector is unlocked while the game is being prepared, since the travel below needs it
        // open.
        StartGame({.Prepare = [] { Sector(GetParam()).State = SectorState::UnLocked; }});
        // The game begins in the first sector, so there is no travel and no event to wait for.
        if (GetParam() == 1)
            return;
        // Added before the travel starts, so that the arrival cannot be missed.
        Game::Instance().GameSectorChangedEvent.Add(this, [this] { _hasArrived = true; });
        Managers().Sector->StartSectorChangeProcess(Here().Id);
        // Waits for at most 100 frames of 0.25 seconds, which is 25 seconds of game time. If the
        // travel does not end by then, the check of the loaded groups fails first.
        for (int frame = 0; frame < 100 && !_hasArrived; ++frame)
            RunFrames(1, 0.25f);
    }

    static SectorDbo& Here() { return Sector(GetParam()); }

    // The default is worked out at each call, so it names the sector where the game stands at that
    // moment.
    static void ExpectSprite(const std::string& name, std::string_view mainKey = GetMainKey_CurrentSector()) {
        EXPECT_TRUE(Services().Resource->GetSprite(name, mainKey)) << name << " is not in " << mainKey;
    }

    static void ExpectProductionLine() {
        for (const Shared<FactoryDbo>& factory : Here().PlanetDbo->FactoryDboList) {
            // Each factory has a general picture and one for this sector, and the two overloads
            // build different names.
            ExpectSprite(GetFactorySpriteInfo(factory->Id));
            ExpectSprite(GetFactorySpriteInfo(factory->Id, Here().Id));
            ExpectSprite(GetTVPopupSpriteInfo(factory->Id));
            for (const Shared<WorkerDbo>& worker : factory->WorkerDboList) {
                ExpectSprite(GetWorkerSpriteInfo(worker->Id));
                ExpectSprite(GetWorkerSpriteInfo(worker->Id) + "_Sleep");
                EXPECT_TRUE(Services().Resource->GetViewAsset(GetMainKey_CurrentSector(), "AnimView_" + worker->Id));
                // Levels count from 1 up to and including the maximum, and each has a sprite of
                // its own.
                for (int level = 1; level <= Config::MAX_PRODUCT_LEVEL; ++level)
                    ExpectSprite(GetProductSpriteInfo(worker->ProductDbo->GetSpriteName(level)));
            }
        }
    }

    static void ExpectScenery() {
        for (const char* part :
             {"Factory_Background_", "Factory_Clouds_", "Factory_Wind_", "Ground_Tiled_", "Popup_Bg_"})
            ExpectSprite(GetFactoryBackgroundSpriteInfo(part));
        ExpectSprite(GetPlanetSpriteInfo(Here().PlanetId));
        // The planet is needed twice, in the sector's own group and in the common one, which also
        // serves when another sector is loaded.
        ExpectSprite(GetPlanetSpriteInfo(Here().PlanetId), MainKey::Common);
        ExpectSprite(GetPlanetSpriteInfo(Here().PlanetId + "_Atmosphere"), MainKey::Common);
    }

    static void ExpectMoneyAndBoosters() {
        const std::string& id = Here().Id;
        // The list holds the helper functions themselves, each called with the sector's id.
        for (const auto coin : {GetSectorCashSpriteInfo, GetSectorCashGlowSpriteInfo, GetSectorCashGlowBigSpriteInfo})
            ExpectSprite(coin(id));
        for (const auto particle : {GetCoinSpreadMaterialInfo, GetCoinSpreadv2MaterialInfo})
            EXPECT_TRUE(Services().Resource->GetMaterial(particle(id), GetMainKey_CurrentSector())) << particle(id);
        ExpectSprite("Icon_SoftCurrency_Sector_" + id, MainKey::Common);
        // Each size has a plain picture in the sector's group, while the offer and galaxy pictures
        // must be in the common one.
        for (const StoreItemSize size : EnumValues<StoreItemSize>()) {
            ExpectSprite("Image_SectorCash_" + ToString(size));
            ExpectSprite("Image_SectorCash_Offer_" + ToString(size), MainKey::Common);
            ExpectSprite("Image_GalaxyCash_" + ToString(size), MainKey::Common);
        }
        for (const BoosterType type : EnumValues<BoosterType>()) {
            ExpectSprite(GetBoosterSpriteInfo(type), MainKey::Common);
            ExpectSprite("Icon_" + ToString(type), MainKey::Common);
        }
    }

    static void ExpectPrizes() {
        for (const PrizeItemData& prize : ClawMachineMiniGamePrizeDataConfig::Instance().PrizeItemDataList) {
            EXPECT_TRUE(Templates::Instance().Has("Prize_" + prize.Id())) << prize.Id();
            // Asked of the first sector's group whichever sector is current, so the prizes have to
            // remain available after travelling away.
            for (const std::string& picture : prize.ImageIdList)
                ExpectSprite(picture, MainKey::Sector_1);
        }
    }

    static void ExpectOverlaysAndSounds() {
        // The name of the enum value is the template's name; the sounds below add a suffix for
        // their kind.
        for (const OverlayName overlay : EnumValues<OverlayName>())
            EXPECT_TRUE(Templates::Instance().Has(ToString(overlay))) << ToString(overlay);
        for (const MusicAudioType music : EnumValues<MusicAudioType>())
            EXPECT_TRUE(AudioClip::Find(ToString(music) + "_MusicAudioData")) << ToString(music);
        for (const SFXAudioType effect : EnumValues<SFXAudioType>())
            EXPECT_TRUE(AudioClip::Find(ToString(effect) + "_SFXAudioData")) << ToString(effect);
    }

    /// Building a template resolves its sprites, clips and links. Those of the debug tools need their own layer.
    void ExpectTemplatesToBuild() {
        // One parent takes all the built nodes, so they hang under a single node of the scene.
        Node& shelf = Root().AddChild("Shelf", false);
        for (const std::string& name : Templates::Instance().Names()) {
            const std::string path(Templates::Instance().PathOf(name));
            const bool isDebug = path.starts_with("scenes/debug/") || name.starts_with("KitGallery");
            // The intro loads the first sector's pictures itself, and the tutorial's videos play before any travel.
            const bool playsElsewhere = GetParam() != 1 && (path.starts_with("scenes/videos/") || name == "Intro");
            if (isDebug || playsElsewhere || FRAGMENTS.contains(name))
                continue;
            // A missing part shows as an exception. It is caught for each template, so one failure
            // does not hide the rest.
            EXPECT_NO_THROW(Instantiate(name, shelf)) << name;
        }
    }

private:
    // Set by the event and read by the waiting loop in the constructor.
    bool _hasArrived = false;
};

TEST_P(AssetCoverage, AllThatTheSectorCanAskForIsInTheLoadedGroups) {
    // Exactly the sector under test may be loaded. With a second group present, a missing picture
    // could be found there and go unnoticed, so the test stops here if this fails.
    for (const Shared<SectorDbo>& sector : Repositories().Sector->DboCollection().SectorDboList)
        ASSERT_EQ(AssetGroups::Instance().IsLoaded(GetMainKey_Sector(sector->Id)), sector->Id == Here().Id);
    ExpectProductionLine();
    ExpectScenery();
    ExpectMoneyAndBoosters();
    ExpectPrizes();
    ExpectOverlaysAndSounds();
    ExpectTemplatesToBuild();
}

// The numbers are sector ids, and the constructor treats 1 as the starting sector. A further
// sector is covered only once its number is added here.
INSTANTIATE_TEST_SUITE_P(Sectors, AssetCoverage, testing::Values(1, 2, 3));

} // namespace
} // namespace vantrel
