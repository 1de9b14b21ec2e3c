#include "backend/cloudsave/PlayFabDataTransferWriter.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabDataTransferProvider.h"
#include "backend/cloudsave/SavedGameSummary.h"
#include "backend/cloudsave/SavedGameVersion.h"
#include "data/RepositoryManager.h"
#include "data/tutorial/TutorialRepository.h"
#include "engine/prefs/Preferences.h"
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

SavedGameVersion::Documents DocumentsOf(const Json& batch) {
    SavedGameVersion::Documents documents;
    for (const auto& [key, value] : batch.AsObject())
        documents.emplace_back(key, value.AsString());
    return documents;
}

} // namespace

PlayFabDataTransferWriter::PlayFabDataTransferWriter() {
    _command_UserDataUpdate.Subscribe(this, &PlayFabDataTransferWriter::OnUpdateUserDataSuccess,
                                      &PlayFabDataTransferWriter::OnUpdateUserDataFail,
                                      &PlayFabDataTransferWriter::OnUserDataUpdateRequestTimeOut);
    // Without the account's tutorial, the write goes ahead as it would have.
    _command_UserDataGet.Subscribe(
        this, &PlayFabDataTransferWriter::OnGetHeldSuccess, [this] { Write(_isAllData); },
        [this] { Write(_isAllData); });
}

void PlayFabDataTransferWriter::SendWriteRequest(bool allData) {
    _foundChanged = false;
    if (!AllowStorageEngineRequests("PlayFabDataTransferWriter")) {
        Finish(false);
        return;
    }
    if (std::exchange(_uploadedTo, PlayFabDataStore::PlayFabId()) != PlayFabDataStore::PlayFabId()) {
        _uploaded.clear();
        _isBackendCounting = false;
    }
    _isAllData = allData;
    // A backend that counts versions refuses an update over another device's write by itself; of one that counts
    // none, the account's player document tells, read first.
    if (!allData && _isBackendCounting) {
        Write(false);
        return;
    }
    std::vector<std::string> keys = {std::string(SavedGameSummary::PLAYER_KEY)};
    if (const TutorialRepository* tutorial = Repositories().Tutorial.Get(); allData && tutorial)
        keys.push_back(GetBackendKey(*tutorial, GetRepositoryPath(*tutorial)));
    _command_UserDataGet.Request(
        {.PlayFabId = PlayFabDataStore::PlayFabId(), .KeyList = std::move(keys), .Writer = SavedGameVersion::Writer()});
}

void PlayFabDataTransferWriter::OnGetHeldSuccess(const PFCommand_UserDataGet::SuccessEventArgs& args) {
    _isBackendCounting = args.Result.DataVersion.has_value();
    // Read in turn with this device's writes, so that no later one of its own can have raised the version known.
    // Another device has written the account's game since this one last read or wrote it: nothing goes over it.
    if (SavedGameVersion::IsWrittenElsewhere(PlayFabDataStore::PlayFabId(), args.Result.DataVersion,
                                             args.Result.WriterVersion, args.Result.Texts(args.Request.KeyList))) {
        _foundChanged = true;
        Finish(false);
        return;
    }
    if (args.Result.Data)
        for (const std::string& key : args.Request.KeyList)
            if (const auto record = args.Result.Data->find(key);
                record != args.Result.Data->end() && JsonValidator::IsValidJson(record->second.Value))
                _uploaded[key] = record->second.Value;
    Write(_isAllData);
}

void PlayFabDataTransferWriter::Write(bool allData) {
    // A restart has unloaded the documents until its own start loads and writes them: which of a sector's documents is
    // the current one cannot be told meanwhile. Under a flaky network that lasts long enough for the upload every two
    // minutes, or the reply of a write begun before, to come.
    if (!Repositories().CheckIsReady()) {
        Finish(false);
        return;
    }
    for (const Ref<ZRepositoryBase>& repository : SavableRepositories())
        if (allData || repository->IsDirty)
            Collect(*repository);
    SavedGameVersion::Sending(PlayFabDataStore::PlayFabId(), Sent());
    if (!IsOnTheDisk()) {
        Finish(false);
        return;
    }
    SendNextBatch();
}

bool PlayFabDataTransferWriter::IsOnTheDisk() {
    // A kill may come a moment after the send: the device must then hold at least what the account holds of its own,
    // or its next start would write its disk's older game over the newer one that it has sent.
    if (Prefs().Flush())
        return true;
    Log("IsOnTheDisk: the documents can't be saved on the device, so none is sent");
    return false;
}

void PlayFabDataTransferWriter::SendWithoutAnswers() {
    // A batch whose answer is on its way may yet be kept.
    const bool isAnswerAwaited = _command_UserDataUpdate.State() == PFCommandRequestState::Waiting;
    Cancel();
    if (!AllowStorageEngineRequests("PlayFabDataTransferWriter"))
        return;
    if (std::exchange(_uploadedTo, PlayFabDataStore::PlayFabId()) != PlayFabDataStore::PlayFabId())
        _uploaded.clear();
    for (const Ref<ZRepositoryBase>& repository : SavableRepositories())
        if (repository->IsDirty && !IsUploaded(*repository))
            Collect(*repository);
    Log(fmt::format("SendWithoutAnswers: {} documents", _documents.size()));
    const auto batches = static_cast<std::int64_t>((_documents.size() + KEYS_PER_CALL - 1) / KEYS_PER_CALL);
    SavedGameVersion::SentUnanswered(PlayFabDataStore::PlayFabId(), Sent(), batches + (isAnswerAwaited ? 1 : 0));
    // The record of what goes, and what goes, are on the disk before the first batch leaves.
    if (IsOnTheDisk())
        while (_sentCount < _documents.size())
            SendNextBatch();
    Cancel();
}

std::vector<Ref<ZRepositoryBase>> PlayFabDataTransferWriter::SavableRepositories() const {
    std::vector<Ref<ZRepositoryBase>> repositories;
    for (const Ref<ZRepositoryBase>& repository : GetRepositories())
        if (repository->GetConfig().Savable)
            repositories.push_back(repository);
    if (const ZRepositoryInfo& tests = Services().ABTesting->ABTestingRepositoryInfo();
        tests.State == ZRepositoryState::Succeeded && tests.Repository->GetConfig().Savable)
        repositories.push_back(tests.Repository);
    return repositories;
}

void PlayFabDataTransferWriter::Cancel() {
    _command_UserDataUpdate.Cancel();
    _command_UserDataGet.Cancel();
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
        if ((path == currentPath || !IsUploaded(key, value)) && JsonValidator::IsValidJson(value) &&
            !IsBehindTheAccount(repository, key, value))
            _documents.push_back({std::move(key), std::move(value)});
    }
}

bool PlayFabDataTransferWriter::IsBehindTheAccount(const ZRepositoryBase& repository, const std::string& key,
                                                   const std::string& value) const {
    const auto held = _uploaded.find(key);
    return &repository == static_cast<const ZRepositoryBase*>(Repositories().Tutorial.Get()) &&
           held != _uploaded.end() && held->second != value && TutorialRepository::IsBehind(value, held->second);
}

void PlayFabDataTransferWriter::SendNextBatch() {
    Json batch = Json::Object();
    for (const size_t end = std::min(_sentCount + KEYS_PER_CALL, _documents.size()); _sentCount < end; ++_sentCount) {
        const Document& document = _documents[_sentCount];
        batch.Set(document.Key, document.Value);
        _uploaded.erase(document.Key); // Without an answer, nobody knows which text the backend holds.
    }
    _command_UserDataUpdate.Request({.DataSet = std::move(batch),
                                     .DataVersion = SavedGameVersion::Known(PlayFabDataStore::PlayFabId()),
                                     .Writer = SavedGameVersion::Writer()});
}

SavedGameVersion::Documents PlayFabDataTransferWriter::Sent() const {
    SavedGameVersion::Documents sent;
    for (const Document& document : _documents)
        sent.emplace_back(document.Key, document.Value);
    return sent;
}

void PlayFabDataTransferWriter::OnUpdateUserDataSuccess(const PFCommand_UserDataUpdate::SuccessEventArgs& args) {
    Log("OnUpdateUserDataSuccess");
    _isBackendCounting = args.Result.DataVersion.has_value();
    const std::string& account = PlayFabDataStore::PlayFabId();
    SavedGameVersion::Written(account, args.Result.DataVersion, DocumentsOf(args.Request.DataSet));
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
    _foundChanged = args.Error.Code == BackendErrorCode::DataChanged;
    // Without the backend's word, the batch may have been kept.
    if (args.Error.Code == BackendErrorCode::ConnectionError || args.Error.Code == BackendErrorCode::MalformedReply)
        SavedGameVersion::LostAnswer(PlayFabDataStore::PlayFabId());
    Finish(false);
}

void PlayFabDataTransferWriter::OnUserDataUpdateRequestTimeOut() {
    Log("OnUserDataUpdateRequestTimeOut");
    SavedGameVersion::LostAnswer(PlayFabDataStore::PlayFabId());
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

void PlayFabDataTransferWriter::ForgetUploaded(bool isAllToGo) {
    _uploaded.clear();
    if (isAllToGo)
        for (const Ref<ZRepositoryBase>& repository : SavableRepositories())
            repository->IsDirty = true;
}

SavedGameVersion::Documents PlayFabDataTransferWriter::CurrentDocuments() const {
    SavedGameVersion::Documents documents;
    for (const Ref<ZRepositoryBase>& repository : SavableRepositories())
        for (const std::string& path : repository->GetPathList()) {
            std::string key = GetBackendKey(*repository, path);
            std::string value = GetJsonValue(key);
            documents.emplace_back(std::move(key), std::move(value));
        }
    return documents;
}

void PlayFabDataTransferWriter::Finish(bool succeeded) {
    Cancel();
    OnFinished(succeeded);
}

} // namespace vantrel
