/*
 * Names the backend call behind each store command and adds the two steps that go beyond plain
 * fields: a purchase gets its price while the request is built, and a hard currency reply is
 * handed to the currency manager. The two catalogue reads also pass a timeout from the
 * configuration.
 */
#include "backend/commands/StoreCommands.h"

#include "data/RepositoryManager.h"
#include "data/player/CurrencyRepository.h"
#include "data/store/StoreRepository.h"
#include "economy/currency/CurrencyManager.h"

namespace vantrel {

PFCommand_GetUserInventory::PFCommand_GetUserInventory() : PFCommandApi({"GetUserInventory"}) {}

PFCommand_CatalogGet::PFCommand_CatalogGet()
    : PFCommandApi({"GetCatalogItems", Config::PLAYFAB_COMMAND_API_STORE_CATALOG_GET_TIMEOUT}) {}

PFCommand_StoreItemGet::PFCommand_StoreItemGet()
    : PFCommandApi({"GetStoreItems", Config::PLAYFAB_COMMAND_API_STORE_ITEM_GET_TIMEOUT}) {}

PFCommand_PurchaseItem::PFCommand_PurchaseItem() : PFCommandApi({"PurchaseItem"}) {}

Json PFCommand_PurchaseItem::OnRequest(const PFCommand_PurchaseItemRequestData& request) const {
    const Shared<VCPItemDbo> item = RepositoryManager::Instance().Store->GetVCPItemDbo(request.VCPItemId);
    Json body = ToJson(request);
    // Price is not among the request's own fields, so it is added here. An item the repository
    // does not hold is still sent, with price 0.
    body.Set("Price", item ? item->Price : 0);
    return body;
}

PFCommand_RedeemPurchase::PFCommand_RedeemPurchase() : PFCommandApi({"RedeemPurchase"}) {}

PFCommand_GetPurchase::PFCommand_GetPurchase() : PFCommandApi({"GetPurchase"}) {}

PFCommand_HardCurrencyGet::PFCommand_HardCurrencyGet() : PFCommandRequest(PFCommandFunctionNames::HardCurrency_Get) {}

void PFCommand_HardCurrencyGet::OnUpdateData(const Reply& data) {
    // Without data the known balance stays as it is.
    if (!data)
        return;
    CurrencyManager::KeepHardCurrency(data->HardCurrency, HardCurrencyReading::Later);
}

} // namespace vantrel
