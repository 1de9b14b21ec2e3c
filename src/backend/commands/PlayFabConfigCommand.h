/*
 * Declares the call that sends a version text and receives the backend's API version and the
 * minimum versions for Android and iOS.
 */
#pragma once

#include "backend/protocol/PFCommandRequest.h"

namespace vantrel {

struct PlayFabConfigRequestData {
    std::string Version;

    void Fields(auto& json) { json(FIELDS(Version)); }
};

struct PFCommand_PlayFabConfigGetResponseData {
    int ApiVersion = 0;
    // Text, unlike ApiVersion, so a plain string comparison can misorder versions: "1.10" sorts
    // before "1.9".
    std::string MinApiVersion_Android;
    std::string MinApiVersion_IOS;

    void Fields(auto& json) { json(FIELDS(ApiVersion, MinApiVersion_Android, MinApiVersion_IOS)); }
};

/// Reads the lowest version of the game that may still play.
class PFCommand_PlayFabConfigGet final
    : public PFCommandRequest<PFCommand_PlayFabConfigGetResponseData, PlayFabConfigRequestData> {
public:
    PFCommand_PlayFabConfigGet();

private:
    void OnUpdateData(const Reply& data) override;
};

} // namespace vantrel
