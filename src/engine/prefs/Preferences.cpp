/*
 * Getters answer from a map in memory, and whatever alters that map notes the same change in a
 * second one. Commit moves the noted changes to the file's writer, retries or waits where that is
 * due, and last turns the writer's failure text into events. With no file the notes are simply
 * dropped.
 */
#include "engine/prefs/Preferences.h"

#include "engine/core/Application.h"
#include "engine/prefs/PreferenceFile.h"

#include <utility>

namespace vantrel {

Preferences& Prefs() {
    return App().Preferences();
}

Preferences::Preferences(const std::string& folder) {
    if (!folder.empty())
        _file = std::make_unique<PreferenceFile>(folder, _values);
}

// Defaulted here because the header only declares PreferenceFile, and deleting it needs the whole
// type.
Preferences::~Preferences() = default;

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values)
        keys.push_back(key);
    return keys;
}

std::string Preferences::GetSpareString(std::string_view key) const {
    return _file ? _file->SpareText(key) : "";
}

bool Preferences::Set(std::string_view key, PreferenceValue value) {
    // A new key starts as the integer 0, so `isNew` is what lets a first Set to 0 count as a
    // change. Values of different types never compare equal: 1 and 1.0f differ.
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    if (!isNew && entry->second == value)
        return false;
    entry->second = value;
    _changes[entry->first] = std::move(value);
    return true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)))
        _changes[std::string(key)] = std::nullopt;
}

void Preferences::DeleteAll() {
    // Keys returns a copy, so erasing does not disturb the loop.
    for (const std::string& key : Keys())
        DeleteKey(key);
}

void Preferences::Commit() {
    if (_file && !_changes.empty())
        _file->Write(std::move(_changes));
    // A map that has been moved from has no guaranteed content, so it is emptied before new
    // changes go in.
    _changes.clear();
    // Counts only while failing: commits 120, 240 and so on retry.
    if (_file && _isFailing && ++_commitsWhileFailing % RETRY_FRAMES == 0)
        _file->Retry();
    if (_file && std::exchange(_isFlushDue, false))
        _file->Wait();
    ReportWriteState();
}

bool Preferences::Flush() {
    FlushAtCommit();
    Commit();
    return !_isFailing;
}

void Preferences::ReportWriteState() {
    const std::string failure = _file ? _file->Failure() : "";
    // Only a switch between failing and working is reported, so a new reason during one failure
    // raises no second event.
    if (_isFailing == !failure.empty())
        return;
    _isFailing = !failure.empty();
    _commitsWhileFailing = 0;
    if (_isFailing)
        Console::Error("Cannot save: " + failure);
    Guarded([&] { _isFailing ? OnWriteFailed(failure) : OnWriteRecovered(); });
}

} // namespace vantrel
