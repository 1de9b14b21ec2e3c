#include "backend/cloudsave/PlayFabDataTransferModule.h"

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
    if (_isHoldingWrites || _state == State::Reading)
        return;
    _writer.SendChangesAtQuit();
    _state = State::Idle;
}

void PlayFabDataTransferModule::HoldWrites() {
    _isHoldingWrites = true;
    if (_state == State::Writing) {
        _writer.Cancel();
        OnWriteFinished(false);
    }
}

void PlayFabDataTransferModule::OnBegin() {
    if (_writer.OnFinished.HasHandlers())
        return;
    _reader.OnFinished.Add(this, &PlayFabDataTransferModule::OnReadFinished);
    _writer.OnFinished.Add(this, &PlayFabDataTransferModule::OnWriteFinished);
}

void PlayFabDataTransferModule::OnEnd() {
    _reader.OnFinished.RemoveAll(this);
    _writer.OnFinished.RemoveAll(this);
    _reader.Cancel();
    _writer.Cancel();
    _state = State::Idle;
}

bool PlayFabDataTransferModule::StartWriting() {
    if (_state != State::Idle || _isHoldingWrites) {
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
    (succeeded ? OnPlayFabWriteStorageObjectsSuccessEvent : OnPlayFabWriteStorageObjectsFailedEvent)();
}

void PlayFabDataTransferModule::OnReadFinished(bool succeeded) {
    _state = State::Idle;
    (succeeded ? OnPlayFabReadStorageObjectsSuccessEvent : OnPlayFabReadStorageObjectsFailedEvent)();
}

} // namespace vantrel
