/*
 * Restarts the game on the documents downloaded from the account. RestoreDataTransitionStart has
 * to run first: it adds the listeners and notes the sector that RestoreDataTransitionReadDataStart
 * and RestartGame use. A successful read leads straight to the restart, while a failed one waits
 * for the login module's ready event first.
 */
#include "backend/cloudsave/PlayFabRestoreDataModule.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/login/PlayFabLoginModule.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "economy/boosters/BoosterDataStore.h"
#include "economy/sectors/RestartGameTransitionProcessor.h"
#include "services/resources/ResourceService.h"
#include "shell/startup/RestartGameInitializerManager.h"

namespace vantrel {

void PlayFabRestoreDataModule::RestoreDataTransitionStart() {
    // Drops what an earlier attempt may have left, so that one read is not answered twice.
    RemoveEvents();
    PlayFabDataTransferModule& transfer = *Services().PlayFab->DataTransferModule;
    transfer.OnPlayFabReadStorageObjectsSuccessEvent.Add(this, &PlayFabRestoreDataModule::OnReadSuccess);
    transfer.OnPlayFabReadStorageObjectsFailedEvent.Add(this, &PlayFabRestoreDataModule::OnReadFailed);

    // Kept as a copy, because the restart needs it after the repositories have been unloaded.
    _currentSectorId = Repositories().Sector->CurrentSector()->Id;
    RestartGameTransitionProcessor::Start(_currentSectorId);
}

void PlayFabRestoreDataModule::RestoreDataTransitionReadDataStart() {
    OnRestoreDataModuleRequestEndLayers();
    // Comes before the read: saved afterwards, the game in memory would go over the downloaded
    // documents. It also lets a failed download restart with the latest progress.
    Repositories().SaveRepositories(true);
    Services().PlayFab->DataTransferModule->SendReadAllRequest();
    Services().Resource->Release(ResourceUtil::GetMainKey_Sector(_currentSectorId));
}

void PlayFabRestoreDataModule::RemoveEvents() {
    PlayFabService& service = *Services().PlayFab;
    service.DataTransferModule->OnPlayFabReadStorageObjectsSuccessEvent.RemoveAll(this);
    service.DataTransferModule->OnPlayFabReadStorageObjectsFailedEvent.RemoveAll(this);
    service.LoginModule->OnPlayFabLoginModuleReadyEvent.RemoveAll(this);
}

void PlayFabRestoreDataModule::OnReadSuccess() {
    RemoveEvents();
    // The boosters in stock were the other account's.
    BoosterDataStore::Instance().BoosterInventoryDboList.reset();
    PlayFabDataStore::Instance().InventoryBoosters.reset();
    // Raised before RestartGame, while the repositories are still loaded.
    OnRestoreDataReadSuccessEvent();
    RestartGame();
}

void PlayFabRestoreDataModule::OnReadFailed() {
    RemoveEvents();
    // Added before the event below, whose listener logs in: a login that fails at once would
    // otherwise end unheard, and the restart would never come.
    Services().PlayFab->LoginModule->OnPlayFabLoginModuleReadyEvent.Add(this, &PlayFabRestoreDataModule::OnLoginReady);
    OnRestoreDataReadFailedEvent();
}

void PlayFabRestoreDataModule::OnLoginReady() {
    RemoveEvents();
    // Without a network the read and the login both fail at once, before the transition listens for the restart's end.
    App().Post(Callback(this, &PlayFabRestoreDataModule::RestartGame));
}

void PlayFabRestoreDataModule::RestartGame() {
    // Unloaded first, so that the restart loads the documents from the preferences again instead
    // of playing on with those in memory.
    Repositories().UnloadRepositories();
    RestartGameInitializerManager::Instance().RestartGame(_currentSectorId);
}

} // namespace vantrel
