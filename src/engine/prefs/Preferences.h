#pragma once

#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vantrel {

class PreferenceFile;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
/// New values by key; nothing deletes the key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

/// The device's key-value store. It is read from memory; all that one frame changes reaches the disk together.
class Preferences {
public:
    /// Two seconds of frames.
    static constexpr int RETRY_FRAMES = 120;

    /// Opens the folder's store, or with no folder one that lasts as long as this object.
    explicit Preferences(const std::string& folder);
    ~Preferences();

    /// Carries the reason when writing starts to fail. The changes are kept and tried again.
    Event<std::string> OnWriteFailed;
    Event<> OnWriteRecovered;

    /// A key that is absent or holds another type gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// A flag is the integer 1 or 0.
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) == 1; }
    bool HasKey(std::string_view key) const { return _values.contains(key); }
    std::vector<std::string> Keys() const;
    /// The text under the key in the copy that was left when the game last closed; empty when there is none. It is read
    /// from the disk, for a value that has been found damaged.
    std::string GetSpareString(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    /// False when the key held that text already.
    bool SetString(std::string_view key, std::string value) { return Set(key, std::move(value)); }
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Hands the changes so far to the writer. The application does this after every frame. While writing fails, every
    /// `RETRY_FRAMES`th commit tries again, so that the player learns within moments of play that the disk has room
    /// again, however fast the frames run.
    void Commit();
    /// Commits, and waits until the changes are on the disk or have failed: true when every change so far is on the
    /// disk.
    bool Flush();
    /// Has the next commit flush, so that the frame that has changed these keys is not drawn before they are on the
    /// disk. It costs the frame the wait for the disk, so it is for what the player must not lose to a crash a moment
    /// later, such as what the backend has granted.
    void FlushAtCommit() { _isFlushDue = true; }

private:
    template <class T>
    const T* Find(std::string_view key) const;
    /// False when the key held that value already.
    bool Set(std::string_view key, PreferenceValue value);
    void ReportWriteState();

    std::unique_ptr<PreferenceFile> _file;
    PreferenceValues _values;
    PreferenceChanges _changes;
    bool _isFailing = false;
    bool _isFlushDue = false;
    int _commitsWhileFailing = 0;
};

/// The running application's preferences.
Preferences& Prefs();

} // namespace vantrel
