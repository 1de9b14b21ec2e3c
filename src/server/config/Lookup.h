#pragma once

#include "server/core/Call.h"

#include <algorithm>

// Turns the ids in a payload into configuration, refusing the call when one names nothing.
namespace vantrel::server {

/// The entry of `table` that the payload's member `key` names, with its id.
template <class Table>
const typename Table::value_type& Named(const Table& table, const Payload& args, const std::string& key) {
    const auto entry = table.find(args.Text(key));
    if (entry == table.end())
        throw CallError(ErrorCode::InvalidParams, key + " is unknown");
    return *entry;
}

inline const SectorConfig& NamedSector(const Config& config, const Payload& args, const std::string& key = "SectorId") {
    const auto sector = std::ranges::find(config.Sectors, args.Text(key), &SectorConfig::Id);
    Require(sector != config.Sectors.end(), "There is no such sector");
    return *sector;
}

/// The test scenes leave the sector out and mean the first.
inline const SectorConfig& NamedOrFirstSector(const Config& config, const Payload& args) {
    return args.Has("SectorId") ? NamedSector(config, args) : config.Sectors.front();
}

inline void CheckCatalogVersion(const Payload& args) {
    Require(!args.Has("CatalogVersion") || args.Text("CatalogVersion") == "StoreCatalog_v2",
            "There is no such catalogue");
}

} // namespace vantrel::server
