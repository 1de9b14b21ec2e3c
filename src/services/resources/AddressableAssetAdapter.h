#pragma once

#include "services/resources/AddressableAssetGroupModule.h"

namespace vantrel {

/// The modules in the order they were added, one for each main key.
class AddressableAssetAdapter {
public:
    /// Does nothing when the key has a module already.
    void AddModule(std::string_view mainKey, AddressableAssetResourceProvider& provider);
    Shared<AddressableAssetGroupModule> GetModule(std::string_view mainKey) const;

    void Init();
    void InitModule(std::string_view mainKey);
    void LoadModule(std::string_view mainKey);
    void Release(std::string_view mainKey);
    void Release();

    bool IsInitalized(std::string_view mainKey) const;
    bool IsLoaded(std::string_view mainKey) const;
    std::optional<Asset> GetAsset(AssetKind kind, std::string_view mainKey, std::string_view key) const;

private:
    /// GetModule, with a log line when there is none.
    Shared<AddressableAssetGroupModule> ExpectModule(std::string_view mainKey) const;

    SharedList<AddressableAssetGroupModule> _modules;
};

} // namespace vantrel
