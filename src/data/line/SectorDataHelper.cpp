/*
 * Answers short questions about the current sector through SectorRepository.
 */
#include "data/line/SectorDataHelper.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"

namespace vantrel::SectorDataHelper {

Shared<SectorDbo> GetCurrentSector() {
    return Repositories().Sector->CurrentSector();
}

bool IsFirstSector() {
    // Ids are text, so this compares strings; a current sector must be set.
    return GetCurrentSector()->Id == "1";
}

bool IsAnyWorkerUnlockedOnCurrentSector() {
    return !Repositories().Sector->GetUnlockedWorkerDboListOnCurrentSector().empty();
}

} // namespace vantrel::SectorDataHelper
