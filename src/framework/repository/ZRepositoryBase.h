#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace vantrel {

class ZRepositoryBase;

enum class ZDataProviderType { None, Json };
enum class ZRepositoryType { Single, Multi };
enum class ZRepositoryState { Waiting = 1, Loading, Succeeded, Failed };

/// How one repository is stored.
struct ZRepositoryConfig {
    std::string FileNameLocalPrefix = "Data/";
    std::string FileName;
    bool Savable = true;
    ZDataProviderType DataProviderType = ZDataProviderType::Json;
    /// Tells the cloud save whether there is one document or one per folder.
    ZRepositoryType RepositoryType = ZRepositoryType::Single;
};

struct ZRepositoryLoadSuccessEventArgs {
    Ref<ZRepositoryBase> Repository;
};

struct ZRepositoryLoadFailEventArgs {
    Ref<ZRepositoryBase> Repository;
};

struct DocumentSetAsideEventArgs {
    std::string Key;
    std::string AsideKey;         ///< Where the unreadable text is kept.
    bool UsedEarlierCopy = false; ///< Otherwise the document starts again from its template.
};

/// A repository as its manager and the cloud save see it, whatever its collection.
class ZRepositoryBase : public Object {
public:
    Event<ZRepositoryLoadSuccessEventArgs> OnLoadSuccess;
    Event<ZRepositoryLoadFailEventArgs> OnLoadFail;
    /// A saved copy could not be used. The load goes on without it.
    Event<DocumentSetAsideEventArgs> OnDocumentSetAside;

    /// Set by every Save; only the cloud save clears it.
    bool IsDirty = false;

    void SetConfig(ZRepositoryConfig config) { _config = std::move(config); }
    const ZRepositoryConfig& GetConfig() const { return _config; }
    /// The folders of its documents, each ending in "/".
    virtual std::vector<std::string> GetPathList() const = 0;

    /// Ends in OnLoadSuccess or OnLoadFail.
    void Load();
    void Save(bool isAppQuit = false);
    /// Saves, and is dirty only when a saved copy has changed.
    void SaveChanges();
    virtual void Unload() = 0;

protected:
    virtual bool OnAllowSave() { return true; }

    /// Empties the repository for a new load.
    virtual void Reset() = 0;
    /// Adds one folder's collection, from a saved text or, when that is empty, from the template alone.
    virtual void LoadDocument(const std::string& path, const std::string& savedText) = 0;
    virtual void LinkDocuments() = 0;
    /// False when every saved copy was the same.
    virtual bool SaveDocuments(bool isAppQuit) = 0;

    /// Marks what LoadDocument throws as the saved copy's fault, and not the template's.
    struct DamagedDocument : Error {
        using Error::Error;
    };

private:
    bool LoadProcess(const std::string& path);
    void LoadOrRecover(const std::string& path);
    /// False when the text is damaged.
    bool TryLoadDocument(const std::string& path, const std::string& savedText);
    void RememberLoadedCopies() const;
    void PrintLoadError(std::string_view message, std::string_view path) const;

    ZRepositoryConfig _config;
};

/// One entry of a repository manager's list.
struct ZRepositoryInfo {
    Ref<ZRepositoryBase> Repository;
    ZRepositoryConfig Config;
    ZRepositoryState State = ZRepositoryState::Waiting;

    /// The repository's class name.
    std::string Name() const;
};

} // namespace vantrel
