#pragma once

#include "backend/commands/StorageCommands.h"
#include "engine/core/Ref.h"

namespace vantrel {

class ZRepositoryBase;

/// Uploads documents, ten to a call and one call after the other. Its module sees to it that one write runs at a time.
class PlayFabDataTransferWriter final : public Object {
public:
    PlayFabDataTransferWriter();

    /// Carries whether every batch was accepted.
    Event<bool> OnFinished;

    /// Takes the dirty repositories, or with `allData` all. Of one that has a document per sector it takes the current
    /// sector's, and any other that the backend is not known to hold as it is now.
    void SendWriteRequest(bool allData);
    /// Sends nothing more, and raises nothing.
    void Cancel();

private:
    struct Document {
        std::string Key;
        std::string Value;
    };

    void Collect(ZRepositoryBase& repository);
    void SendNextBatch();
    void OnUpdateUserDataSuccess(const PFCommand_UserDataUpdate::SuccessEventArgs& args);
    void OnUpdateUserDataFail(const PFCommand_UserDataUpdate::FailEventArgs& args);
    void OnUserDataUpdateRequestTimeOut();
    bool IsUploaded(const ZRepositoryBase& repository) const;
    bool IsUploaded(const std::string& key, const std::string& value) const;
    void Finish(bool succeeded);

    PFCommand_UserDataUpdate _command_UserDataUpdate;
    std::vector<Ref<ZRepositoryBase>> _repositories;
    std::vector<Document> _documents;
    size_t _sentCount = 0;

    /// What the account `_uploadedTo` has accepted in this run, by key.
    std::map<std::string, std::string> _uploaded;
    std::string _uploadedTo;
};

} // namespace vantrel
