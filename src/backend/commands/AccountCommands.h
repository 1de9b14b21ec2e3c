#pragma once

#include "backend/protocol/PFCommandApi.h"

#include <optional>

namespace vantrel {

struct LoginRequestData {
    std::string Credential; ///< The device's login id, or a social sign-in's token.
    bool CreateAccount = false;
};

struct LoginResult {
    std::string PlayFabId;
    bool NewlyCreated = false;

    void Fields(auto& json) { json(FIELDS(PlayFabId, NewlyCreated)); }
};

/// The three logins differ only in what they call the credential. None needs an earlier login.
class PFCommandLoginBase : public PFCommandApi<LoginRequestData, LoginResult> {
public:
    /// The call and the body that this login sends for the request.
    std::pair<std::string, Json> Call(const LoginRequestData& request) const {
        return {std::string(_call), OnRequest(request)};
    }

protected:
    PFCommandLoginBase(std::string_view call, std::string_view credentialKey);

private:
    Json OnRequest(const LoginRequestData& request) const override;

    std::string_view _call;
    std::string_view _credentialKey;
};

struct PFCommand_Login final : PFCommandLoginBase {
    PFCommand_Login() : PFCommandLoginBase("LoginWithCustomID", "CustomId") {}
};

struct PFCommand_Login_Facebook final : PFCommandLoginBase {
    PFCommand_Login_Facebook() : PFCommandLoginBase("LoginWithFacebook", "AccessToken") {}
};

struct PFCommand_Login_Apple final : PFCommandLoginBase {
    PFCommand_Login_Apple() : PFCommandLoginBase("LoginWithApple", "IdentityToken") {}
};

struct LinkRequestData {
    std::string Token;
    bool ForceLink = false; ///< Takes the identity from the account that has it.
};

/// Ties a social identity to the account that is logged in.
class PFCommandLinkBase : public PFCommandApi<LinkRequestData, PFCommandApiNoData> {
protected:
    PFCommandLinkBase(std::string_view call, std::string_view tokenKey);

private:
    Json OnRequest(const LinkRequestData& request) const override;

    std::string_view _tokenKey;
};

struct PFCommand_Link_Facebook final : PFCommandLinkBase {
    PFCommand_Link_Facebook() : PFCommandLinkBase("LinkFacebookAccount", "AccessToken") {}
};

struct PFCommand_Link_Apple final : PFCommandLinkBase {
    PFCommand_Link_Apple() : PFCommandLinkBase("LinkApple", "IdentityToken") {}
};

struct GetAccountInfoResult {
    Json AccountInfo;

    /// A login id with which a device can reach the account; empty when there is none.
    std::string CustomId() const { return AccountInfo["CustomIdInfo"]["CustomId"].AsString(); }
    /// Whether a name of that platform ("FacebookInfo", "AppleAccountInfo") is linked to the account: null where none
    /// is, and not known where the reply says nothing of it, as an older backend's reply says nothing.
    std::optional<bool> IsLinked(std::string_view platformInfo) const {
        const Json* info = AccountInfo.Find(platformInfo);
        return info ? std::optional(info->IsObject()) : std::nullopt;
    }
    void Fields(auto& json) { json(FIELDS(AccountInfo)); }
};

struct PFCommand_AccountInfoGet final : PFCommandApi<PFCommandApiNoData, GetAccountInfoResult> {
    PFCommand_AccountInfoGet();
};

} // namespace vantrel
