/*
 * Groups the assets of one main key by kind and keeps an index from each name to the group that
 * claimed it. Init checks that the label exists and reports the download, Load fills the groups
 * and through them the index, and ReleaseAssets empties both and clears the flags.
 */
#include "services/resources/AddressableAssetGroupModule.h"

#include "framework/log/ZLog.h"

namespace vantrel {

// The array order is the loading order, so a name found in several kinds goes to the sprite atlas
// group first, then to scene objects, then to materials.
AddressableAssetGroupModule::AddressableAssetGroupModule(std::string_view mainKey,
                                                         AddressableAssetResourceProvider& provider)
    : _mainKey(mainKey), _resourceProvider(provider), _assetGroupCollection{{{AssetKind::SpriteAtlas, *this, provider},
                                                                             {AssetKind::SceneObject, *this, provider},
                                                                             {AssetKind::Material, *this, provider}}} {}

void AddressableAssetGroupModule::Init() {
    _resourceProvider.LocateResources(_mainKey);
    _resourceProvider.DownloadResource();
    IsInitialized = true;
}

void AddressableAssetGroupModule::Load() {
    // Groups that already hold their load skip it, so a retry after a failure continues with the
    // rest.
    for (AddressableAssetGroup& group : _assetGroupCollection)
        group.LoadAssets();
    IsLoaded = true;
}

void AddressableAssetGroupModule::ReleaseAssets() {
    for (AddressableAssetGroup& group : _assetGroupCollection)
        group.Release();
    _assetGroupCollectionMap.clear();
    IsInitialized = false;
    IsLoaded = false;
}

void AddressableAssetGroupModule::RegisterAsset(const AddressableAssetGroup& group, const std::string& name) {
    if (!_assetGroupCollectionMap.emplace(name, &group).second)
        ZLog::Log("Asset already registered! (Name: " + name, ZLogName::ResourceService);
}

std::optional<Asset> AddressableAssetGroupModule::GetAsset(AssetKind kind, std::string_view name) const {
    const auto entry = _assetGroupCollectionMap.find(name);
    if (entry == _assetGroupCollectionMap.end()) {
        ZLog::Log(fmt::format("Module is NULL! (Key: {})", name), ZLogName::ResourceService);
        return std::nullopt;
    }
    const AddressableAssetGroup& group = *entry->second;
    // A name claimed by another kind gives nothing and no log line: asking for a sprite atlas name
    // as a Material returns nullopt.
    return group.Kind() == kind ? group.GetAsset(name) : std::nullopt;
}

} // namespace vantrel
