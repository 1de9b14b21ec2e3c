/*
 * Emits the one shared instantiation of the repository template for each of the six tuning
 * collections, and walks built-in and saved tuning side by side to compare list lengths.
 */
#include "data/config/ConfigRepositories.h"

namespace vantrel {

template class ZRepository<BaseStationConfigCollection>;
template class ZRepository<FactoryConfigCollection>;
template class ZRepository<TransporterConfigCollection>;
template class ZRepository<WorkerConfigCollection>;
template class ZRepository<ProductConfigCollection>;
template class ZRepository<SectorConfigCollection>;

void RequireFullLists(const Json& builtIn, const Json& saved) {
    if (builtIn.IsObject()) {
        for (const auto& [key, value] : builtIn.AsObject())
            RequireFullLists(value, saved[key]);
    } else if (builtIn.IsArray()) {
        // Only a shorter list is refused, and before the loop below indexes it; extra saved
        // entries pass without being visited.
        if (saved.AsArray().size() < builtIn.AsArray().size())
            throw Error("A list of the tuning is too short");
        for (size_t i = 0; i < builtIn.AsArray().size(); ++i)
            RequireFullLists(builtIn.AsArray()[i], saved.AsArray()[i]);
    }
}

} // namespace vantrel
