#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace vantrel {

class ZRepositoryBase;

/// Maps the device's documents to the backend's player data: "Data/Common/Currency" is kept as "Data.Common.Currency".
namespace PlayFabDataTransferProvider {

/// The repository manager's repositories, in its order.
std::vector<Ref<ZRepositoryBase>> GetRepositories();
/// The folder of the repository's document; of the current sector's, where it has one per sector.
std::string GetRepositoryPath(const ZRepositoryBase& repository);
std::string GetBackendKey(const ZRepositoryBase& repository, const std::string& path);

/// The stored document without the white space between its values; empty when there is none.
std::string GetJsonValue(const std::string& backendKey);
void SetJsonValue(const std::string& backendKey, const std::string& value);

/// Whether there is an account to read or write. Logs the answer in the name of `conductor`.
bool AllowStorageEngineRequests(std::string_view conductor);

} // namespace PlayFabDataTransferProvider
} // namespace vantrel
