#pragma once

#include "backend/cloudsave/SavedGameVersion.h"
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
    /// sector's, and any other that the backend is not known to hold as it is now. A tutorial that is behind the one
    /// that the account is known to hold stays on the device: another device has played on from there. So `allData`,
    /// as at a start, first reads the account's tutorial, and so does every write to a backend that has not yet told
    /// in this run that it counts versions: the account's player document then tells whether another device has
    /// written the account's game since, and nothing goes over it where one has.
    void SendWriteRequest(bool allData);
    /// Sends nothing more, and raises nothing.
    void Cancel();
    /// At a quit or a pause, when no later frame may send the next batch: sends every document that the account is not
    /// known to hold as it is now, all its batches at once once they are on the device's disk, and raises nothing. The
    /// transport sends them as the game ends or sleeps; their answers go unheard, and SavedGameVersion keeps what went.
    void SendWithoutAnswers();

    /// Whether the last write ended because another device had written the account's game since this one last read
    /// or wrote it. Nothing of this write was kept then.
    bool FoundChanged() const { return _foundChanged; }
    /// Every document that may be uploaded, as the device holds it.
    SavedGameVersion::Documents CurrentDocuments() const;
    /// The account holds another device's texts now. With `isAllToGo`, every repository stays dirty until a write
    /// has taken all of its documents.
    void ForgetUploaded(bool isAllToGo);

private:
    struct Document {
        std::string Key;
        std::string Value;
    };

    /// All the repositories that may be uploaded, the A/B tests' last.
    std::vector<Ref<ZRepositoryBase>> SavableRepositories() const;
    void Write(bool allData);
    /// Has everything changed so far reach the device's disk; false where it can't.
    static bool IsOnTheDisk();
    void OnGetHeldSuccess(const PFCommand_UserDataGet::SuccessEventArgs& args);
    void Collect(ZRepositoryBase& repository);
    /// Whether that text of the repository's must not replace what the account holds under `key`.
    bool IsBehindTheAccount(const ZRepositoryBase& repository, const std::string& key, const std::string& value) const;
    /// The documents that this write takes.
    SavedGameVersion::Documents Sent() const;
    void SendNextBatch();
    void OnUpdateUserDataSuccess(const PFCommand_UserDataUpdate::SuccessEventArgs& args);
    void OnUpdateUserDataFail(const PFCommand_UserDataUpdate::FailEventArgs& args);
    void OnUserDataUpdateRequestTimeOut();
    bool IsUploaded(const ZRepositoryBase& repository) const;
    bool IsUploaded(const std::string& key, const std::string& value) const;
    void Finish(bool succeeded);

    PFCommand_UserDataUpdate _command_UserDataUpdate;
    PFCommand_UserDataGet _command_UserDataGet;
    std::vector<Ref<ZRepositoryBase>> _repositories;
    std::vector<Document> _documents;
    size_t _sentCount = 0;

    /// What the account `_uploadedTo` has accepted in this run, or was read to hold, by key.
    std::map<std::string, std::string> _uploaded;
    std::string _uploadedTo;
    bool _isAllData = false;
    /// Whether the backend's last reply to a write or a read of `_uploadedTo` told the saved game's version.
    bool _isBackendCounting = false;
    bool _foundChanged = false;
};

} // namespace vantrel
