/*
 * Reads, adds and removes the player's tags. Success, failure and timeout all lead to Ready, so a
 * listener can go on after any of them but does not learn there which it was. The read is a direct
 * call owned by this module, while adding and removing go through the game's shared commands,
 * which is why OnEnd has to unsubscribe from them.
 */
#include "backend/service/PlayFabTagModule.h"

#include "backend/PlayFabDataStore.h"
#include "engine/core/Text.h"
#include "framework/log/ZLog.h"

namespace vantrel {
namespace {

void LogFetch(const std::string& outcome) {
    ZLog::Log("Step-4: PlayFabService.PlayFabTagModule.RequestCommand -> PlayerTagsGet" + outcome,
              ZLogName::DataInitialize);
}

} // namespace

void PlayFabTagModule::GetPlayerTags() {
    LogFetch("");
    _command_PlayerTagsGet.Request({.PlayFabId = PlayFabDataStore::PlayFabId()});
}

void PlayFabTagModule::AddPlayerTags(PlayFabPlayerTag tag) {
    ZLog::Log("PlayFabService.PlayFabTagModule.RequestCommand -> PlayerTagAdd", ZLogName::DataInitialize);
    // Sends only when tags are stored and the check does not find this one. Otherwise Ready runs
    // at once, inside this call, so the caller still gets its answer.
    if (PlayFabDataStore::Instance().Tags && !PlayFabHelper::PlayFabTagCheck(tag))
        Command<PFCommand_PlayerTagAdd>().Request({.Tag = tag});
    else
        Ready();
}

void PlayFabTagModule::RemovePlayerTags(PlayFabPlayerTag tag) {
    Command<PFCommand_PlayerTagRemove>().Request({.Tag = tag});
}

void PlayFabTagModule::OnBegin() {
    _command_PlayerTagsGet.Subscribe(this, &PlayFabTagModule::OnRequestSuccess_PlayerTagsGet,
                                     &PlayFabTagModule::OnRequestFail_PlayerTagsGet,
                                     &PlayFabTagModule::OnRequestTimeOut_PlayerTagsGet);
    // One handler serves both outcomes. There is no third for a timeout, since a cloud command
    // reports that as a failure.
    Command<PFCommand_PlayerTagAdd>().Subscribe(this, &PlayFabTagModule::Ready, &PlayFabTagModule::Ready);
    Command<PFCommand_PlayerTagRemove>().Subscribe(this, &PlayFabTagModule::Ready, &PlayFabTagModule::Ready);
}

void PlayFabTagModule::OnEnd() {
    _command_PlayerTagsGet.Unsubscribe(this);
    Command<PFCommand_PlayerTagAdd>().Unsubscribe(this);
    Command<PFCommand_PlayerTagRemove>().Unsubscribe(this);
}

void PlayFabTagModule::OnRequestSuccess_PlayerTagsGet(const PFCommand_PlayerTagsGet::SuccessEventArgs& args) {
    // Stored before Ready, so that whoever reacts to it finds the new tags. After a failure or a
    // timeout the earlier value stays.
    PlayFabDataStore::Instance().Tags = args.Result.Tags;
    LogFetch(": Success" + Join(args.Result.Tags, ","));
    Ready();
}

void PlayFabTagModule::OnRequestFail_PlayerTagsGet(const PFCommand_PlayerTagsGet::FailEventArgs& args) {
    LogFetch(": Fail\n" + args.Error.Message);
    Ready();
}

void PlayFabTagModule::OnRequestTimeOut_PlayerTagsGet() {
    LogFetch(": TimeOut\n");
    Ready();
}

} // namespace vantrel
