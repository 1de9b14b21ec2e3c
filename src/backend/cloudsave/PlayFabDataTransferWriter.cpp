#include "backend/cloudsave/PlayFabDataTransferWriter.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabDataTransferProvider.h"
#include "framework/log/ZLog.h"
#include "framework/repository/JsonDataProvider.h"
#include "framework/repository/ZRepositoryBase.h"
#include "services/abtesting/ABTestingService.h"

namespace vantrel {
namespace {

using namespace PlayFabDataTransferProvider;

constexpr size_t KEYS_PER_CALL = 10;

void Log(const std::string& text) {
    ZLog::Log("PlayFabDataTransferWriter.WriteStorageObjects." + text, ZLogName::PlayFab);
}

} // namespace

PlayFabDataTransferWriter::PlayFabDataTransferWriter() {
    _command_UserDataUpdate.Subscribe(this, &PlayFabDataTransferWriter::OnUpdateUserDataSuccess,
                                      &PlayFabDataTransferWriter::OnUpdateUserDataFail,
                                      &PlayFabDataTransferWriter::OnUserDataUpdateRequestTimeOut);
}

void PlayFabDataTransferWriter::SendWriteRequest(bool allData) {
    if (!AllowStorageEngineRequests("PlayFabDataTransferWriter")) {
        Finish(false);
        return;
    }
    if (std::exchange(_uploadedTo, PlayFabDataStore::PlayFabId()) != PlayFabDataStore::PlayFabId())
        _uploaded.clear();

    std::vector<Ref<ZRepositoryBase>> repositories = GetRepositories();
    if (const ZRepositoryInfo& tests = Services().ABTesting->ABTestingRepositoryInfo();
        tests.State == ZRepositoryState::Succeeded)
        repositories.push_back(tests.Repository);
    for (const Ref<ZRepositoryBase>& repository : repositories)
        if (repository->GetConfig().Savable && (allData || repository->IsDirty))
            Collect(*repository);
    SendNextBatch();
}

void PlayFabDataTransferWriter::Cancel() {
    _command_UserDataUpdate.Cancel();
    _repositories.clear();
    _documents.clear();
    _sentCount = 0;
}

void PlayFabDataTransferWriter::Collect(ZRepositoryBase& repository) {
    _repositories.emplace_back(repository);
    const std::string currentPath = GetRepositoryPath(repository);
    for (const std::string& path : repository.GetPathList()) {
        std::string key = GetBackendKey(repository, path);
        std::string value = GetJsonValue(key);
        if ((path == currentPath || !IsUploaded(key, value)) && JsonValidator::IsValidJson(value))
            _documents.push_back({std::move(key), std::move(value)});
    }
}

void PlayFabDataTransferWriter::SendNextBatch() {
    Json batch = Json::Object();
    for (const size_t end = std::min(_sentCount + KEYS_PER_CALL, _documents.size()); _sentCount < end; ++_sentCount) {
        const Document& document = _documents[_sentCount];
        batch.Set(document.Key, document.Value);
        _uploaded.erase(document.Key); // Without an answer, nobody knows which text the backend holds.
    }
    _command_UserDataUpdate.Request({.DataSet = std::move(batch)});
}

void PlayFabDataTransferWriter::OnUpdateUserDataSuccess(const PFCommand_UserDataUpdate::SuccessEventArgs& args) {
    Log("OnUpdateUserDataSuccess");
    for (const auto& [key, value] : args.Request.DataSet.AsObject())
        _uploaded[key] = value.AsString();
    if (_sentCount < _documents.size()) {
        SendNextBatch();
        return;
    }

    // One that was saved meanwhile stays dirty.
    for (const Ref<ZRepositoryBase>& repository : _repositories)
        if (repository && IsUploaded(*repository))
            repository->IsDirty = false;
    Finish(true);
}

void PlayFabDataTransferWriter::OnUpdateUserDataFail(const PFCommand_UserDataUpdate::FailEventArgs& args) {
    Log(fmt::format("OnUpdateUserDataFail: ErrorCode: {}: ErrorMessage: {})", static_cast<int>(args.Error.Code),
                    args.Error.Message));
    Finish(false);
}

void PlayFabDataTransferWriter::OnUserDataUpdateRequestTimeOut() {
    Log("OnUserDataUpdateRequestTimeOut");
    Finish(false);
}

bool PlayFabDataTransferWriter::IsUploaded(const ZRepositoryBase& repository) const {
    return std::ranges::all_of(repository.GetPathList(), [&](const std::string& path) {
        const std::string key = GetBackendKey(repository, path);
        return IsUploaded(key, GetJsonValue(key));
    });
}

bool PlayFabDataTransferWriter::IsUploaded(const std::string& key, const std::string& value) const {
    const auto uploaded = _uploaded.find(key);
    return uploaded != _uploaded.end() && uploaded->second == value;
}

void PlayFabDataTransferWriter::Finish(bool succeeded) {
    Cancel();
    OnFinished(succeeded);
}

} // namespace vantrel
