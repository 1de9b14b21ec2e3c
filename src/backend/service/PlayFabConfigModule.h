#pragma once

#include "backend/service/PlayFabModule.h"
#include "engine/core/Event.h"
#include "shell/InitializerFailReason.h"

#include <string_view>

namespace vantrel {

struct OnCommandRequestFailEventArgs;

struct PlayFabConfigModuleReadyEventArgs {
    bool HasFailed = false;
    InitializerFailReason Reason{};
};

/// Decides whether the installed version is too old to play. When the backend does not say, it is not.
class PlayFabConfigModule final : public PlayFabModule {
public:
    Event<PlayFabConfigModuleReadyEventArgs> OnPlayFabConfigModuleReadyEvent;

    /// Compares number by number, a missing one counting as 0. False when either text is no version.
    static bool IsOlderVersion(std::string_view version, std::string_view other);
    static bool IsNeedForceUpdate();

    void GetPlayFabConfig();

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnRequestSuccess_PlayFabConfigGet();
    void OnRequestFail_PlayFabConfigGet(const OnCommandRequestFailEventArgs& args);
    void Complete(bool isNeedForceUpdate);
};

} // namespace vantrel
