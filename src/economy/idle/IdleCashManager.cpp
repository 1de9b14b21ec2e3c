#include "economy/idle/IdleCashManager.h"

namespace vantrel {

// TODO(#8): the bodies.
void IdleCashManager::RefreshForCurrentSector() {}
IdleCashData IdleCashManager::CalculateForFactory(const FactoryDbo&) {
    return {};
}
double IdleCashManager::GetIdleCash(bool) const {
    return {};
}
double IdleCashManager::GetIdleCash(std::string_view, bool) const {
    return {};
}
double IdleCashManager::GetEarningRate(bool) const {
    return {};
}
double IdleCashManager::GetTotalIdleCashRewardValue(const SectorDbo&, bool, IdleCashCollectType) const {
    return {};
}
void IdleCashManager::GiveIdleCashReward(const SectorDbo&, IdleCashCollectType, std::string_view, bool) {}
void IdleCashManager::ShowRewardedAd() {}
void IdleCashManager::OnBegin() {}
void IdleCashManager::OnReBegin() {}
void IdleCashManager::OnEnd() {}
void IdleCashManager::Init() {}
void IdleCashManager::StartCalculate() {}
void IdleCashManager::CalculateForAllSectors() {}
void IdleCashManager::CalculateForSector(SectorDbo&) {}
void IdleCashManager::OnRewardedAdSuccess() {}
void IdleCashManager::OnRewardedAdClosed() {}

} // namespace vantrel
