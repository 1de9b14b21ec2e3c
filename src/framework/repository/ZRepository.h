#pragma once

#include "framework/repository/JsonDataProvider.h"
#include "framework/repository/ZRepositoryBase.h"

namespace vantrel {

/// Owns one collection: loaded from a built-in template and the player's saved copy, and saved on demand.
///
/// A repository's header says `extern template class ZRepository<LampCollection>;` and its source file the same without
/// `extern`, so that the collection's JSON code is compiled once.
template <class TDboCollection>
class ZRepository : public ZRepositoryBase {
public:
    using Collection = Shared<TDboCollection>;

    explicit ZRepository(JsonDataProvider dataProvider = {}) : _dataProvider(std::move(dataProvider)) {}

    /// What the game uses. Throws while the repository is not loaded.
    TDboCollection& DboCollection() const { return *_dboCollection; }
    /// The collections as loaded, one per folder. These are what Save writes.
    const std::vector<Collection>& DboCollectionList() const { return _dboCollectionList; }

    void Unload() override;

protected:
    /// Migrates a saved copy of another version. By default the player starts again from the template.
    virtual Collection OnUpdateData(const Collection& local, const Collection& /*user*/) { return local; }
    /// Copies what the template owns into the collection to keep. Throwing here has a saved copy set aside as damaged.
    virtual void OnMergeData(const Collection& /*local*/, const Collection& /*user*/) {}
    /// Takes a loaded collection into `_dboCollection`.
    virtual void OnLoadData(const Collection& /*dboCollection*/) {}
    /// Links it to the repositories that were loaded earlier.
    virtual void OnInjectData(const Collection& /*userDboCollection*/) {}
    /// Before each document is written.
    virtual void OnSave(bool /*isAppQuit*/) {}

    Collection _dboCollection;

private:
    void Reset() override;
    void LoadDocument(const std::string& path, const std::string& savedText) override;
    void LinkDocuments() override;
    bool SaveDocuments(bool isAppQuit) override;
    Collection Merge(const Collection& local, const std::string& savedText);

    JsonDataProvider _dataProvider;
    std::vector<Collection> _dboCollectionList;
};

/// One document, which is the collection that the game uses.
template <class TDboCollection>
class ZRepositorySingle : public ZRepository<TDboCollection> {
public:
    using ZRepository<TDboCollection>::ZRepository;

    std::string GetPath() const { return OnGetPath(); }
    std::vector<std::string> GetPathList() const final { return {GetPath()}; }

protected:
    virtual std::string OnGetPath() const = 0;
    void OnLoadData(const Shared<TDboCollection>& dboCollection) override { this->_dboCollection = dboCollection; }
};

/// One document per folder. OnLoadData gathers their entries into one collection, which shares them.
template <class TDboCollection>
class ZRepositoryMulti : public ZRepository<TDboCollection> {
public:
    using ZRepository<TDboCollection>::ZRepository;

    std::vector<std::string> GetPathList() const final { return OnGetPathList(); }

protected:
    virtual std::vector<std::string> OnGetPathList() const = 0;
};

template <class TDboCollection>
void ZRepository<TDboCollection>::Unload() {
    _dboCollection = nullptr;
    _dboCollectionList.clear();
}

template <class TDboCollection>
void ZRepository<TDboCollection>::Reset() {
    _dboCollection = Share<TDboCollection>();
    _dboCollectionList.clear();
}

template <class TDboCollection>
void ZRepository<TDboCollection>::LoadDocument(const std::string& path, const std::string& savedText) {
    Collection user = _dataProvider.Load<TDboCollection>(path + GetConfig().FileName, ZDataLocation::Resource);
    if (savedText.empty())
        OnMergeData(user, user);
    else
        user = Merge(user, savedText);
    user->FileName = GetConfig().FileName;
    user->Path = path;
    _dboCollectionList.push_back(user);
}

template <class TDboCollection>
auto ZRepository<TDboCollection>::Merge(const Collection& local, const std::string& savedText) -> Collection {
    try {
        Collection user = _dataProvider.Parse<TDboCollection>(savedText);
        if (user->Version != local->Version)
            user = OnUpdateData(local, user);
        OnMergeData(local, user);
        return user;
    } catch (const std::exception& error) {
        throw DamagedDocument(error.what());
    }
}

template <class TDboCollection>
void ZRepository<TDboCollection>::LinkDocuments() {
    for (const Collection& collection : _dboCollectionList) {
        OnLoadData(collection);
        OnInjectData(collection);
    }
}

template <class TDboCollection>
bool ZRepository<TDboCollection>::SaveDocuments(bool isAppQuit) {
    bool hasChanged = false;
    for (const Collection& collection : _dboCollectionList) {
        OnSave(isAppQuit);
        hasChanged |= JsonDataProvider::Save(collection->Path, collection->FileName, *collection);
    }
    return hasChanged;
}

} // namespace vantrel
