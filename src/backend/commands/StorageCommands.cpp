#include "backend/commands/StorageCommands.h"

#include "framework/log/ZLog.h"

namespace vantrel {

PFCommand_UserDataGet::PFCommand_UserDataGet() : PFCommandApi({"GetUserData"}) {}

Json PFCommand_UserDataGet::OnRequest(const PFCommand_UserDataGetRequestData& request) const {
    ZLog::Log("PFCommand_UserDataGet: PlayFabId: " + request.PlayFabId, ZLogName::PFCommandRequest);
    return ToJson(request);
}

PFCommand_UserDataUpdate::PFCommand_UserDataUpdate() : PFCommandApi({"UpdateUserData"}) {}

PFCommand_TitleDataGet::PFCommand_TitleDataGet() : PFCommandApi({"GetTitleData"}) {}

} // namespace vantrel
