#include "backend/cloudsave/SavedGameVersion.h"

#include "engine/core/Guid.h"
#include "engine/core/JsonFields.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/ZLog.h"

#include <fmt/core.h>

#include <map>

namespace vantrel::SavedGameVersion {
namespace {

constexpr std::string_view RECORD_KEY = "SavedGameVersion";
constexpr std::string_view WRITER_KEY = "SavedGameWriter";
/// Far more than the digests of every document take: a longer text is no record of ours.
constexpr std::size_t MAX_RECORD_LENGTH = 64 << 10;
constexpr std::int64_t NO_QUIT = -1;

struct Record {
    std::string Account;
    std::int64_t Version = 0;
    std::map<std::string, std::string> Digests; ///< By key, of the documents of that version.
    std::int64_t QuitBase = NO_QUIT;            ///< The version on which a quit sent `QuitDigests`.
    std::map<std::string, std::string> QuitDigests;

    void Fields(auto& json) { json(FIELDS(Account, Version, Digests, QuitBase, QuitDigests)); }
};

/// FNV-1a: it tells texts apart, and is no secret.
std::string Digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return fmt::format("{:016x}{:x}", hash, text.size());
}

/// Empty where there is none, or it is damaged.
Record Load() {
    const std::string text = Prefs().GetString(RECORD_KEY);
    if (text.empty() || text.size() > MAX_RECORD_LENGTH || Json::FindMistake(text))
        return {};
    try {
        Record record = FromJson<Record>(Json::Parse(text));
        // No version the backend counts is below 0.
        if (record.Version < 0 || record.QuitBase < NO_QUIT)
            return {};
        return record;
    } catch (const std::exception&) {
        return {};
    }
}

void Store(const Record& record) {
    Prefs().SetString(RECORD_KEY, ToJson(record).Dump());
}

/// The account's record; a fresh one for another account.
Record LoadFor(const std::string& account) {
    Record record = Load();
    if (record.Account != account)
        record = {.Account = account};
    return record;
}

} // namespace

std::string Writer() {
    std::string writer = Prefs().GetString(WRITER_KEY);
    if (!IsGuid(writer)) {
        writer = NewGuid();
        Prefs().SetString(WRITER_KEY, writer);
    }
    return writer;
}

std::int64_t Known(const std::string& account) {
    const Record record = Load();
    return record.Account == account ? record.Version : 0;
}

void Written(const std::string& account, std::int64_t version, const Documents& documents) {
    Record record = LoadFor(account);
    record.Version = std::max(record.Version, version);
    for (const auto& [key, value] : documents)
        record.Digests[key] = Digest(value);
    Store(record);
}

void Read(const std::string& account, std::int64_t version, const Documents& documents) {
    Record record{.Account = account, .Version = version};
    for (const auto& [key, value] : documents)
        record.Digests[key] = Digest(value);
    Store(record);
}

void SentUnanswered(const std::string& account, const Documents& documents) {
    Record record = LoadFor(account);
    record.QuitBase = record.Version;
    record.QuitDigests.clear();
    for (const auto& [key, value] : documents)
        record.QuitDigests[key] = Digest(value);
    Store(record);
}

void HeardAccountVersion(const std::string& account, std::int64_t version) {
    const Record record = Load();
    if (record.Account != account || record.Version <= version)
        return;
    ZLog::Log(fmt::format("SavedGameVersion.HeardAccountVersion: the account's game is at version {}, before the {} "
                          "of this device's record, which it forgets",
                          version, record.Version),
              ZLogName::PlayFab);
    Store({.Account = account});
}

void HeardOwnVersion(const std::string& account, std::int64_t writerVersion) {
    Record record = LoadFor(account);
    if (record.QuitBase == NO_QUIT)
        return;
    if (writerVersion > record.QuitBase) {
        record.Version = std::max(record.Version, writerVersion);
        for (auto& [key, digest] : record.QuitDigests)
            record.Digests[key] = std::move(digest);
    }
    record.QuitBase = NO_QUIT;
    record.QuitDigests.clear();
    Store(record);
}

bool HasOwnSince(const std::string& account, const Documents& documents) {
    const Record record = Load();
    if (record.Account != account)
        return true;
    const auto changed = std::ranges::find_if(documents, [&](const auto& document) {
        const auto& [key, value] = document;
        const auto known = record.Digests.find(key);
        return known == record.Digests.end() ? !value.empty() : known->second != Digest(value);
    });
    if (changed != documents.end())
        ZLog::Log(fmt::format("SavedGameVersion.HasOwnSince: {} has changed since version {}", changed->first,
                              record.Version),
                  ZLogName::PlayFab);
    return changed != documents.end();
}

} // namespace vantrel::SavedGameVersion
