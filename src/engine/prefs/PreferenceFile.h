#pragma once

#include "engine/prefs/Preferences.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vantrel {

/// The database behind the preferences, and the thread that writes it.
///
/// It leaves a spare copy when it closes. A damaged database is set aside, and the spare takes its place; so it does
/// for a database that is missing beside its spare.
class PreferenceFile {
public:
    /// Set for the game to tell the player, and delete: the name under which a damaged database was set aside (empty
    /// when it was missing), and whether there was a spare.
    static constexpr std::string_view SET_ASIDE_KEY = "DamagedFile/Name";
    static constexpr std::string_view USED_SPARE_KEY = "DamagedFile/UsedSpare";

    /// Claims the folder and reads its values. Throws when another game has it or the file cannot be used.
    PreferenceFile(const std::string& folder, PreferenceValues& values);
    /// Writes what is still waiting.
    ~PreferenceFile();

    /// Queues changes, which are written in one transaction with any that are still waiting.
    void Write(PreferenceChanges changes);
    /// Returns once everything queued has been written or tried.
    void Wait();
    /// Tries a failing write again now, without waiting for it.
    void Retry();
    /// Why the latest write failed; empty when it did not.
    std::string Failure();
    /// The text that the spare holds under the key, read from the disk; empty when there is none.
    std::string SpareText(std::string_view key) const;

private:
    class Database;

    void Open(const std::string& folder, PreferenceValues& values);
    void Recover(const std::string& folder, PreferenceValues& values);
    void Run();

    std::string _folder;
    std::unique_ptr<Database> _database;
    std::mutex _mutex;
    std::condition_variable _signal;
    PreferenceChanges _waiting;
    std::string _failure;
    bool _isDue = false;
    bool _isWriting = false;
    bool _isClosing = false;
    std::thread _writer;
};

} // namespace vantrel
