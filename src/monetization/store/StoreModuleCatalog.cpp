/*
 * Loads the store in two rounds of backend requests: first the catalogue, then one request for
 * each id in PlayFabDataStore::StoreIds, sent without waiting for one another. RequestCatalog
 * empties the repository's item lists, and CatalogReader takes in the answers. The shared Stores
 * map also counts the second round: it is cleared before the requests go out, gains an entry with
 * each answer, and the ready event follows when it is full. OnBegin has to come before
 * RequestCatalog, since it subscribes the handlers of the first round.
 */
#include "monetization/store/StoreModuleCatalog.h"

#include "data/RepositoryManager.h"
#include "data/store/StoreRepository.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "monetization/store/CatalogReader.h"

namespace vantrel {
namespace {

using enum StoreModuleCatalogFailReason;

void Log(std::string_view text) {
    ZLog::Log(fmt::format("Step-7: StoreManager.StoreModuleCatalog.{}", text), ZLogName::Store);
}

} // namespace

void StoreModuleCatalog::OnBegin() {
    _command_CatalogGet.Subscribe(this, &StoreModuleCatalog::OnRequestCommand_CatalogGet_Success,
                                  &StoreModuleCatalog::OnRequestCommand_CatalogGet_Fail,
                                  [this] { ZEventExtension::Raise(OnStoreModuleCatalogTimeOutEvent, this); });
}

void StoreModuleCatalog::OnEnd() {
    _command_CatalogGet.Cancel();
    _command_CatalogGet.Unsubscribe(this);
    CancelStoreRequests();
}

void StoreModuleCatalog::RequestCatalog() {
    Log("RequestCatalog");
    // A store answer still on its way from an earlier call would otherwise be read into the lists
    // emptied below.
    CancelStoreRequests();
    Repositories().Store->GetAllVCPItemDbo().clear();
    Repositories().Store->GetAllIAPItemDbo().clear();
    _command_CatalogGet.Request();
}

void StoreModuleCatalog::OnRequestCommand_CatalogGet_Success(const PFCommand_CatalogGet::SuccessEventArgs& args) {
    Log("RequestCatalog.OnRequestCommand_CatalogGet_Success");
    // The stores are asked for only once the catalogue has been read, so ReadStore comes second in
    // a round.
    CatalogReader::ReadCatalog(args.Result.Catalog);
    RequestStores();
}

void StoreModuleCatalog::OnRequestCommand_CatalogGet_Fail(const PFCommand_CatalogGet::FailEventArgs& args) {
    Log("RequestCatalog.OnRequestCommand_CatalogGet_Fail\n" + args.Error.Message);
    ZEventExtension::Raise(OnStoreModuleCatalogFailEvent, this, {CatalogRequestFail});
}

void StoreModuleCatalog::RequestStores() {
    // With entries left from an earlier round the map could be full at the first answer, and the
    // ready event would come too soon.
    PlayFabDataStore::Instance().Stores.clear();
    for (size_t i = 0; i < _command_StoreItemGetList.size(); ++i) {
        _command_StoreItemGetList[i].Id = fmt::format("PFCommandApi_StoreItemGet_{}", i);
        RequestStoreItem(_command_StoreItemGetList[i], PlayFabConfig::CatalogVersion, PlayFabDataStore::StoreIds[i]);
    }
}

void StoreModuleCatalog::CancelStoreRequests() {
    for (PFCommand_StoreItemGet& command : _command_StoreItemGetList) {
        command.Cancel();
        command.Unsubscribe(this);
    }
}

void StoreModuleCatalog::RequestStoreItem(PFCommand_StoreItemGet& command, const std::string& catalog,
                                          const std::string& storeId) {
    const auto onFail = [this] { OnStoreItemFail(StoreItemRequestFail); };
    const auto onTimeOut = [this] { OnStoreItemFail(StoreItemRequestTimeOut); };
    command.Subscribe(this, &StoreModuleCatalog::OnRequestCommand_StoreItemGet_Success, onFail, onTimeOut)
        .Request({catalog, storeId});
}

void StoreModuleCatalog::OnRequestCommand_StoreItemGet_Success(const PFCommand_StoreItemGet::SuccessEventArgs& args) {
    Log(fmt::format("RequestStoreItem: (Catalog: {}) (StoreId: {})", args.Request.Catalog, args.Request.StoreId));
    auto& stores = PlayFabDataStore::Instance().Stores;
    stores[args.Request.StoreId] = args.Result.Store;
    CatalogReader::ReadStore(args.Result);
    // Answers are keyed by store id, so their order does not matter: with three stores, sizes 1
    // and 2 pass by and size 3 raises the event. A store that fails adds no entry.
    if (stores.size() == _command_StoreItemGetList.size()) {
        _state = StoreModuleCatalogState::Ready;
        OnStoreModuleCatalogReadyEvent();
    }
}

void StoreModuleCatalog::OnStoreItemFail(StoreModuleCatalogFailReason reason) {
    Log(fmt::format("RequestStoreItem: {}", reason));
    _state = StoreModuleCatalogState::NotReady;
    OnStoreModuleCatalogFailEvent({reason});
}

} // namespace vantrel
