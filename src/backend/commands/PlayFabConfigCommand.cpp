/*
 * Copies the version limits of a configuration reply into the shared data store.
 */
#include "backend/commands/PlayFabConfigCommand.h"

#include "backend/PlayFabDataStore.h"

namespace vantrel {

PFCommand_PlayFabConfigGet::PFCommand_PlayFabConfigGet()
    : PFCommandRequest(PFCommandFunctionNames::PlayFabConfig_Get) {}

void PFCommand_PlayFabConfigGet::OnUpdateData(const Reply& data) {
    // A reply without data leaves the earlier versions in the store and is only logged, so callers
    // get no error from here.
    if (!data) {
        Console::Log("GameDataLoading Process: OnRequestSuccess_PlayFabConfigGet: DATA IS NULL");
        return;
    }
    PlayFabDataStore& store = PlayFabDataStore::Instance();
    store.ApiVersion = data->ApiVersion;
    store.MinApiVersion_Android = data->MinApiVersion_Android;
    store.MinApiVersion_IOS = data->MinApiVersion_IOS;
}

} // namespace vantrel
