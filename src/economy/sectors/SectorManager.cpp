#include "economy/sectors/SectorManager.h"

namespace vantrel {

// TODO(#8): the bodies.
bool SectorManager::StartUnlockProcess_Request(const Shared<SectorDbo>&) {
    return {};
}
bool SectorManager::UnlockProcessSkipWithHardCurrencyRequest(const Shared<SectorDbo>&, bool) {
    return {};
}
int SectorManager::CalculateSkipWith_HardCurrencyPrice(const SectorDbo&) const {
    return {};
}
void SectorManager::StartSectorChangeProcess(const std::string&) {}
bool SectorManager::IsCurrentSector(std::string_view) const {
    return {};
}
void SectorManager::StartDownloading(const Shared<SectorDbo>&) {}

} // namespace vantrel
