/*
 * Looks up art by name under the current sector's key, which is fetched at each call, so a change
 * of sector needs no reset here.
 */
#include "world/SectorArt.h"

#include "backend/ServiceContainer.h"
#include "services/resources/ResourceService.h"
#include "services/resources/ResourceUtil.h"

namespace vantrel {

Sprite SectorSprite(std::string_view name) {
    return Services().Resource->GetSprite(name, ResourceUtil::GetMainKey_CurrentSector());
}

Sprite SectorMaterial(std::string_view name) {
    return Services().Resource->GetMaterial(name, ResourceUtil::GetMainKey_CurrentSector());
}

} // namespace vantrel
