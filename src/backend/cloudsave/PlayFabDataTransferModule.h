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
    /// Another device has written the account's game since this one last read or wrote it. Nothing more is written
    /// until the game is settled (`SettleChangedGame`); the write that found it fails too.
    Event<> OnSavedGameChangedEvent;

    /// While the module is busy this one is dropped without an event: what is dirty goes with the next.
    void SendWriteRequest();
    void SendWriteAllRequest();
    void SendReadRequest();
    void SendReadAllRequest();
    /// At a quit: sends what has changed since this run's uploads, in place of a write under way, with no event.
    void SendChangesAtQuit();
    /// The same at a pause, unless a transfer is under way, so that another device that plays meanwhile finds this
    /// device's game on the account, and this one finds at its resume that it has played nothing since.
    void SendChangesAtPause();

    /// For as long as the login may reach an account whose progress is not this device's. A write under way fails.
    void HoldWrites();
    void ReleaseWrites() { _isHoldingWrites = false; }
    bool IsHoldingWrites() const { return _isHoldingWrites; }

    /// Whether the account's game has changed elsewhere since, and this device has not yet settled which to play.
    bool HasChangedGame() const { return _hasChangedGame; }
    /// Asks whether another device has written the account's game since, as after a pause; raises
    /// OnSavedGameChangedEvent where one has.
    void CheckForChanges();
    /// The account's game that this device's is to go over, as the device read it.
    struct KeptOver {
        std::optional<std::int64_t> Version; ///< None where the backend counts none.
        SavedGameVersion::Documents Documents;
    };
    /// The device now plays the account's game, or writes its own over `keptOver`.
    void SettleChangedGame(const KeptOver* keptOver);
    /// Every document that may be uploaded, as the device holds it.
    SavedGameVersion::Documents CurrentDocuments() const { return _writer.CurrentDocuments(); }
    /// As the documents have loaded at a start: before the backend's replies change any, they are as the device last
    /// left them.
    void RememberStartDocuments() { _startDocuments = CurrentDocuments(); }
    /// What the device has played: while it starts, as it last left them; where a resume found the account's game
    /// changed, as its pause sent them, since the frames run after the resume are not the player's; otherwise as it
    /// holds them now.
    SavedGameVersion::Documents PlayedDocuments(bool isStarting) const;

private:
    enum class State { Idle, Writing, Reading };

    void OnBegin() override;
    void OnEnd() override;
    bool StartWriting();
    bool StartReading();
    void OnWriteFinished(bool succeeded);
    void OnReadFinished(bool succeeded);

    void OnVersionRead(const PFCommand_UserDataGet::SuccessEventArgs& args);

    PFCommand_UserDataGet _command_VersionGet;
    SavedGameVersion::Documents _startDocuments;
    SavedGameVersion::Documents _restDocuments; ///< As the last pause sent them, until its resume is settled.
    PlayFabDataTransferWriter _writer;
    PlayFabDataTransferReader _reader;
    State _state = State::Idle;
    bool _isHoldingWrites = false;
    bool _hasChangedGame = false;
    bool _isChangeFoundAtResume = false;
};

} // namespace vantrel
