#pragma once

#include "services/resources/AddressableAssetGroup.h"

#include <array>

namespace vantrel {

/// Everything of one main key: a group for each kind of asset, and which of them holds each name.
class AddressableAssetGroupModule {
public:
    AddressableAssetGroupModule(std::string_view mainKey, AddressableAssetResourceProvider& provider);
    AddressableAssetGroupModule(const AddressableAssetGroupModule&) = delete;
    AddressableAssetGroupModule& operator=(const AddressableAssetGroupModule&) = delete;

    bool IsInitialized = false;
    bool IsLoaded = false;

    const std::string& MainKey() const { return _mainKey; }

    /// When one of these throws, its flag stays clear.
    void Init();
    void Load();
    void ReleaseAssets();

    /// The first group to claim a name keeps it.
    void RegisterAsset(const AddressableAssetGroup& group, const std::string& name);
    std::optional<Asset> GetAsset(AssetKind kind, std::string_view name) const;

private:
    std::string _mainKey;
    AddressableAssetResourceProvider& _resourceProvider;
    std::array<AddressableAssetGroup, 3> _assetGroupCollection;
    std::map<std::string, const AddressableAssetGroup*, std::less<>> _assetGroupCollectionMap;
};

} // namespace vantrel
