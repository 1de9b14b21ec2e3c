/*
 * Keeps the login id, player id and linked account type in the device's preferences, and checks
 * player tags against the list that this run holds in memory.
 */
#include "backend/PlayFabDataStore.h"

#include "backend/PlayFabConfig.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr std::string_view LOGIN_GUID_KEY = "PlayerLoginGuid";
constexpr std::string_view PLAYER_ID_KEY = "PLAYFAB_ID";
constexpr std::string_view LINKED_ACCOUNT_KEY = "LINKED_ACCOUNT_TYPE";

} // namespace

std::string PlayFabDataStore::PlayerLoginGuid() {
    return Prefs().GetString(LOGIN_GUID_KEY);
}

void PlayFabDataStore::SetPlayerLoginGuid(std::string guid) {
    Prefs().SetString(LOGIN_GUID_KEY, std::move(guid));
}

std::string PlayFabDataStore::PlayFabId() {
    return Prefs().GetString(PLAYER_ID_KEY);
}

void PlayFabDataStore::SetPlayFabId(std::string id) {
    Prefs().SetString(PLAYER_ID_KEY, std::move(id));
}

// Reads as "Custom" until a type has been stored.
std::string PlayFabDataStore::PlayFabLinkedAccountType() {
    return Prefs().GetString(LINKED_ACCOUNT_KEY, "Custom");
}

void PlayFabDataStore::SetPlayFabLinkedAccountType(std::string type) {
    Prefs().SetString(LINKED_ACCOUNT_KEY, std::move(type));
}

// In a production build the text starts with "title.VANTREL.", so a tag given under another title
// does not match.
std::string PlayFabDataStore::GetPlayFabPlayerTag(PlayFabPlayerTag tag) {
    return fmt::format("title.{}.{}", PlayFabConfig::TitleId(), tag);
}

bool PlayFabHelper::PlayFabTagCheck(PlayFabPlayerTag tag) {
    const auto& tags = PlayFabDataStore::Instance().Tags;
    // The whole text must be equal, and an absent list ends the test before it is dereferenced.
    return tags && std::ranges::count(*tags, PlayFabDataStore::GetPlayFabPlayerTag(tag)) > 0;
}

} // namespace vantrel
