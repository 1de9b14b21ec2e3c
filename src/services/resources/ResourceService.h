#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "framework/resource/ZResourceService.h"
#include "services/resources/MainKey.h"
#include "services/resources/ResourceUtil.h"

namespace vantrel {

class AddressableAssetAdapter;
class AddressableAssetResourceProvider;

struct ResourceActionDownloadEventArgs {
    float Percentage = 0; ///< From 0 to 1, where nothing is left to download.
};

struct ResourceActionLoadEventArgs {
    bool IsCompleted = true;
};

struct ResourceFailedEventArgs {
    std::string Message; ///< Names the group and what is wrong with it.
};

/// Loads and releases the asset groups by main key, and serves their assets by name. Beginning it runs `Init()`.
class ResourceService final : public ZResourceService {
public:
    ResourceService();
    ~ResourceService() override;

    Event<> OnInitializedEvent;
    Event<ResourceActionDownloadEventArgs> OnResourceDownloadingEvent;
    Event<ResourceActionLoadEventArgs> OnResourceLoadingEvent;
    /// Ends an Init or a Load in place of its own event. The call may be made again.
    Event<ResourceFailedEventArgs> OnResourceFailedEvent;

    /// Initialises the groups of all sectors in reach, and loads Common, the current sector's and the claw machine's.
    void Init();
    /// Makes a group ready to be loaded. If it is already, the event is raised inside the call.
    void Init(std::string_view mainKey);
    void Load(std::string_view mainKey);
    /// Sprites that are in use stay valid.
    void Release(std::string_view mainKey);
    void Release();

    /// Empty, after a log line, when the group is not loaded or has no such asset.
    Sprite GetSprite(std::string_view key, std::string_view mainKey) const;
    /// The picture of a particle.
    Sprite GetMaterial(std::string_view key, std::string_view mainKey) const;
    /// A worker that has no "AnimView_<id>" of its own gets "AnimView_Worker".
    const Element* GetViewAsset(std::string_view mainKey, std::string_view key) override;

    void DispatchDownloadProgress(float progress);
    void DispatchLoadProgress(bool isCompleted);

private:
    void OnBegin() override;
    void OnEnd() override;

    Routine InitAll();
    Routine InitModule(std::string mainKey);
    Routine LoadModule(std::string mainKey);
    Routine ReportLoad(bool isCompleted);
    /// False, after the failure has been raised, when the step throws.
    bool Attempt(const Action& step);

    std::unique_ptr<AddressableAssetResourceProvider> _provider;
    std::unique_ptr<AddressableAssetAdapter> _resourceAdapter;
};

} // namespace vantrel
