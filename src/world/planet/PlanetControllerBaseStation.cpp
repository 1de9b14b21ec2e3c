#include "world/planet/PlanetController.h"

namespace vantrel {

// TODO(#9): the base station.
void PlanetController::InitializeBuildingMVCs() {}
void PlanetController::DeInitializeBuildingMVCs() {}
void PlanetController::ActivateBaseStation() {}
void PlanetController::ControlShowBaseStation() {}

} // namespace vantrel
