#include "backend/cloudsave/PlayFabDataTransferModule.h"

#include "backend/PlayFabDataStore.h"
#include "backend/cloudsave/PlayFabDataTransferProvider.h"
#include "backend/cloudsave/SavedGameSummary.h"
#include "framework/log/ZLog.h"

namespace vantrel {

void PlayFabDataTransferModule::SendWriteRequest() {
    if (StartWriting())
        _writer.SendWriteRequest(false);
}

void PlayFabDataTransferModule::SendWriteAllRequest() {
    if (StartWriting())
        _writer.SendWriteRequest(true);
    else
        OnPlayFabWriteStorageObjectsFailedEvent();
}

void PlayFabDataTransferModule::SendReadRequest() {
    if (StartReading())
        _reader.SendReadRequest();
}

void PlayFabDataTransferModule::SendReadAllRequest() {
    if (StartReading())
        _reader.SendReadAllRequest();
}

void PlayFabDataTransferModule::SendChangesAtQuit() {
    // A read under way may be a download, whose documents must not go back before they are this game's.
    if (_isHoldingWrites || _hasChangedGame || _state == State::Reading)
        return;
    _writer.SendWithoutAnswers();
    _state = State::Idle;
}

void PlayFabDataTransferModule::SendChangesAtPause() {
    // A write under way goes on at the resume: what it leaves out counts as played since.
    if (_isHoldingWrites || _hasChangedGame || _state != State::Idle)
        return;
    _writer.SendWithoutAnswers();
    _restDocuments = CurrentDocuments();
}

SavedGameVersion::Documents PlayFabDataTransferModule::PlayedDocuments(bool isStarting) const {
    if (isStarting && !_startDocuments.empty())
        return _startDocuments;
    if (_isChangeFoundAtResume && !_restDocuments.empty())
        return _restDocuments;
    return CurrentDocuments();
}

void PlayFabDataTransferModule::HoldWrites() {
    _isHoldingWrites = true;
    if (_state == State::Writing) {
        _writer.Cancel();
        OnWriteFinished(false);
    }
}

void PlayFabDataTransferModule::CheckForChanges() {
    if (_hasChangedGame || _isHoldingWrites ||
        !PlayFabDataTransferProvider::AllowStorageEngineRequests("PlayFabDataTransferModule"))
        return;
    // The player document tells it where the backend counts no versions.
    _command_VersionGet.Request({.PlayFabId = PlayFabDataStore::PlayFabId(),
                                 .KeyList = {std::string(SavedGameSummary::PLAYER_KEY)},
                                 .Writer = SavedGameVersion::Writer()});
}

void PlayFabDataTransferModule::OnVersionRead(const PFCommand_UserDataGet::SuccessEventArgs& args) {
    // What the pause sent counts as written once the backend has kept all of it.
    const bool isChanged =
        SavedGameVersion::IsWrittenElsewhere(PlayFabDataStore::PlayFabId(), args.Result.DataVersion,
                                             args.Result.WriterVersion, args.Result.Texts(args.Request.KeyList));
    if (_hasChangedGame || _isHoldingWrites || !isChanged) {
        _restDocuments.clear();
        return;
    }
    // A write under way is refused by the backend.
    _hasChangedGame = true;
    _isChangeFoundAtResume = true;
    OnSavedGameChangedEvent();
}

void PlayFabDataTransferModule::OnBegin() {
    if (_writer.OnFinished.HasHandlers())
        return;
    _command_VersionGet.Subscribe(
        this, &PlayFabDataTransferModule::OnVersionRead, [] {}, [] {});
    _reader.OnFinished.Add(this, &PlayFabDataTransferModule::OnReadFinished);
    _writer.OnFinished.Add(this, &PlayFabDataTransferModule::OnWriteFinished);
}

void PlayFabDataTransferModule::OnEnd() {
    _command_VersionGet.Unsubscribe(this);
    _command_VersionGet.Cancel();
    _reader.OnFinished.RemoveAll(this);
    _writer.OnFinished.RemoveAll(this);
    _reader.Cancel();
    _writer.Cancel();
    _state = State::Idle;
}

void PlayFabDataTransferModule::SettleChangedGame(const KeptOver* keptOver) {
    // What this run uploaded is no longer what the account holds: a game kept goes over the other whole, every
    // document of it until each has gone, as a write may fail on the way.
    _writer.ForgetUploaded(keptOver != nullptr);
    if (keptOver)
        SavedGameVersion::Read(PlayFabDataStore::PlayFabId(), keptOver->Version, keptOver->Documents);
    _hasChangedGame = false;
    _isChangeFoundAtResume = false;
    _restDocuments.clear();
}

bool PlayFabDataTransferModule::StartWriting() {
    if (_state != State::Idle || _isHoldingWrites || _hasChangedGame) {
        ZLog::Log("PlayFabDataTransferModule.SendWriteRequest: Module is not Idle!", ZLogName::PlayFab);
        return false;
    }
    _state = State::Writing;
    return true;
}

bool PlayFabDataTransferModule::StartReading() {
    if (_state != State::Idle) {
        OnPlayFabReadStorageObjectsFailedEvent();
        ZLog::Log("PlayFabDataTransferModule.SendReadRequest: Module is not Idle!", ZLogName::PlayFab);
        return false;
    }
    _state = State::Reading;
    return true;
}

void PlayFabDataTransferModule::OnWriteFinished(bool succeeded) {
    _state = State::Idle;
    _hasChangedGame = _hasChangedGame || (!succeeded && _writer.FoundChanged());
    (succeeded ? OnPlayFabWriteStorageObjectsSuccessEvent : OnPlayFabWriteStorageObjectsFailedEvent)();
    if (!succeeded && _writer.FoundChanged())
        OnSavedGameChangedEvent();
}

void PlayFabDataTransferModule::OnReadFinished(bool succeeded) {
    _state = State::Idle;
    // What is on the device now is the account's game of that version, or of none where the backend counts none.
    if (succeeded && _reader.ReadAll())
        SavedGameVersion::Read(PlayFabDataStore::PlayFabId(), _reader.ReadVersion(), CurrentDocuments());
    (succeeded ? OnPlayFabReadStorageObjectsSuccessEvent : OnPlayFabReadStorageObjectsFailedEvent)();
}

} // namespace vantrel
