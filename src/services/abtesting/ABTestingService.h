#pragma once

#include "data/abtesting/ABTestingRepository.h"
#include "framework/lifecycle/ZService.h"

namespace vantrel {

/// Serves the player's variant of each A/B test. Begin loads the document; End saves it, and the service goes on.
class ABTestingService final : public ZService {
public:
    /// Raised inside Begin, whether or not the load succeeded.
    Event<> OnReadyEvent;

    vantrel::ABTestingRepository& ABTestingRepository() const { return *_abTestingRepository; }
    const ZRepositoryInfo& ABTestingRepositoryInfo() const { return _abTestingRepositoryInfo; }

    /// Both are empty without a loaded document, for an unknown test, and for a record of another kind.
    template <class T>
    Shared<T> GetABTestingDbo(std::string_view id) const {
        return IsLoaded() ? _abTestingRepository->GetABTestingDbo<T>(id) : nullptr;
    }

    template <class T>
    Shared<T> GetRemoteABTestingDbo(std::string_view id) const {
        return IsLoaded() ? _abTestingRepository->GetRemoteABTestingDbo<T>(id) : nullptr;
    }

    /// Whether the player is online and in the remote variant, and that has not been reported yet.
    template <class T>
    bool AllowSendActivationEvent(std::string_view id) const {
        return AllowActivation(GetABTestingDbo<T>(id), GetRemoteABTestingDbo<T>(id));
    }

    /// The damaged copies that loads have met since the last call.
    std::vector<DocumentSetAsideEventArgs> TakeSetAsideDocuments() { return std::exchange(_setAside, {}); }

    void ExportABTestingRepository(const std::string& folder) const;

private:
    void OnBuild() override;
    void OnBegin() override;
    void OnEnd() override;

    void LoadRepository();
    void OnLoadSuccess();
    void OnLoadFail();
    void EndLoad(ZRepositoryState state, std::string_view log);
    bool IsLoaded() const { return _abTestingRepositoryInfo.State == ZRepositoryState::Succeeded; }
    static bool AllowActivation(const Shared<ABTestingDbo>& local, const Shared<ABTestingDbo>& remote);

    Shared<vantrel::ABTestingRepository> _abTestingRepository;
    ZRepositoryInfo _abTestingRepositoryInfo;
    std::vector<DocumentSetAsideEventArgs> _setAside;
};

} // namespace vantrel
