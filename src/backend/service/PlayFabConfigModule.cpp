/*
 * Asks the backend for its configuration and reports whether the installed version is older than
 * the stored minimum. Both outcomes of the request pass through Complete, which raises the ready
 * event and marks it failed only for a forced update. OnBegin has to run before GetPlayFabConfig,
 * or this module does not hear the answer.
 */
#include "backend/service/PlayFabConfigModule.h"

#include "backend/PlayFabDataStore.h"
#include "backend/commands/PlayFabConfigCommand.h"
#include "engine/core/Text.h"
#include "framework/log/ZLog.h"

namespace vantrel {
namespace {

void Log(const std::string& text) {
    ZLog::Log("PlayFabConfigModule: " + text, ZLogName::Initializer);
}

/// Without its trailing zeros, so that 1.2 and 1.2.0 are the same.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, '.')) {
        // One piece that is no number rejects the whole text, so a partly read version is never
        // compared.
        const std::optional<int> number = ParseInt(piece);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

} // namespace

bool PlayFabConfigModule::IsOlderVersion(std::string_view version, std::string_view other) {
    const auto numbers = ParseVersion(version);
    const auto otherNumbers = ParseVersion(other);
    // The lists compare number by number: 1.9 gives {1, 9} and is older than 1.10 with {1, 10},
    // where comparing the texts would say the opposite. A list that only begins the other is
    // older, as 1.2 is than 1.2.1.
    return numbers && otherNumbers && *numbers < *otherNumbers;
}

bool PlayFabConfigModule::IsNeedForceUpdate() {
    return IsOlderVersion(App().Settings().Version, PlayFabDataStore::Instance().MinApiVersion());
}

void PlayFabConfigModule::GetPlayFabConfig() {
    Log("Request: PlayFabConfigGet");
    // True has the reply applied before the success event, whose handler reads the minimum version
    // from the data store.
    Command<PFCommand_PlayFabConfigGet>().Request({.Version = App().Settings().Version}, true);
}

void PlayFabConfigModule::OnBegin() {
    Command<PFCommand_PlayFabConfigGet>().Subscribe(this, &PlayFabConfigModule::OnRequestSuccess_PlayFabConfigGet,
                                                    &PlayFabConfigModule::OnRequestFail_PlayFabConfigGet);
}

void PlayFabConfigModule::OnEnd() {
    Command<PFCommand_PlayFabConfigGet>().Unsubscribe(this);
}

void PlayFabConfigModule::OnRequestSuccess_PlayFabConfigGet() {
    Log("Request: PlayFabConfigGet: Success");
    Complete(IsNeedForceUpdate());
}

void PlayFabConfigModule::OnRequestFail_PlayFabConfigGet(const OnCommandRequestFailEventArgs& args) {
    Log("Request: PlayFabConfigGet: Fail\n" + args.Error.Message);
    Complete(false);
}

void PlayFabConfigModule::Complete(bool isNeedForceUpdate) {
    Log(fmt::format("PlayFabConfigGetComplete: (isNeedForceUpdate: {})", ToString(isNeedForceUpdate)));
    if (isNeedForceUpdate)
        OnPlayFabConfigModuleReadyEvent({.HasFailed = true, .Reason = InitializerFailReason::ForceUpdate});
    else
        OnPlayFabConfigModuleReadyEvent({});
}

} // namespace vantrel
