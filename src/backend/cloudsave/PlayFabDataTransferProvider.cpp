/*
 * Translates between a repository's folder and file name, the dotted key of its document on the
 * backend, and the slashed key of the same document in the preferences. A transfer builds its keys
 * with GetRepositoryPath and GetBackendKey, moves texts with GetJsonValue and SetJsonValue, and
 * asks AllowStorageEngineRequests before it calls the backend. Nothing is cached here: each call
 * looks at the repositories, the preferences or the login as they are then.
 */
#include "backend/cloudsave/PlayFabDataTransferProvider.h"

#include "backend/PlayFabDataStore.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "engine/core/Text.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/ZLog.h"

namespace vantrel::PlayFabDataTransferProvider {
namespace {

std::string Minify(std::string_view json) {
    std::string minified;
    minified.reserve(json.size());
    bool isQuoted = false;
    bool isEscaped = false;
    for (const char c : json) {
        if (isQuoted || (c != ' ' && c != '\n' && c != '\r' && c != '\t'))
            minified += c;
        // Runs before isEscaped is updated, so it sees whether the character before this quote
        // escaped it.
        if (c == '"' && !isEscaped)
            isQuoted = !isQuoted;
        // A second backslash clears the flag again: in "a\\" the first sets it and the second
        // clears it, so the last quote closes the string.
        isEscaped = isQuoted && c == '\\' && !isEscaped;
    }
    return minified;
}

std::string GetPreferenceKey(const std::string& backendKey, std::string_view operation) {
    std::string key = ReplaceAll(backendKey, ".", "/");
    ZLog::Log(fmt::format("PlayFabDataTransferProvider.{}: Key: {} )", operation, key), ZLogName::PlayFab);
    return key;
}

} // namespace

std::vector<Ref<ZRepositoryBase>> GetRepositories() {
    std::vector<Ref<ZRepositoryBase>> repositories;
    for (const ZRepositoryInfo& info : Repositories().RepositoryInfos)
        repositories.push_back(info.Repository);
    return repositories;
}

// A repository that is not Single needs a current sector. An index outside its path list throws.
std::string GetRepositoryPath(const ZRepositoryBase& repository) {
    const std::vector<std::string> paths = repository.GetPathList();
    if (repository.GetConfig().RepositoryType == ZRepositoryType::Single)
        return paths.at(0);
    const SectorRepository& sectors = *Repositories().Sector;
    return paths.at(static_cast<size_t>(sectors.GetSectorIndex(sectors.CurrentSector()->Id)));
}

std::string GetBackendKey(const ZRepositoryBase& repository, const std::string& path) {
    return ReplaceAll(path, "/", ".") + repository.GetConfig().FileName;
}

std::string GetJsonValue(const std::string& backendKey) {
    // The writer compares texts character by character to tell what is uploaded, so a difference
    // in layout alone must not count as a change.
    return Minify(Prefs().GetString(GetPreferenceKey(backendKey, "GetJsonValue")));
}

void SetJsonValue(const std::string& backendKey, const std::string& value) {
    Prefs().SetString(GetPreferenceKey(backendKey, "SetJsonValue"), value);
}

bool AllowStorageEngineRequests(std::string_view conductor) {
    const auto answer = [conductor](bool isAllowed, std::string_view text) {
        ZLog::Log(fmt::format("{}.AllowStorageEngineRequests: {}", conductor, text), ZLogName::PlayFab);
        return isAllowed;
    };
    if (!PlayFabDataStore::Instance().LoggedIn)
        return answer(false, "Failed (Reason: PlayFabDataStore.LoggedIn is false!)");
    if (PlayFabDataStore::PlayFabId().empty())
        return answer(false, "Failed (Reason: PlayFabDataStore.PlayFabId is NULL or Empty)");
    return answer(true, fmt::format("Success (UserId: {}))", PlayFabDataStore::PlayFabId()));
}

} // namespace vantrel::PlayFabDataTransferProvider
