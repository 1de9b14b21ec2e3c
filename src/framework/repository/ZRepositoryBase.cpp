/*
 * Loads each document of a repository from its saved text and, when that text is damaged, falls
 * back in turn to the copy that last loaded, the spare copy and the template alone. An exception
 * other than DamagedDocument skips the fallback and fails the load. Once all documents have loaded
 * and linked, their stored texts become the copies that the next recovery tries first.
 */
#include "framework/repository/ZRepositoryBase.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>

namespace vantrel {
namespace {

/// Holds the last saved copy of a document that loaded.
std::string LastLoadedKey(const std::string& key) {
    return "LastLoaded/" + key;
}

// Finds an unused key, so texts set aside earlier survive: `Data/a` gives `Damaged/Data/a`, then
// `Damaged/Data/a/2`, then `Damaged/Data/a/3`.
std::string FreeAsideKey(const std::string& key) {
    std::string aside = "Damaged/" + key;
    for (int number = 2; Prefs().HasKey(aside); ++number)
        aside = fmt::format("Damaged/{}/{}", key, number);
    return aside;
}

} // namespace

void ZRepositoryBase::Load() {
    Reset();
    const std::vector<std::string> paths = GetPathList();
    // Stops at the first path that fails; LinkDocuments still runs after that.
    bool succeeded = std::ranges::all_of(paths, [this](const std::string& path) { return LoadProcess(path); });
    try {
        LinkDocuments();
    } catch (const std::exception& error) {
        PrintLoadError(error.what(), Join(paths, ", "));
        succeeded = false;
    }

    if (succeeded) {
        // Waits for LinkDocuments, so a text that loads but does not link leaves the earlier copy
        // in place.
        RememberLoadedCopies();
        OnLoadSuccess({this});
    } else {
        OnLoadFail({this});
    }
}

void ZRepositoryBase::Save(bool isAppQuit) {
    if (!_config.Savable || !OnAllowSave())
        return;
    IsDirty = true;
    SaveDocuments(isAppQuit);
}

void ZRepositoryBase::SaveChanges() {
    if (_config.Savable && OnAllowSave() && SaveDocuments(false))
        IsDirty = true;
}

bool ZRepositoryBase::LoadProcess(const std::string& path) {
    if (_config.DataProviderType == ZDataProviderType::None)
        return true;
    try {
        LoadOrRecover(path);
        return true;
    } catch (const std::exception& error) {
        PrintLoadError(error.what(), path);
        return false;
    }
}

void ZRepositoryBase::LoadOrRecover(const std::string& path) {
    const std::string key = path + _config.FileName;
    const std::string saved = Prefs().GetString(key);
    // A key that exists with an empty text counts as damaged; a missing key just loads the
    // template.
    const bool wasEmptied = saved.empty() && Prefs().HasKey(key);
    if (!wasEmptied && TryLoadDocument(path, saved))
        return;

    // The copy that last loaded, or else the one left when the game last closed: a first session has none that loaded.
    std::string earlier = Prefs().GetString(LastLoadedKey(key));
    bool usedEarlierCopy = !earlier.empty() && TryLoadDocument(path, earlier);
    if (!usedEarlierCopy) {
        earlier = Prefs().GetSpareString(key);
        // The saved text has just failed, so a spare copy equal to it is not tried.
        usedEarlierCopy = !earlier.empty() && earlier != saved && TryLoadDocument(path, earlier);
    }
    if (!usedEarlierCopy)
        LoadDocument(path, {});

    // Preferences are written only after some version has loaded: if the template throws too, the
    // saved text stays under its key.
    const std::string asideKey = FreeAsideKey(key);
    Prefs().SetString(asideKey, saved);
    if (usedEarlierCopy)
        Prefs().SetString(key, earlier);
    else
        Prefs().DeleteKey(key);
    OnDocumentSetAside({key, asideKey, usedEarlierCopy});
}

bool ZRepositoryBase::TryLoadDocument(const std::string& path, const std::string& savedText) {
    try {
        LoadDocument(path, savedText);
        return true;
    } catch (const DamagedDocument& error) {
        PrintLoadError(error.what(), path);
        return false;
    }
}

// A document whose key was deleted on falling back to the template is skipped, and keeps its older
// copy.
void ZRepositoryBase::RememberLoadedCopies() const {
    for (const std::string& path : GetPathList())
        if (const std::string key = path + _config.FileName; Prefs().HasKey(key))
            Prefs().SetString(LastLoadedKey(key), Prefs().GetString(key));
}

void ZRepositoryBase::PrintLoadError(std::string_view message, std::string_view path) const {
    Console::Error(fmt::format("Error: (LoadProcess) {} - Message: {}", _config.FileName, message));
    Console::Error(fmt::format("Error: (LoadPath) {}", path));
}

std::string ZRepositoryInfo::Name() const {
    // Through the reference, typeid yields the derived class and not the Ref.
    const ZRepositoryBase& repository = *Repository;
    return TypeName(typeid(repository));
}

} // namespace vantrel
