#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

/// What this device knows of its account's saved game: the version that it last read or wrote, which every update
/// raises on the backend, and a digest of each document as it was then. So the device can tell that another device
/// has written the account's game since, and whether it has anything of its own since. Kept in the preferences.
///
/// A quit or a pause sends its documents without hearing the answers, and a write's answer may be lost on the way:
/// what was sent so counts as written only once the backend says that this device's writes reached the version that
/// every one of those updates kept would reach. Each update that is kept raises the version by one, and the versions
/// that this device's updates on one version reach follow one another, since no other device's comes between them;
/// so where fewer were kept, some were lost on the way, which nobody can tell, and none of them counts.
namespace SavedGameVersion {

using Documents = std::vector<std::pair<std::string, std::string>>;

/// This device's name as a writer of saved games, made once. It is no credential.
std::string Writer();

/// The version of `account`'s saved game that this device last read or wrote; 0 before it had any, as the backend's
/// count began.
std::int64_t Known(const std::string& account);

/// Whether the device holds a record of a version of `account`'s saved game that it read or wrote. A game from before
/// the versions kept none.
bool HasRecord(const std::string& account);

/// The backend kept these documents of the account's at `version`, or at none where it counts none.
void Written(const std::string& account, std::optional<std::int64_t> version, const Documents& documents);
/// These documents are about to be sent: until the backend says that it kept them, the account may hold any of them.
void Sending(const std::string& account, const Documents& documents);
/// The device now holds the account's saved game of `version`, or of none where the backend counts none, with
/// `documents` as they are on the device now.
void Read(const std::string& account, std::optional<std::int64_t> version, const Documents& documents);
/// Sent at a quit or a pause in `sends` updates, on the version known then, without hearing the answers.
void SentUnanswered(const std::string& account, const Documents& documents, std::int64_t sends);
/// An update was sent whose answer never came: it may have been kept.
void LostAnswer(const std::string& account);

/// Learns from a reply that tells the version of the account's game and the latest that this device's writes reached,
/// either of which it may lack, and tells whether another device has written the account's game since this one last
/// read or wrote it. A record of a later version than the account's is no record of this account's game. A backend
/// that counts no versions tells it by the documents `held` that it read: another device has written where one of them
/// is none that this device last read or wrote, nor has sent since. So does the first version that a backend tells
/// after it counted none.
bool IsWrittenElsewhere(const std::string& account, std::optional<std::int64_t> version,
                        std::optional<std::int64_t> writerVersion, const Documents& held);

/// Whether any of these documents as the device holds them now is not the one of the version known, or there is no
/// record of that account's.
bool HasOwnSince(const std::string& account, const Documents& documents);

} // namespace SavedGameVersion
} // namespace vantrel
