#pragma once

#include "backend/commands/StorageCommands.h"

namespace vantrel {

/// Downloads documents into the preferences, in one call. It reloads no repository.
class PlayFabDataTransferReader final : public Object {
public:
    PlayFabDataTransferReader();

    /// Carries whether the documents were stored. After a failure none was.
    Event<bool> OnFinished;

    /// The savable repositories' documents, for the current sector only.
    void SendReadRequest();
    void SendReadAllRequest();
    /// Stores nothing, and raises nothing.
    void Cancel() { _command_UserDataGet.Cancel(); }

    /// Whether the last read that succeeded took every document, and the saved game's version that it read.
    bool ReadAll() const { return _hasReadAll; }
    std::optional<std::int64_t> ReadVersion() const { return _readVersion; }

private:
    void Send(std::vector<std::string> keys);
    void OnGetUserDataSuccess(const PFCommand_UserDataGet::SuccessEventArgs& args);
    void OnGetUserDataFail(const PFCommand_UserDataGet::FailEventArgs& args);
    void OnUserDataGetRequestTimeOut();
    void Finish(bool succeeded);

    PFCommand_UserDataGet _command_UserDataGet;
    bool _isReadingAll = false;
    bool _hasReadAll = false;
    std::optional<std::int64_t> _readVersion;
};

} // namespace vantrel
