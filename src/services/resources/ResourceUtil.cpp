/*
 * Builds the names under which asset groups and the assets in them are looked up. The functions
 * paste an id into a fixed pattern and keep no state of their own. The two that depend on the
 * current sector read it from the sector repository at the time of the call, so a current sector
 * must exist by then.
 */
#include "services/resources/ResourceUtil.h"

#include "data/RepositoryManager.h"
#include "data/booster/BoosterData.h"
#include "data/line/SectorRepository.h"

namespace vantrel::ResourceUtil {

std::string GetMainKey_CurrentSector() {
    return GetMainKey_Sector(Repositories().Sector->CurrentSector()->Id);
}

std::string GetMainKey_Sector(std::string_view id) {
    return fmt::format("Sector_{}", id);
}

// Cuts one four-character suffix from the end: "Planet_1_S_2" gives "Planet_1", while
// "Planet_1_S_4" comes back whole.
std::string HACK_OverrideSpriteId(std::string_view id) {
    return std::string(id.ends_with("_S_2") || id.ends_with("_S_3") ? id.substr(0, id.size() - 4) : id);
}

std::string GetPrefix_Image(std::string_view id) {
    return "Image_" + HACK_OverrideSpriteId(id);
}

std::string GetPlanetSpriteInfo(std::string_view id) {
    return GetPrefix_Image(id);
}

std::string GetFactorySpriteInfo(std::string_view id) {
    return GetPrefix_Image(id);
}

std::string GetWorkerSpriteInfo(std::string_view id) {
    return GetPrefix_Image(id);
}

// Goes round the suffix cut, so a product id that ends in "_S_2" keeps it and needs art of its
// own.
std::string GetProductSpriteInfo(std::string_view id) {
    return fmt::format("Image_{}", id);
}

// The factory id stays whole here too: "Factory_1" with sector "2" gives
// "Image_Factory_1_Sector_2".
std::string GetFactorySpriteInfo(std::string_view factoryId, std::string_view sectorId) {
    return fmt::format("Image_{}_Sector_{}", factoryId, sectorId);
}

// The same id gives another name once the current sector has changed, so a stored result goes
// stale.
std::string GetFactoryBackgroundSpriteInfo(std::string_view id) {
    return fmt::format("Image_{}{}", id, GetMainKey_CurrentSector());
}

std::string GetTVPopupSpriteInfo(std::string_view factoryId) {
    return fmt::format("IMG_TVPopup_{}", factoryId);
}

std::string GetBoosterSpriteInfo(BoosterType type) {
    return fmt::format("Image_{}", type);
}

std::string GetUISpriteInfo(std::string_view id) {
    return std::string(id);
}

std::string GetHardCurrencySpriteInfo() {
    return "Icon_HardCurrency";
}

std::string GetSectorCashSpriteInfo(std::string_view sectorId) {
    return fmt::format("Image_SectorCash_Sector_{}", sectorId);
}

std::string GetSectorCashGlowSpriteInfo(std::string_view sectorId) {
    return fmt::format("Image_SectorCashGlow_Sector_{}", sectorId);
}

std::string GetSectorCashGlowBigSpriteInfo(std::string_view sectorId) {
    return fmt::format("Image_SectorCashCollectGlow_Big_Sector_{}", sectorId);
}

std::string GetCoinSpreadMaterialInfo(std::string_view sectorId) {
    return fmt::format("Material_CoinSpread_Sector_{}", sectorId);
}

std::string GetCoinSpreadv2MaterialInfo(std::string_view sectorId) {
    return fmt::format("Material_CoinSpreadv2_Sector_{}", sectorId);
}

} // namespace vantrel::ResourceUtil
