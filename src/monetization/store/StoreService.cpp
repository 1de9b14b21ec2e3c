/*
 * Runs the three store modules and passes their events on as its own. A begin starts the modules
 * and requests the catalogue; when that is ready, the real-money module is initialized, and its
 * ready event completes the begin. Relay connects a module's event to the service's event, and for
 * the outcomes of a begin it also sets the state. The modules and these connections are made once,
 * at the first begin, and are kept across later ends and begins.
 */
#include "monetization/store/StoreService.h"

#include "data/RepositoryManager.h"
#include "data/store/StoreRepository.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "framework/util/RemoveFromAll.h"
#include "monetization/store/StoreModuleCatalog.h"
#include "monetization/store/StoreModuleIAP.h"
#include "monetization/store/StoreModulePurchase.h"

namespace vantrel {

void StoreService::OnBegin() {
    ZLog::Log("Step-7: StoreService.Begin", ZLogName::Store);
    // Creating them again at a later begin would throw away the modules whose events are already
    // connected.
    if (!_catalogModule)
        CreateModules();
    _catalogModule->Begin();
    _iapModule->Begin();
    _purchaseModule->Begin();
    _isInitialized = true;
    // Comes last, because the modules subscribe their handlers in Begin, and the answers need
    // them.
    RequestCatalog();
}

// A module that has ended raises nothing.
void StoreService::OnEnd() {
    // The flag is read and cleared in one step, so a second end does nothing, and an end before
    // the first begin does not reach modules that do not exist yet.
    if (!std::exchange(_isInitialized, false))
        return;
    ZLog::Log("Step-7: StoreService.End", ZLogName::Store);
    _catalogModule->End();
    _iapModule->End();
    _purchaseModule->End();
}

template <class Argument>
void StoreService::Relay(Event<Argument>& from, const Event<Argument>& to, std::optional<StoreManagerState> state) {
    // Added ahead of the handler that raises the event, so that listeners who ask for State() find
    // the new value.
    if (state)
        from.Add(this, [this, state] { _state = *state; });
    // An Event<> has void as its argument. The other branch would then form a reference to void,
    // which does not compile, so the choice has to be made at compile time.
    if constexpr (std::is_void_v<Argument>)
        from.Add(this, [this, &to] { ZEventExtension::Raise(to, this); });
    else
        from.Add(this, [this, &to](const Argument& args) { ZEventExtension::Raise(to, this, args); });
}

void StoreService::CreateModules() {
    using enum StoreManagerState;
    _catalogModule = Share<StoreModuleCatalog>();
    _iapModule = Share<StoreModuleIAP>();
    // Keeps a reference to the real-money module, so that one has to be made first.
    _purchaseModule = Shared(std::make_shared<StoreModulePurchase>(*_iapModule));

    // This event is not relayed: it only starts the next step of the begin, and the state waits
    // for the platform's answer.
    _catalogModule->OnStoreModuleCatalogReadyEvent.Add(this, [this] {
        // Goes first, since it writes the price texts of the real-money items that are listed
        // next.
        _iapModule->Initialize();
        // Listing the items writes their prices into them, for the offers that show before the store has opened.
        Repositories().Store->GetStoreDbo();
    });
    Relay(_catalogModule->OnStoreModuleCatalogFailEvent, OnStoreModuleCatalogFailEvent, Failed);
    Relay(_catalogModule->OnStoreModuleCatalogTimeOutEvent, OnStoreModuleCatalogTimeOutEvent, Failed);

    Relay(_iapModule->OnIAPReadyEvent, OnIAPReadyEvent, Ready);
    Relay(_iapModule->OnIAPInitializeFailEvent, OnIAPInitializeFailEvent, Failed);
    // From here on no state is passed: the course of a purchase says nothing about whether the
    // store is open.
    Relay(_iapModule->OnIAPPurchaseStartedEvent, OnIAPPurchaseStartedEvent);
    Relay(_iapModule->OnIAPPurchaseSuccessEvent, OnIAPPurchaseSuccessEvent);
    Relay(_iapModule->OnIAPPurchaseFailEvent, OnIAPPurchaseFailEvent);

    StoreModulePurchase& purchase = *_purchaseModule;
    Relay(purchase.OnPurchaseProcessingStartedEvent, OnPurchaseProcessingStartedEvent);
    Relay(purchase.OnStoreModulePurchaseVCPItemRequestedEvent, OnStoreModulePurchaseVCPItemRequestedEvent);
    Relay(purchase.OnStoreModulePurchaseVCPItemSuccessEvent, OnStoreModulePurchaseVCPItemSuccessEvent);
    Relay(purchase.OnStoreModulePurchaseVCPItemFailEvent, OnStoreModulePurchaseVCPItemFailEvent);
    Relay(purchase.OnStoreModulePurchaseVCPItemTimeOutEvent, OnStoreModulePurchaseVCPItemTimeOutEvent);
}

void StoreService::RequestCatalog() {
    _catalogModule->RequestCatalog();
}

// Needs an earlier begin, as the module does not exist before the first one.
void StoreService::Purchase(const std::string& id, PurchaseStyle purchaseStyle) {
    _purchaseModule->Purchase(id, purchaseStyle);
}

void StoreService::RemoveListener(const Object* listener) {
    // The list is kept by hand: an event added to the service has to be added here too, or its
    // listeners stay attached.
    RemoveFromAll(listener, OnIAPReadyEvent, OnIAPInitializeFailEvent, OnStoreModuleCatalogFailEvent,
                  OnStoreModuleCatalogTimeOutEvent, OnPurchaseProcessingStartedEvent,
                  OnStoreModulePurchaseVCPItemRequestedEvent, OnStoreModulePurchaseVCPItemSuccessEvent,
                  OnStoreModulePurchaseVCPItemFailEvent, OnStoreModulePurchaseVCPItemTimeOutEvent,
                  OnIAPPurchaseStartedEvent, OnIAPPurchaseSuccessEvent, OnIAPPurchaseFailEvent);
}

} // namespace vantrel
