/*
 * Asks the backend for the documents under a list of keys and stores the usable ones in the
 * preferences. Both kinds of read build their keys and go through Send; a refused request, a
 * failure, a timeout and a success all end in Finish, which raises OnFinished. The flag and
 * version that describe a read change only when it succeeds.
 */
#include "backend/cloudsave/PlayFabDataTransferReader.h"

#include "backend/PlayFabDataStore.h"
#include "backend/cloudsave/PlayFabDataTransferProvider.h"
#include "framework/log/ZLog.h"
#include "framework/repository/JsonDataProvider.h"
#include "framework/repository/ZRepositoryBase.h"

namespace vantrel {
namespace {

using namespace PlayFabDataTransferProvider;

void Log(const std::string& text) {
    ZLog::Log("PlayFabDataTransferReader.ReadStorageObjects: " + text, ZLogName::PlayFab);
}

} // namespace

PlayFabDataTransferReader::PlayFabDataTransferReader() {
    _command_UserDataGet.Subscribe(this, &PlayFabDataTransferReader::OnGetUserDataSuccess,
                                   &PlayFabDataTransferReader::OnGetUserDataFail,
                                   &PlayFabDataTransferReader::OnUserDataGetRequestTimeOut);
}

void PlayFabDataTransferReader::SendReadRequest() {
    std::vector<std::string> keys;
    for (const Ref<ZRepositoryBase>& repository : GetRepositories())
        if (repository->GetConfig().Savable)
            keys.push_back(GetBackendKey(*repository, GetRepositoryPath(*repository)));
    // Set apart from _hasReadAll, which goes on describing the last successful read if this one
    // fails.
    _isReadingAll = false;
    Send(std::move(keys));
}

// Unlike SendReadRequest, takes repositories that are not savable too, and the document of each
// sector instead of the current one's.
void PlayFabDataTransferReader::SendReadAllRequest() {
    std::vector<std::string> keys;
    for (const Ref<ZRepositoryBase>& repository : GetRepositories())
        for (const std::string& path : repository->GetPathList())
            keys.push_back(GetBackendKey(*repository, path));
    _isReadingAll = true;
    Send(std::move(keys));
}

// When there is no account, OnFinished is raised before this returns, so a listener must be added
// before the read is sent.
void PlayFabDataTransferReader::Send(std::vector<std::string> keys) {
    if (AllowStorageEngineRequests("PlayFabDataTransferReader"))
        _command_UserDataGet.Request({.PlayFabId = PlayFabDataStore::PlayFabId(), .KeyList = std::move(keys)});
    else
        Finish(false);
}

void PlayFabDataTransferReader::OnGetUserDataSuccess(const PFCommand_UserDataGet::SuccessEventArgs& args) {
    const auto& records = args.Result.Data;
    if (!records) {
        // Passed on as a failure before anything is stored, so the device's documents and the last
        // read's version stay as they were.
        OnGetUserDataFail({{BackendErrorCode::MalformedReply, "The reply holds no data"}, args.Request});
        return;
    }
    Log("OnGetUserDataSuccess");
    // Only what was asked for: a key names a preference.
    for (const std::string& key : args.Request.KeyList)
        if (const auto record = records->find(key);
            record != records->end() && JsonValidator::IsValidJson(record->second.Value))
            SetJsonValue(key, record->second.Value);
    _hasReadAll = _isReadingAll;
    _readVersion = args.Result.DataVersion;
    Finish(true);
}

void PlayFabDataTransferReader::OnGetUserDataFail(const PFCommand_UserDataGet::FailEventArgs& args) {
    Log(fmt::format("OnGetUserDataFail: ErrorCode: {}: ErrorMessage: {}", static_cast<int>(args.Error.Code),
                    args.Error.Message));
    Finish(false);
}

void PlayFabDataTransferReader::OnUserDataGetRequestTimeOut() {
    Log("OnUserDataGetRequestTimeOut");
    Finish(false);
}

void PlayFabDataTransferReader::Finish(bool succeeded) {
    // Comes before the event, so that a listener can send the next read from inside it without
    // having it cancelled here.
    Cancel();
    OnFinished(succeeded);
}

} // namespace vantrel
