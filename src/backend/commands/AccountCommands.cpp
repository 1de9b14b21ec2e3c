/*
 * Builds the JSON bodies for PlayFab's login, account linking and account info calls. The concrete
 * commands hand their call and key names to a base, whose OnRequest puts the credential or token
 * under that key, so one body builder serves several sign-in methods.
 */
#include "backend/commands/AccountCommands.h"

#include "backend/PlayFabConfig.h"
#include "engine/core/Application.h"
#include "framework/log/ZLog.h"
#include "platform/DeviceInfo.h"

namespace vantrel {

// Both names are kept as views, so their text must outlive the command; the derived logins pass
// string literals, which do.
PFCommandLoginBase::PFCommandLoginBase(std::string_view call, std::string_view credentialKey)
    : PFCommandApi({.Name = call, .WithLoggedIn = false}), _call(call), _credentialKey(credentialKey) {}

Json PFCommandLoginBase::OnRequest(const LoginRequestData& request) const {
    ZLog::Log("PlayFab TitleId: " + PlayFabConfig::TitleId(), ZLogName::PFCommandRequest);
    // A Version of "1.4.0" is sent as "v.1.4.0".
    const Json customTags = Json::Object({{"OS", DeviceInfo::OperatingSystem()},
                                          {"AppVersion", "v." + App().Settings().Version},
                                          {"DeviceName", DeviceInfo::Name()},
                                          {"DeviceModel", DeviceInfo::Model()}});
    return Json::Object({{std::string(_credentialKey), request.Credential},
                         {"CreateAccount", request.CreateAccount},
                         {"TitleId", PlayFabConfig::TitleId()},
                         {"CustomTags", customTags}});
}

PFCommandLinkBase::PFCommandLinkBase(std::string_view call, std::string_view tokenKey)
    : PFCommandApi({call}), _tokenKey(tokenKey) {}

// For Facebook the token goes under "AccessToken", for Apple under "IdentityToken".
Json PFCommandLinkBase::OnRequest(const LinkRequestData& request) const {
    return Json::Object({{std::string(_tokenKey), request.Token}, {"ForceLink", request.ForceLink}});
}

PFCommand_AccountInfoGet::PFCommand_AccountInfoGet() : PFCommandApi({"GetAccountInfo"}) {}

} // namespace vantrel
