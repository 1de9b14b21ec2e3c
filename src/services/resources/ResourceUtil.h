#pragma once

#include <string>
#include <string_view>

namespace vantrel {

enum class BoosterType;

/// The names of asset groups and of the assets in them.
namespace ResourceUtil {

std::string GetMainKey_CurrentSector();
std::string GetMainKey_Sector(std::string_view id);

/// The planets, factories and workers of later sectors show the art of their first-sector namesakes.
std::string HACK_OverrideSpriteId(std::string_view id);
std::string GetPrefix_Image(std::string_view id);
std::string GetPlanetSpriteInfo(std::string_view id);
std::string GetFactorySpriteInfo(std::string_view id);
std::string GetWorkerSpriteInfo(std::string_view id);

std::string GetProductSpriteInfo(std::string_view id);
std::string GetFactorySpriteInfo(std::string_view factoryId, std::string_view sectorId);
std::string GetFactoryBackgroundSpriteInfo(std::string_view id);
std::string GetTVPopupSpriteInfo(std::string_view factoryId);
std::string GetBoosterSpriteInfo(BoosterType type);
std::string GetUISpriteInfo(std::string_view id);

std::string GetHardCurrencySpriteInfo();
std::string GetSectorCashSpriteInfo(std::string_view sectorId);
std::string GetSectorCashGlowSpriteInfo(std::string_view sectorId);
std::string GetSectorCashGlowBigSpriteInfo(std::string_view sectorId);
std::string GetCoinSpreadMaterialInfo(std::string_view sectorId);
std::string GetCoinSpreadv2MaterialInfo(std::string_view sectorId);

} // namespace ResourceUtil
} // namespace vantrel
