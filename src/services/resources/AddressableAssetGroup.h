#pragma once

#include "services/resources/AddressableAssetResourceProvider.h"

#include <map>

namespace vantrel {

class AddressableAssetGroupModule;

/// The assets of one kind under one label.
class AddressableAssetGroup {
public:
    AddressableAssetGroup(AssetKind kind, AddressableAssetGroupModule& module,
                          AddressableAssetResourceProvider& provider)
        : _kind(kind), _module(module), _resourceProvider(provider) {}

    AssetKind Kind() const { return _kind; }

    /// A second load keeps the assets of the first.
    void LoadAssets();
    std::optional<Asset> GetAsset(std::string_view key) const;
    void Release();

private:
    void AddAssetItem(const Asset& asset);

    AssetKind _kind;
    AddressableAssetGroupModule& _module;
    AddressableAssetResourceProvider& _resourceProvider;
    std::map<std::string, Asset, std::less<>> _assetItemList;
    bool _holdsLoad = false;
};

} // namespace vantrel
