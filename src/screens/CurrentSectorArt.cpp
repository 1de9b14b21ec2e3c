#include "screens/CurrentSectorArt.h"

#include "backend/ServiceContainer.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "services/resources/ResourceService.h"
#include "ui/components/SectorCashIconComponent.h"

namespace vantrel::CurrentSectorArt {

Sprite GetSprite(std::string_view key) {
    return Services().Resource->GetSprite(key, ResourceUtil::GetMainKey_CurrentSector());
}

Sprite GetScenery(std::string_view prefix) {
    return GetSprite(ResourceUtil::GetPrefix_Image(std::string(prefix) + ResourceUtil::GetMainKey_CurrentSector()));
}

void ShowCoin(SectorCashIconComponent& icon, bool isOutlined) {
    icon.Show({.SectorId = Repositories().Sector->CurrentSector()->Id, .OutlineVisible = isOutlined});
}

} // namespace vantrel::CurrentSectorArt
