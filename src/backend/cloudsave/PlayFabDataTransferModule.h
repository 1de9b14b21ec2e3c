#pragma once

#include "backend/cloudsave/PlayFabDataTransferReader.h"
#include "backend/cloudsave/PlayFabDataTransferWriter.h"
#include "backend/service/PlayFabModule.h"

namespace vantrel {

/// The cloud save: it mirrors the saved documents to the backend and reads them back, one transfer at a time.
class PlayFabDataTransferModule final : public PlayFabModule {
public:
    Event<> OnPlayFabWriteStorageObjectsSuccessEvent;
    Event<> OnPlayFabWriteStorageObjectsFailedEvent;
    Event<> OnPlayFabReadStorageObjectsSuccessEvent;
    Event<> OnPlayFabReadStorageObjectsFailedEvent;

    /// While the module is busy this one is dropped without an event: what is dirty goes with the next.
    void SendWriteRequest();
    void SendWriteAllRequest();
    void SendReadRequest();
    void SendReadAllRequest();
    /// At a quit: sends what has changed since this run's uploads, in place of a write under way, with no event.
    void SendChangesAtQuit();

    /// For as long as the login may reach an account whose progress is not this device's. A write under way fails.
    void HoldWrites();
    void ReleaseWrites() { _isHoldingWrites = false; }
    bool IsHoldingWrites() const { return _isHoldingWrites; }

private:
    enum class State { Idle, Writing, Reading };

    void OnBegin() override;
    void OnEnd() override;
    bool StartWriting();
    bool StartReading();
    void OnWriteFinished(bool succeeded);
    void OnReadFinished(bool succeeded);

    PlayFabDataTransferWriter _writer;
    PlayFabDataTransferReader _reader;
    State _state = State::Idle;
    bool _isHoldingWrites = false;
};

} // namespace vantrel
