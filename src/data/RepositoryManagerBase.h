#pragma once

#include "engine/core/Shared.h"
#include "framework/repository/ZRepositoryBase.h"

namespace vantrel {

/// Owns some repositories, and loads and saves them in the order in which they were created.
class RepositoryManagerBase : public Object {
public:
    /// All have loaded.
    Event<> OnReady;
    /// One has not. The rest still load, but OnReady does not follow.
    Event<> OnFail;
    Event<DocumentSetAsideEventArgs> OnDocumentSetAside;

    /// True from the first OnReady on, also during a later load.
    bool Ready = false;
    SharedList<ZRepositoryBase> Repositories;
    std::vector<ZRepositoryInfo> RepositoryInfos;

    /// Whether the latest load has succeeded for all, and they have not been unloaded since.
    bool CheckIsReady() const;
    /// The documents set aside since the last call, for whoever can tell the player only after the start-up.
    std::vector<DocumentSetAsideEventArgs> TakeSetAsideDocuments() { return std::exchange(_setAside, {}); }

    void SaveRepositories(bool isQuit = false);
    /// Saves them all, and marks for the cloud save only those whose saved copy has changed.
    void SaveChangedRepositories();
    /// Until they load again, as a restart does: whatever follows a link into them meanwhile throws.
    void UnloadRepositories();

protected:
    template <class T>
    void Create(Shared<T>& repository, ZRepositoryConfig config) {
        repository = Share<T>();
        Add(repository, std::move(config));
    }

    void DropRepositories();
    void LoadRepositories();

private:
    virtual void Log(std::string_view /*step*/) const {}

    void Add(const Shared<ZRepositoryBase>& repository, ZRepositoryConfig config);
    void LoadRepository(ZRepositoryBase& repository);
    void OnLoadSuccess(const ZRepositoryLoadSuccessEventArgs& args);
    void OnLoadFail(const ZRepositoryLoadFailEventArgs& args);
    void OnSetAside(const DocumentSetAsideEventArgs& args);
    const ZRepositoryInfo& EndLoad(ZRepositoryBase& repository, ZRepositoryState state);
    ZRepositoryInfo& GetDataManagerInfo(const ZRepositoryBase& repository);

    std::vector<DocumentSetAsideEventArgs> _setAside;
};

} // namespace vantrel
