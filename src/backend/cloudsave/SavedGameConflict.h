#pragma once

#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/commands/StorageCommands.h"
#include "framework/lifecycle/ZService.h"

#include <optional>

namespace vantrel {

/// What a device does once another device has written the account's saved game since this one last read or wrote it:
/// one that has played nothing of its own since plays the account's game, and one that has asks which to play. Where
/// the backend counts no versions, which game came later can't be told, and every device asks.
/// Nothing is written meanwhile: the cloud save holds its writes until the conflict is settled.
///
/// Its moves, and nothing else, change its stage:
///
/// | Stage         | Move                                                              | Next          |
/// |---------------|-------------------------------------------------------------------|---------------|
/// | Settled       | the cloud save finds the account's game written elsewhere         | Reading       |
/// | Reading       | read without a version, or the device has played since            | Asking        |
/// | Reading       | read, no record, and the account holds this device's game         | Settled, kept |
/// | Reading       | read, and it has not played, before the start derives from it     | TakingInPlace |
/// | Reading       | read, and it has not played, once the start has derived from it   | TakingAtShow  |
/// | Reading       | unread                                                            | Settled       |
/// | Asking        | KEEP: this device's game goes over that version                   | Settled, kept |
/// | Asking        | DOWNLOAD                                                          | as not played |
/// | TakingAtShow  | the start reaches its cloud step, and waits there                 | TakingInPlace |
/// | TakingAtShow  | the main screen shows                                             | Restarting    |
/// | TakingInPlace | every document read in place, or the read failed                  | Settled       |
/// | Restarting    | the restart has read the account's game, or failed to             | Settled       |
///
/// Settled unread, or after a failed take, the device writes nothing of its own game until its next write finds the
/// account's game changed again, and asks or takes once more.
class SavedGameConflict final : public ZService {
public:
    enum class Stage { Settled, Reading, Asking, TakingInPlace, TakingAtShow, Restarting };

    /// The start may go on: the device plays the account's game, or will ask once the main screen shows.
    Event<> OnSettledEvent;

    Stage CurrentStage() const { return _stage; }
    bool IsAsking() const { return _stage == Stage::Asking; }

    /// Where the start is: before its cloud step ends nothing has been derived from the documents, and the account's
    /// game can be loaded in their place; after it, only a restart takes it.
    void BeginStartCloudStep() { _startStep = StartStep::Under; }
    /// The cloud step waits until OnSettledEvent.
    void HoldStartUntilSettled();
    void EndStartCloudStep() { _startStep = StartStep::Past; }

    /// CHOOSE PROGRESS's answers: this device's game goes over the account's, or the account's replaces it.
    void KeepThisGame();
    void LoadSavedGame();

    /// The game's restart has read every document of the account, or failed to. Whether that restart was this take's:
    /// the login service sees to any other.
    bool OnRestored(bool isRead);

private:
    enum class StartStep { Under, Held, Past };

    void OnBegin() override;
    void OnEnd() override;

    void OnResume(bool isPaused);
    void OnChanged();
    void OnRead(const PFCommand_UserDataGet::SuccessEventArgs& args);
    void OnUnread();
    void Take();
    void TakeInPlace();
    void OnPlaying();
    void Ask();
    /// This device's game goes over the version found.
    void Keep();
    /// Back to Settled: kept, this device's game is to go over the account's that was read.
    void Settle(bool isKept);

    PFCommand_UserDataGet _command_SummaryGet;
    /// The account's game that was found written elsewhere, as read, and what it holds.
    PlayFabDataTransferModule::KeptOver _changed;
    std::string _changedSummary;
    Stage _stage = Stage::Settled;
    StartStep _startStep = StartStep::Under;
};

} // namespace vantrel
