/*
 * Takes a set of repositories through creation, loading, saving and dropping. Add fills two lists
 * side by side, the repositories themselves and a record of state and configuration for each, and
 * DropRepositories clears both. LoadRepositories starts the repositories in order; each reports
 * its outcome by event, EndLoad stores it and unhooks the manager, and OnReady follows once every
 * state is Succeeded. A failure raises OnFail and leaves a state that keeps CheckIsReady false.
 */
#include "data/RepositoryManagerBase.h"

#include "engine/core/Application.h"

#include <algorithm>

namespace vantrel {

bool RepositoryManagerBase::CheckIsReady() const {
    return std::ranges::all_of(RepositoryInfos,
                               [](const ZRepositoryInfo& info) { return info.State == ZRepositoryState::Succeeded; });
}

void RepositoryManagerBase::SaveRepositories(bool isQuit) {
    for (const auto& repository : Repositories)
        repository->Save(isQuit);
}

void RepositoryManagerBase::SaveChangedRepositories() {
    for (const auto& repository : Repositories)
        repository->SaveChanges();
}

void RepositoryManagerBase::UnloadRepositories() {
    for (const auto& repository : Repositories)
        repository->Unload();
    // Without this CheckIsReady would go on answering true for repositories that no longer hold
    // their data.
    for (ZRepositoryInfo& info : RepositoryInfos)
        info.State = ZRepositoryState::Waiting;
}

void RepositoryManagerBase::DropRepositories() {
    for (const auto& repository : Repositories)
        App().Retire(repository.Pointer());
    Repositories.clear();
    RepositoryInfos.clear();
}

void RepositoryManagerBase::LoadRepositories() {
    Log("Step-6: DataManagers.LoadManagers");
    // A copy, since whoever hears OnReady may begin another load.
    for (const auto& repository : SharedList<ZRepositoryBase>(Repositories))
        LoadRepository(*repository);
}

void RepositoryManagerBase::Add(const Shared<ZRepositoryBase>& repository, ZRepositoryConfig config) {
    Repositories.push_back(repository);
    RepositoryInfos.push_back({.Repository = *repository, .Config = std::move(config)});
}

void RepositoryManagerBase::LoadRepository(ZRepositoryBase& repository) {
    ZRepositoryInfo& info = GetDataManagerInfo(repository);
    Log("Step-6: DataManagers.LoadDataManager: " + info.Name());
    // The state, the handlers and the configuration must all be in place before Load, which can
    // report its outcome before it returns.
    info.State = ZRepositoryState::Loading;
    repository.OnLoadSuccess.Add(this, &RepositoryManagerBase::OnLoadSuccess);
    repository.OnLoadFail.Add(this, &RepositoryManagerBase::OnLoadFail);
    repository.OnDocumentSetAside.Add(this, &RepositoryManagerBase::OnSetAside);
    repository.SetConfig(info.Config);
    repository.Load();
}

void RepositoryManagerBase::OnLoadSuccess(const ZRepositoryLoadSuccessEventArgs& args) {
    const ZRepositoryInfo& info = EndLoad(*args.Repository, ZRepositoryState::Succeeded);
    Log("Step-6: DataManagers.LoadDataManager: OnLoadSuccess: " + info.Name());
    // With states Succeeded, Succeeded, Loading this returns; only the third success goes on to
    // OnReady.
    if (!CheckIsReady())
        return;
    Ready = true;
    Log("Step-6: DataManagers.LoadDataManager: OnLoadSuccess READY");
    // Stays last: a handler may begin another load, which clears RepositoryInfos and leaves info
    // dangling.
    OnReady();
}

void RepositoryManagerBase::OnLoadFail(const ZRepositoryLoadFailEventArgs& args) {
    const ZRepositoryInfo& info = EndLoad(*args.Repository, ZRepositoryState::Failed);
    Log("Step-6: DataManagers.LoadDataManager: OnLoadFail" + info.Name());
    OnFail();
}

void RepositoryManagerBase::OnSetAside(const DocumentSetAsideEventArgs& args) {
    // Stored before it is passed on, so a listener that calls TakeSetAsideDocuments gets this one
    // too.
    _setAside.push_back(args);
    OnDocumentSetAside(args);
}

const ZRepositoryInfo& RepositoryManagerBase::EndLoad(ZRepositoryBase& repository, ZRepositoryState state) {
    // LoadRepository hooks these up for each load, so handlers left behind would report the next
    // outcome twice.
    repository.OnLoadSuccess.RemoveAll(this);
    repository.OnLoadFail.RemoveAll(this);
    repository.OnDocumentSetAside.RemoveAll(this);
    ZRepositoryInfo& info = GetDataManagerInfo(repository);
    info.State = state;
    return info;
}

ZRepositoryInfo& RepositoryManagerBase::GetDataManagerInfo(const ZRepositoryBase& repository) {
    for (ZRepositoryInfo& info : RepositoryInfos)
        if (info.Repository.Get() == &repository)
            return info;
    // Reached when a repository is looked up after DropRepositories has emptied the list.
    throw Error("The repository has been replaced");
}

} // namespace vantrel
