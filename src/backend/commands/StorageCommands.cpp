/*
 * Names the PlayFab calls for user and title data and picks the wanted texts out of a user data
 * reply.
 */
#include "backend/commands/StorageCommands.h"

#include "framework/log/ZLog.h"

namespace vantrel {

std::vector<std::pair<std::string, std::string>> GetUserDataResult::Texts(const std::vector<std::string>& keys) const {
    std::vector<std::pair<std::string, std::string>> texts;
    if (!Data)
        return texts;
    // Goes by the asked keys and not by the map, so the order is the caller's: asking for b, a, c
    // when only a and b exist gives b, then a.
    for (const std::string& key : keys)
        if (const auto record = Data->find(key); record != Data->end())
            texts.emplace_back(key, record->second.Value);
    return texts;
}

PFCommand_UserDataGet::PFCommand_UserDataGet() : PFCommandApi({"GetUserData"}) {}

Json PFCommand_UserDataGet::OnRequest(const PFCommand_UserDataGetRequestData& request) const {
    ZLog::Log("PFCommand_UserDataGet: PlayFabId: " + request.PlayFabId, ZLogName::PFCommandRequest);
    return ToJson(request);
}

PFCommand_UserDataUpdate::PFCommand_UserDataUpdate() : PFCommandApi({"UpdateUserData"}) {}

PFCommand_TitleDataGet::PFCommand_TitleDataGet() : PFCommandApi({"GetTitleData"}) {}

} // namespace vantrel
