/*
 * Turns the support chat's reads and writes into backend commands. Prepare subscribes the
 * callbacks and hands the command back for the caller to fill in and send, so both operations
 * share the same logging and each raises its own success event.
 */
#include "backend/support/RealtimeDatabaseService.h"

#include "backend/PlayFabDataStore.h"
#include "backend/commands/SupportCommands.h"
#include "framework/log/ZLog.h"

namespace vantrel {
namespace {

void Log(const std::string& text) {
    ZLog::Log(text, ZLogName::RealtimeDatabase);
}

} // namespace

template <class TCommand>
TCommand& RealtimeDatabaseService::Prepare(std::string_view name,
                                           Event<RealtimeDatabaseServiceRequestSuccessEventArgs>& successEvent) {
    Log(fmt::format("RequestCommand_{}", name));
    // The event is held by reference and must outlive the reply. A null reply raises nothing, so a
    // listener keeps what it had.
    const auto onSuccess = [name, &successEvent](const Shared<SupportMessageResponseData>& data) {
        Log(fmt::format("OnRequestSuccess_{}", name));
        if (data)
            successEvent({.Json = data->Json});
        else
            Log(fmt::format("OnRequestSuccess_{}: DATA IS NULL", name));
    };
    auto& command = Command<TCommand>();
    // Subscribed before the caller sends, because a refusal can be raised inside Request.
    command.Subscribe(this, onSuccess, [name] { Log(fmt::format("OnRequestFail_{}", name)); });
    return command;
}

void RealtimeDatabaseService::GetFromDB() {
    Prepare<PFCommand_SupportMessageGet>("SupportMessageGet", OnGetRequestSuccessEvent)
        .Request({.PlayFabId = PlayFabDataStore::PlayFabId()});
}

void RealtimeDatabaseService::SaveToDB(std::string json) {
    Prepare<PFCommand_SupportMessagePut>("SupportMessagePut", OnPutRequestSuccessEvent)
        .Request({.Ticket = std::move(json)});
}

} // namespace vantrel
