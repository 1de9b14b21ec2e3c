/*
 * Runs the A/B document through its life: build creates the repository, begin loads it and
 * announces readiness, end saves it. The load state decides what the rest of the service does, as
 * lookups, saving and exporting work only after a successful load.
 */
#include "services/abtesting/ABTestingService.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "framework/log/ZLog.h"
#include "platform/backend/BackendClient.h"

namespace vantrel {

constexpr std::string_view FILE_NAME = "ABTesting";

void ABTestingService::OnBuild() {
    ZLog::Log("OnBuild", ZLogName::ABTesting);
    ZLog::Log("ABTestingRepository: Create", ZLogName::ABTesting);
    _abTestingRepository = Share<vantrel::ABTestingRepository>();
    _abTestingRepositoryInfo = {.Repository = *_abTestingRepository, .Config = {.FileName = std::string(FILE_NAME)}};
    // Subscribed at build, before any load, so that damaged copies met by the first load are
    // collected too.
    _abTestingRepository->OnDocumentSetAside.Add(
        this, [this](const DocumentSetAsideEventArgs& document) { _setAside.push_back(document); });
}

void ABTestingService::OnBegin() {
    ZLog::Log("OnBegin", ZLogName::ABTesting);
    LoadRepository();
    OnReadyEvent();
}

void ABTestingService::OnEnd() {
    ZLog::Log("OnEnd", ZLogName::ABTesting);
    // After a failed load nothing is saved, so the stored document isn't overwritten with a
    // repository that was never filled.
    if (IsLoaded())
        _abTestingRepository->Save();
}

void ABTestingService::LoadRepository() {
    ZLog::Log("ABTestingRepository: Load", ZLogName::ABTesting);
    _abTestingRepositoryInfo.State = ZRepositoryState::Loading;
    // The handlers must be in place before Load, which may report its result before it returns.
    _abTestingRepository->OnLoadSuccess.Add(this, &ABTestingService::OnLoadSuccess);
    _abTestingRepository->OnLoadFail.Add(this, &ABTestingService::OnLoadFail);
    _abTestingRepository->SetConfig(_abTestingRepositoryInfo.Config);
    _abTestingRepository->Load();
}

void ABTestingService::OnLoadSuccess() {
    EndLoad(ZRepositoryState::Succeeded, "OnLoadSuccess: ");
}

void ABTestingService::OnLoadFail() {
    EndLoad(ZRepositoryState::Failed, "OnLoadFail:");
}

void ABTestingService::EndLoad(ZRepositoryState state, std::string_view log) {
    // Each load adds both handlers again, so both go whichever one fired; otherwise the next load
    // would be handled twice.
    _abTestingRepository->OnLoadSuccess.RemoveAll(this);
    _abTestingRepository->OnLoadFail.RemoveAll(this);
    _abTestingRepositoryInfo.State = state;
    ZLog::Log(fmt::format("ABTestingRepository: {}{}", log, _abTestingRepositoryInfo.Name()), ZLogName::ABTesting);
}

bool ABTestingService::AllowActivation(const Shared<ABTestingDbo>& local, const Shared<ABTestingDbo>& remote) {
    // Both records must exist before their fields are read. A local record that is no longer
    // `Waiting`, or whose variant differs from the remote one, gives false.
    return remote && local && App().Provided<BackendClient>().IsReachable() &&
           local->Status == ABTestingStatus::Waiting && local->Variant == remote->Variant;
}

void ABTestingService::ExportABTestingRepository(const std::string& folder) const {
    if (IsLoaded())
        WriteFile(fmt::format("{}/{}", folder, FILE_NAME),
                  JsonDataProvider::ToDocument(_abTestingRepository->DboCollection()).DumpIndented());
}

} // namespace vantrel
