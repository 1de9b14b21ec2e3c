/*
 * Finds pictures for the current sector. GetScenery first completes a prefix into a full key and
 * then goes through GetSprite, while ShowCoin hands the sector's id to the icon.
 */
#include "screens/CurrentSectorArt.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "services/resources/ResourceService.h"
#include "ui/components/SectorCashIconComponent.h"
#include "world/SectorArt.h"

namespace vantrel::CurrentSectorArt {

Sprite GetSprite(std::string_view key) {
    return SectorSprite(key);
}

Sprite GetScenery(std::string_view prefix) {
    return GetSprite(ResourceUtil::GetFactoryBackgroundSpriteInfo(prefix));
}

void ShowCoin(SectorCashIconComponent& icon, bool isOutlined) {
    // There must be a current sector by now, as its id is read straight away.
    icon.Show({.SectorId = Repositories().Sector->CurrentSector()->Id, .OutlineVisible = isOutlined});
}

} // namespace vantrel::CurrentSectorArt
