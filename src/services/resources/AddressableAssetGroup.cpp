/*
 * Loads the assets of one kind for its module's main key, files them by name and registers each
 * name with the module, which then directs lookups here. The group holds at most one provider load
 * at a time, and Release gives it back.
 */
#include "services/resources/AddressableAssetGroup.h"

#include "framework/log/ZLog.h"
#include "services/resources/AddressableAssetGroupModule.h"

#include <utility>

namespace vantrel {

void AddressableAssetGroup::LoadAssets() {
    if (_holdsLoad)
        return;
    const std::vector<Asset> assets = _resourceProvider.LoadAssets(_kind, _module.MainKey());
    // Set only once the provider has returned, so a load that threw can be tried again.
    _holdsLoad = true;
    for (const Asset& asset : assets) {
        _module.RegisterAsset(*this, asset.Name);
        AddAssetItem(asset);
    }
}

void AddressableAssetGroup::AddAssetItem(const Asset& asset) {
    // The first asset of a name stays; a later one is logged and dropped.
    if (!_assetItemList.emplace(asset.Name, asset).second)
        ZLog::Log(fmt::format("AssetItem alredy exists ! (Key: {})", asset.Name), ZLogName::ResourceService);
}

std::optional<Asset> AddressableAssetGroup::GetAsset(std::string_view key) const {
    if (const auto item = _assetItemList.find(key); item != _assetItemList.end())
        return item->second;
    ZLog::Log(fmt::format("Asset is NULL! (Key: {})", key), ZLogName::ResourceService);
    return std::nullopt;
}

void AddressableAssetGroup::Release() {
    ZLog::Log(fmt::format("Module is Released! (Asset Type: {})", _kind), ZLogName::ResourceService);
    // The exchange hands the load back once, even when Release is called twice or without a load.
    if (std::exchange(_holdsLoad, false))
        _resourceProvider.Release(_module.MainKey());
    _assetItemList.clear();
}

} // namespace vantrel
