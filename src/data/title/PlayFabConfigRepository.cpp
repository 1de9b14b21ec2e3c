/*
 * Overwrites the stored versions with those in PlayFabDataStore whenever data is injected, and
 * does not call Save itself.
 */
#include "data/title/PlayFabConfigRepository.h"

#include "backend/PlayFabDataStore.h"

namespace vantrel {

template class ZRepository<PlayFabConfigCollection>;

void PlayFabConfigRepository::OnInjectData(const Collection& collection) {
    const PlayFabDataStore& store = PlayFabDataStore::Instance();
    *collection->Config = {store.ApiVersion, store.MinApiVersion_Android, store.MinApiVersion_IOS};
}

} // namespace vantrel
