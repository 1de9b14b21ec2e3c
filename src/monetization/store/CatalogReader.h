#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vantrel {

struct CatalogItem;
struct GetStoreItemsResult;

/// Writes the backend's catalogue into the store repository. An entry that is malformed or names nothing is logged and
/// skipped.
namespace CatalogReader {

/// Replaces the store items and the offer items.
void ReadCatalog(const std::vector<CatalogItem>& catalog);
/// Adds that store's prices.
void ReadStore(const GetStoreItemsResult& store);
/// What the backend's stores ask for the item in real money.
std::optional<int> FindPriceInCents(std::string_view itemId);

} // namespace CatalogReader
} // namespace vantrel
