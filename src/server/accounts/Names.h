#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::server {

class Database;

/// How a sign-in name is compared: in its compatibility form, folded in full, so that "Straße" is "STRASSE", "é" is
/// "e" followed by a combining acute, and "Ωmega" is "ωmega". Refuses (1000) a name that is empty or blank or holds a
/// control character, with a message that a player can read.
std::string NameKey(std::string_view name);

/// The same fold for a name that was stored before names were checked, which may be anything; nothing when it can't
/// be folded.
std::optional<std::string> StoredNameKey(std::string_view name);

/// Gives every stored identity that has none the key of its name, and tells `report` once of each group of stored
/// names that now fold to one: each stays the account that its own spelling reaches.
void FoldStoredNames(Database& db, const std::function<void(const std::string&)>& report);

} // namespace vantrel::server
