#include "backend/cloudsave/SavedGameVersion.h"

#include "engine/core/Guid.h"
#include "engine/core/JsonFields.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/ZLog.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace vantrel::SavedGameVersion {
namespace {

constexpr std::string_view RECORD_KEY = "SavedGameVersion";
constexpr std::string_view WRITER_KEY = "SavedGameWriter";
/// Far more than the digests of every document take: a longer text is no record of ours.
constexpr std::size_t MAX_RECORD_LENGTH = 64 << 10;
constexpr std::int64_t NO_QUIT = -1;
/// The count of a record that an older game kept, which did not count its updates.
constexpr std::int64_t UNCOUNTED = -1;
/// Of the texts of one document sent since the backend last said which it kept: more go unheard only on a network that
/// keeps nothing.
constexpr std::size_t MAX_SENT_TEXTS = 8;

struct Record {
    std::string Account;
    std::int64_t Version = 0;
    std::map<std::string, std::string> Digests; ///< By key, of the documents of that version.
    /// The version on which a quit or a pause sent `QuitDigests`, and how many updates on it this device has sent
    /// without hearing their answers, the quit's own and those of earlier writes whose answers were lost.
    std::int64_t QuitBase = NO_QUIT;
    std::map<std::string, std::string> QuitDigests;
    std::int64_t QuitSends = UNCOUNTED;
    /// Updates on `Version` whose answers were lost, before any quit.
    std::int64_t Unheard = 0;
    /// By key, the digests of the texts that this device has sent since the backend last said that it kept one: where
    /// the backend counts no versions, the account holding one of these holds this device's.
    std::map<std::string, std::vector<std::string>> Sent;
    /// Whether the backend told no version when the device last read or wrote: one brought up to date since began its
    /// count at 0 over whatever the account held then, so that only the texts tell whether that is this device's.
    bool IsUncounted = false;

    void Fields(auto& json) {
        json(FIELDS(Account, Version, Digests, QuitBase, QuitDigests, QuitSends, Unheard, Sent, IsUncounted));
    }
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
        if (record.Version < 0 || record.QuitBase < NO_QUIT || record.QuitSends < UNCOUNTED || record.Unheard < 0)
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

void Log(const std::string& text) {
    ZLog::Log("SavedGameVersion." + text, ZLogName::PlayFab);
}

void AddSent(Record& record, const Documents& documents) {
    for (const auto& [key, value] : documents) {
        std::vector<std::string>& sent = record.Sent[key];
        if (std::string digest = Digest(value); std::ranges::find(sent, digest) == sent.end())
            sent.push_back(std::move(digest));
        if (sent.size() > MAX_SENT_TEXTS)
            sent.erase(sent.begin());
    }
}

/// Where the backend counts no versions, by the texts: whether the account holds a document that is neither the one
/// that this device last read or wrote nor one that it has sent since. Of a document that it has neither read, written
/// nor sent, it can tell nothing.
bool HoldsAnotherText(const Record& record, const Documents& held) {
    return std::ranges::any_of(held, [&](const auto& document) {
        const auto& [key, value] = document;
        const auto known = record.Digests.find(key);
        const auto sent = record.Sent.find(key);
        if (known == record.Digests.end() && sent == record.Sent.end())
            return false;
        const std::string digest = Digest(value);
        const bool isOwn = (known != record.Digests.end() && known->second == digest) ||
                           (sent != record.Sent.end() && std::ranges::find(sent->second, digest) != sent->second.end());
        if (!isOwn)
            Log(fmt::format("HoldsAnotherText: the account's {} is none that this device read, wrote or sent", key));
        return !isOwn;
    });
}

void ForgetQuit(Record& record) {
    record.QuitBase = NO_QUIT;
    record.QuitDigests.clear();
    record.QuitSends = UNCOUNTED;
}

/// The backend says that this device's updates reached `writerVersion`, the last `answered` of them heard of: what the
/// quit sent counts as written where every update since its base was kept, and not at all otherwise.
void Resolve(Record& record, std::int64_t writerVersion, std::int64_t answered) {
    if (record.QuitBase == NO_QUIT)
        return;
    const std::int64_t kept = writerVersion - record.QuitBase;
    const std::int64_t sent = record.QuitSends == UNCOUNTED ? UNCOUNTED : record.QuitSends + answered;
    if (kept > 0 && kept == sent) {
        record.Version = std::max(record.Version, writerVersion - answered);
        for (auto& [key, digest] : record.QuitDigests)
            record.Digests[key] = std::move(digest);
    } else if (kept > 0) {
        Log(fmt::format("Resolve: {} of the updates sent on version {} were kept, of {}: none counts", kept,
                        record.QuitBase, sent == UNCOUNTED ? std::string("uncounted") : std::to_string(sent)));
    }
    ForgetQuit(record);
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

bool HasRecord(const std::string& account) {
    const Record record = Load();
    return record.Account == account && (record.Version > 0 || !record.Digests.empty());
}

std::int64_t Known(const std::string& account) {
    const Record record = Load();
    return record.Account == account ? record.Version : 0;
}

void Written(const std::string& account, std::optional<std::int64_t> version, const Documents& documents) {
    Record record = LoadFor(account);
    if (version) {
        Resolve(record, *version, 1);
        record.Version = std::max(record.Version, *version);
    } else {
        ForgetQuit(record); // Nothing tells whether it was kept; what it sent stays in `Sent`.
    }
    record.IsUncounted = !version;
    record.Unheard = 0;
    for (const auto& [key, value] : documents) {
        record.Digests[key] = Digest(value);
        record.Sent.erase(key);
    }
    Store(record);
}

void Sending(const std::string& account, const Documents& documents) {
    Record record = LoadFor(account);
    AddSent(record, documents);
    Store(record);
}

void Read(const std::string& account, std::optional<std::int64_t> version, const Documents& documents) {
    Record record{.Account = account, .Version = version.value_or(Known(account)), .IsUncounted = !version};
    for (const auto& [key, value] : documents)
        record.Digests[key] = Digest(value);
    Store(record);
}

void SentUnanswered(const std::string& account, const Documents& documents, std::int64_t sends) {
    Record record = LoadFor(account);
    // An earlier quit not yet heard of is on the same version: both count once every update of both was kept.
    if (record.QuitBase == NO_QUIT) {
        record.QuitBase = record.Version;
        record.QuitSends = 0;
    }
    if (record.QuitSends != UNCOUNTED)
        record.QuitSends += record.Unheard + sends;
    record.Unheard = 0;
    for (const auto& [key, value] : documents)
        record.QuitDigests[key] = Digest(value);
    AddSent(record, documents);
    Store(record);
}

void LostAnswer(const std::string& account) {
    Record record = LoadFor(account);
    if (record.QuitBase == NO_QUIT)
        ++record.Unheard;
    else if (record.QuitSends != UNCOUNTED)
        ++record.QuitSends;
    Store(record);
}

bool IsWrittenElsewhere(const std::string& account, std::optional<std::int64_t> version,
                        std::optional<std::int64_t> writerVersion, const Documents& held) {
    Record record = LoadFor(account);
    if (!version)
        return HoldsAnotherText(record, held);
    if (record.IsUncounted) {
        if (HoldsAnotherText(record, held))
            return true;
        // The account holds this device's game at that version.
        record.Version = *version;
        record.IsUncounted = false;
        Store(record);
        return false;
    }
    if (version && (record.Version > *version || record.QuitBase > *version)) {
        Log(fmt::format("IsWrittenElsewhere: the account's game is at version {}, before the {} of this device's "
                        "record, which it forgets",
                        *version, record.Version));
        record = {.Account = account};
        Store(record);
    }
    if (writerVersion && record.QuitBase != NO_QUIT) {
        Resolve(record, *writerVersion, 0);
        Store(record);
    }
    // Where the latest version is this device's own, whatever it has not heard of is its own too, as after a kill: what
    // it sent is on its disk before it went.
    const bool isOwnLatest = writerVersion && version && *writerVersion >= *version;
    if (!version || *version <= record.Version || isOwnLatest)
        return false;
    Log(fmt::format("IsWrittenElsewhere: the account's game is at version {}, and this device knows {}", *version,
                    record.Version));
    return true;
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
        Log(fmt::format("HasOwnSince: {} has changed since version {}", changed->first, record.Version));
    return changed != documents.end();
}

} // namespace vantrel::SavedGameVersion
