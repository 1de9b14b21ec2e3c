#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

/// What this device knows of its account's saved game: the version that it last read or wrote, which every update
/// raises on the backend, and a digest of each document as it was then. So the device can tell that another device
/// has written the account's game since, and whether it has anything of its own since. Kept in the preferences.
///
/// A quit or a pause sends its documents without hearing the answers: they count only once the backend says that
/// this device's writes reached a later version.
namespace SavedGameVersion {

using Documents = std::vector<std::pair<std::string, std::string>>;

/// This device's name as a writer of saved games, made once. It is no credential.
std::string Writer();

/// The version of `account`'s saved game that this device last read or wrote; 0 before it had any, as the backend's
/// count began.
std::int64_t Known(const std::string& account);

/// The backend kept these documents of the account's at `version`.
void Written(const std::string& account, std::int64_t version, const Documents& documents);
/// The device now holds the account's saved game of `version`, with `documents` as they are on the device now.
void Read(const std::string& account, std::int64_t version, const Documents& documents);
/// Sent at a quit or a pause, on the version known then, without hearing the answers.
void SentUnanswered(const std::string& account, const Documents& documents);
/// The backend says which version the account's game is at: a record of a later one is no record of this account's.
void HeardAccountVersion(const std::string& account, std::int64_t version);
/// The backend says which version this device's writes last reached: where that is past the one known, what was sent
/// without an answer was kept.
void HeardOwnVersion(const std::string& account, std::int64_t writerVersion);

/// Whether any of these documents as the device holds them now is not the one of the version known, or there is no
/// record of that account's.
bool HasOwnSince(const std::string& account, const Documents& documents);

} // namespace SavedGameVersion
} // namespace vantrel
