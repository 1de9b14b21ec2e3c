/*
 * Listens for late logins once the first start is over. Such a login adds the player's tag, asks
 * for the store's catalogue if the store has failed, and requests the inventory. The reply is
 * stored first, and then passed on to the managers if they are already running.
 */
#include "shell/startup/StartUpCatchUp.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/player/CurrencyRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/inventory/InventoryManager.h"
#include "framework/log/ZLog.h"
#include "monetization/store/StoreService.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "shell/startup/BackendSteps.h"

namespace vantrel {
namespace {

void Log(std::string_view text) {
    ZLog::Log(fmt::format("StartUpCatchUp.{}", text), ZLogName::Initializer);
}

/// Whether the managers have begun, and so no longer read what the start-up keeps for them.
bool AreManagersRunning() {
    if (!Game::HasInstance())
        return false;
    // While a sector change, a restart or a state change is under way, the managers count as not
    // running, even though the application layer is initialized.
    const Game& game = Game::Instance();
    return game.ApplicationLayer().Initialized && !game.SectorChangeProcessInProgress() &&
           !game.RestartGameProcessInProgress() && !game.StateChangeProcessInProgress();
}

} // namespace

void StartUpCatchUp::Begin() {
    _command_GetUserInventory.Id = "StartUpCatchUp_GetUserInventory";
    _command_GetUserInventory.Subscribe(
        this, &StartUpCatchUp::OnGetUserInventorySuccess, [] { Log("OnGetUserInventoryFail"); },
        [] { Log("OnGetUserInventoryTimeOut"); });
    // Removed before it is added, so that calling Begin twice still leaves one listener.
    Services().PlayFab->OnPlayFabLateLoginEvent.RemoveAll(this);
    Services().PlayFab->OnPlayFabLateLoginEvent.Add(this, &StartUpCatchUp::OnLateLogin);
}

void StartUpCatchUp::OnLateLogin() {
    Log("OnLateLogin");
    PlayFabConfigInitializer::AddTag();
    // A catalogue that is loading, or loaded, is left alone: the store may be open on it.
    if (StoreService& store = *Services().Store; store.State() == StoreManagerState::Failed)
        store.RequestCatalog();
    _command_GetUserInventory.Request();
}

void StartUpCatchUp::OnGetUserInventorySuccess(const PFCommand_GetUserInventory::SuccessEventArgs& args) {
    Log("OnGetUserInventorySuccess");
    // Kept and saved whether or not the managers run. Those that begin later read it from there,
    // and only running ones need the two calls at the end.
    InventoryInitializer::Keep(args.Result);
    Repositories().Currency->Save();
    if (!AreManagersRunning())
        return;
    Managers().Currency->InvokeHardCurrencyChanged();
    Managers().Inventory->UpdateInventoryItems(args.Result.Inventory);
}

} // namespace vantrel
