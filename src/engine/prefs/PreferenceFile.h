#pragma once

#include "engine/prefs/Preferences.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vantrel {

/// The database behind the preferences, and the thread that writes it.
class PreferenceFile {
public:
    /// Claims the folder and reads its values. Throws when another game has it or the file cannot be used.
    PreferenceFile(const std::string& folder, PreferenceValues& values);
    /// Writes what is still waiting.
    ~PreferenceFile();

    /// Queues changes, which are written in one transaction with any that are still waiting.
    void Write(PreferenceChanges changes);
    /// Returns once everything queued has been written or tried.
    void Wait();
    /// Why the latest write failed; empty when it did not.
    std::string Failure();

private:
    class Database;

    void Run();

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
