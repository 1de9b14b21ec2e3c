/*
 * Turns analytics records into lines of JSON and appends them to a file chosen by the service.
 * `Record` tells its listeners first, then `Append` picks, rotates and opens the file, and
 * `AppendWhole` does the writing. Failures travel back as false, up to the one warning in
 * `Record`.
 */
#include "platform/analytics/AnalyticsJournal.h"

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace vantrel {

namespace fs = std::filesystem;

// An empty `_folder` is the mark for not writing; listeners of `OnRecord` still get their events.
AnalyticsJournal::AnalyticsJournal(const std::string& dataFolder, size_t maxFileBytes)
    : _folder(dataFolder.empty() ? "" : dataFolder + "/analytics"), _maxFileBytes(maxFileBytes) {}

AnalyticsJournal& AnalyticsJournal::Instance() {
    return App().Provided<AnalyticsJournal>();
}

void AnalyticsJournal::Record(const AnalyticsRecord& record) {
    OnRecord(record);
    if (_folder.empty())
        return;
    Json line = Json::Object(
        {{"time", DateTime::UtcNow().ToString()}, {"event", record.Name}, {"parameters", record.Parameters}});
    for (const auto& [key, value] : record.Details)
        line.Set(key, value);
    // The flag is touched only after a failed append, so the first failure warns and later ones
    // are silent.
    if (!Append(record.Sink, line.Dump() + '\n') && !std::exchange(_hasWarned, true))
        Console::Warning(fmt::format("Analytics events cannot be written to {}", _folder));
}

// The file is opened for each line: events are rare, and the folder may be emptied while the game runs.
bool AnalyticsJournal::Append(AnalyticsSink sink, const std::string& line) const {
    // The sink `Adjust` gives adjust.jsonl, and adjust.old.jsonl for its predecessor.
    const std::string stem = _folder + '/' + ToLower(ToString(sink));
    const std::string path = stem + ".jsonl";
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        // No size usually means no file yet. The call returns true only if it created the folder,
        // so permissions of an existing one are left alone. It also clears `error` when the folder
        // is already there, and the check below relies on that.
        if (fs::create_directories(_folder, error))
            fs::permissions(_folder, fs::perms::owner_all, error);
    } else if (size + line.size() > _maxFileBytes) {
        // With the default limit of 1048576, a file of 1048500 bytes and a line of 100 rotate,
        // while a sum of exactly the limit does not. The rename replaces an older predecessor.
        fs::rename(path, stem + ".old.jsonl", error);
    }
    // Opened for reading too, because `AppendWhole` inspects the last byte.
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (error || file < 0) {
        if (file >= 0)
            close(file);
        return false;
    }
    const bool isWritten = AppendWhole(file, line);
    return close(file) == 0 && isWritten;
}

bool AnalyticsJournal::AppendWhole(int file, const std::string& line) {
    off_t end = lseek(file, 0, SEEK_END);
    if (end < 0)
        return false;
    // A record that a full disk cut off earlier is dropped, or the next one would be glued to it.
    if (char last = '\n'; end > 0 && pread(file, &last, 1, end - 1) == 1 && last != '\n') {
        // For a file of 11 bytes whose last newline is at 7, `end` becomes 8 and the three bytes
        // after it are cut. Without a newline nothing is kept.
        std::string content(static_cast<std::size_t>(end), '\0');
        if (pread(file, content.data(), content.size(), 0) != end)
            return false;
        const std::size_t kept = content.rfind('\n');
        end = kept == std::string::npos ? 0 : static_cast<off_t>(kept + 1);
        if (ftruncate(file, end) != 0)
            return false;
    }
    for (std::size_t written = 0; written < line.size();) {
        // A write may take only part of the line; the next round continues behind it.
        const ssize_t part =
            pwrite(file, line.data() + written, line.size() - written, end + static_cast<off_t>(written));
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0) {
            // Whole or not at all.
            [[maybe_unused]] const int ignored = ftruncate(file, end);
            return false;
        }
        written += static_cast<std::size_t>(part);
    }
    return true;
}

// Hashes a fixed prefix with the machine's id and keeps 16 of the 32 bytes, which gives 32 hex
// digits. If the id cannot be read, the prefix alone is hashed.
std::string DeviceUniqueIdentifier() {
    const std::string source = "Vantrel analytics " + ReadFile("/etc/machine-id").value_or("");
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(source.data()), source.size());
    return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + hash.size() / 2, ""));
}

} // namespace vantrel
