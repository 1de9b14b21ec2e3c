#include "platform/analytics/AnalyticsJournal.h"

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"

#include <sodium.h>

#include <filesystem>
#include <fstream>

namespace vantrel {

namespace fs = std::filesystem;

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
    if (!Append(record.Sink, line.Dump() + '\n') && !std::exchange(_hasWarned, true))
        Console::Warning(fmt::format("Analytics events cannot be written to {}", _folder));
}

// The file is opened for each line: events are rare, and the folder may be emptied while the game runs.
bool AnalyticsJournal::Append(AnalyticsSink sink, const std::string& line) const {
    const std::string stem = _folder + '/' + ToLower(ToString(sink));
    const std::string path = stem + ".jsonl";
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        if (fs::create_directories(_folder, error))
            fs::permissions(_folder, fs::perms::owner_all, error);
    } else if (size + line.size() > _maxFileBytes) {
        fs::rename(path, stem + ".old.jsonl", error);
    }
    return !error && (std::ofstream(path, std::ios::app | std::ios::binary) << line << std::flush);
}

std::string DeviceUniqueIdentifier() {
    const std::string source = "Vantrel analytics " + ReadFile("/etc/machine-id").value_or("");
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(source.data()), source.size());
    return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + hash.size() / 2, ""));
}

} // namespace vantrel
