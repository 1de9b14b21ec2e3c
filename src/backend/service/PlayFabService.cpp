#include "backend/service/PlayFabService.h"

#include "backend/PlayFabDataStore.h"
#include "platform/backend/BackendClient.h"

namespace vantrel {

bool PlayFabService::CheckAllowRequest() {
    _allowRequest = App().Provided<BackendClient>().IsReachable() && PlayFabDataStore::Instance().LoggedIn;
    return _allowRequest;
}

} // namespace vantrel
