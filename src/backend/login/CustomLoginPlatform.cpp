/*
 * Logs in with the device's login id and passes no link command to the base, so linking and
 * unlinking do nothing on this platform.
 */
#include "backend/login/CustomLoginPlatform.h"

#include "backend/PlayFabDataStore.h"
#include "framework/log/ZLog.h"

namespace vantrel {

CustomLoginPlatform::CustomLoginPlatform()
    : LoginPlatform(PlayFabLoginTypes::Custom, std::make_unique<PFCommand_Login>(), nullptr) {}

std::string CustomLoginPlatform::Credential() const {
    return PlayFabDataStore::PlayerLoginGuid();
}

void CustomLoginPlatform::OnPlayFabLoginSuccess(const LoginResult& result) {
    const std::string success = "Step-4: PlayFabService.PlayFabLoginModule.RequestCommand -> Login: Success";
    ZLog::Log(success, ZLogName::DataInitialize);
    if (result.NewlyCreated)
        ZLog::Log(success + ": NewlyCreated", ZLogName::DataInitialize);
    ZLog::Log(fmt::format("{} (PlayFabID: {})", success, result.PlayFabId), ZLogName::DataInitialize);
    // Notes the id that has just worked; LoginService sets it as the login guid again after a
    // successful restore.
    PlayFabDataStore::Instance().LastPlayerLoginGuid = Credential();
}

} // namespace vantrel
