/*
 * Declares a store module that requests the catalogue and then each store, and reports through
 * events how that went. Its owner begins it, calls RequestCatalog and listens.
 */
#pragma once

#include "backend/PlayFabDataStore.h"
#include "backend/commands/StoreCommands.h"
#include "monetization/store/StoreEvents.h"
#include "monetization/store/StoreModule.h"

namespace vantrel {

enum class StoreModuleCatalogState { Idle, Waiting, Ready, NotReady };

/// Fills the store repository: from the backend's catalogue, and then with the prices of each of its stores.
class StoreModuleCatalog final : public StoreModule {
public:
    Event<> OnStoreModuleCatalogReadyEvent;
    /// Once for each request that fails.
    Event<StoreModuleCatalogFailEventArgs> OnStoreModuleCatalogFailEvent;
    // For the catalogue request only. A store request that times out raises the fail event
    // instead, with StoreItemRequestTimeOut as the reason.
    Event<> OnStoreModuleCatalogTimeOutEvent;

    StoreModuleCatalogState State() const { return _state; }
    void RequestCatalog();

private:
    void OnBegin() override;
    void OnEnd() override;

    void OnRequestCommand_CatalogGet_Success(const PFCommand_CatalogGet::SuccessEventArgs& args);
    void OnRequestCommand_CatalogGet_Fail(const PFCommand_CatalogGet::FailEventArgs& args);
    void RequestStores();
    void CancelStoreRequests();
    void RequestStoreItem(PFCommand_StoreItemGet& command, const std::string& catalog, const std::string& storeId);
    void OnRequestCommand_StoreItemGet_Success(const PFCommand_StoreItemGet::SuccessEventArgs& args);
    void OnStoreItemFail(StoreModuleCatalogFailReason reason);

    PFCommand_CatalogGet _command_CatalogGet;
    // One command for each store id, at the same index. The size is taken from StoreIds, so a new
    // id gets its command without a change here.
    std::array<PFCommand_StoreItemGet, PlayFabDataStore::StoreIds.size()> _command_StoreItemGetList;
    StoreModuleCatalogState _state = StoreModuleCatalogState::Idle;
};

} // namespace vantrel
