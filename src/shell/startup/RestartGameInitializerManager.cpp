/*
 * Runs the steps of the first start again in the same order, but without analytics, ads and AB
 * testing. Awake appends them once and every restart reuses them, so Awake must have made this
 * object the instance before RestartGame is called.
 */
#include "shell/startup/RestartGameInitializerManager.h"

#include "engine/scene/Binder.h"
#include "framework/log/ZLog.h"
#include "shell/startup/Steps.h"

namespace vantrel {

REGISTER_COMPONENT(RestartGameInitializerManager);

void RestartGameInitializerManager::Awake() {
    if (!BecomeInstance())
        return;
    Append<LogInitializer, IOSTrackingPermissionInitializer, AppInitializer, PlayFabInitializer,
           PlayFabConfigInitializer, ConfigRepositoryInitializer, PlayFabTitleDataInitializer, RepositoryInitializer,
           ConfigInitializer, StoreInitializer, OfferInitializer, BoosterInitializer, CloudDataInitializer,
           DataIntegrityInitializer, InventoryInitializer, InitialDataInitializer, NotificationServiceInitializer,
           ResourceInitializer>();
}

void RestartGameInitializerManager::RestartGame(const std::string& sectorId) {
    ZLog::Log("RestartGameInitializerManager: RestartGame: " + sectorId, ZLogName::Initializer);
    Run("RestartGame");
}

} // namespace vantrel
