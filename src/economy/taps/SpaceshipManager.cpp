#include "economy/taps/SpaceshipManager.h"

namespace vantrel {

// TODO(#8): the bodies.
std::vector<bool> SpaceshipManager::CreateDeterministicPackage(int, int) {
    return {};
}
void SpaceshipManager::RollForSpaceshipType(int, int, int) {}
void SpaceshipManager::TEST_ROLL_ROCKET() {}
void SpaceshipManager::TEST_ROLL_UFO() {}
void SpaceshipManager::OnBegin() {}
void SpaceshipManager::OnEnd() {}
void SpaceshipManager::InitRemoteConfig() {}
void SpaceshipManager::CreatePackage() {}
void SpaceshipManager::CreateTimeList() {}
void SpaceshipManager::StartTimer() {}
void SpaceshipManager::StartCurrentPeriod() {}
void SpaceshipManager::OnTimerTick() {}
void SpaceshipManager::RegularRoll(int) {}
void SpaceshipManager::OnResetSpaceShipTimer() {}
void SpaceshipManager::OnTutorialPartComplete() {}
void SpaceshipManager::OnFinishWorldClickEventRequested() {}

} // namespace vantrel
