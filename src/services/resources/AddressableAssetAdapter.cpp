/*
 * Finds the module for a main key and forwards initialising, loading, releasing and asset lookups
 * to it. A key has to be added before it can be used, and releasing it drops the module, so it
 * must be added again afterwards. Work on an unknown key is logged and skipped, while releases and
 * state queries pass over it silently.
 */
#include "services/resources/AddressableAssetAdapter.h"

#include "framework/log/ZLog.h"

namespace vantrel {

using Module = AddressableAssetGroupModule;

void AddressableAssetAdapter::AddModule(std::string_view mainKey, AddressableAssetResourceProvider& provider) {
    if (!GetModule(mainKey))
        _modules.emplace_back(std::make_shared<Module>(mainKey, provider));
}

Shared<Module> AddressableAssetAdapter::GetModule(std::string_view mainKey) const {
    for (const Shared<Module>& module : _modules)
        if (module->MainKey() == mainKey)
            return module;
    return {};
}

Shared<Module> AddressableAssetAdapter::ExpectModule(std::string_view mainKey) const {
    Shared<Module> module = GetModule(mainKey);
    if (!module)
        ZLog::Log(fmt::format("Module is NULL! (MainKey: {})", mainKey), ZLogName::ResourceService);
    return module;
}

// The first module that throws ends the loop, so those after it stay uninitialised.
void AddressableAssetAdapter::Init() {
    // A copy, since whoever hears of a download may add or release a module.
    for (const Shared<Module>& module : SharedList<Module>(_modules)) {
        ZLog::Log(module->MainKey() + " Initializing...", ZLogName::ResourceService);
        module->Init();
    }
}

void AddressableAssetAdapter::InitModule(std::string_view mainKey) {
    if (const Shared<Module> module = ExpectModule(mainKey))
        module->Init();
}

void AddressableAssetAdapter::LoadModule(std::string_view mainKey) {
    if (const Shared<Module> module = ExpectModule(mainKey))
        module->Load();
}

void AddressableAssetAdapter::Release(std::string_view mainKey) {
    // This local pointer keeps the module alive while it is erased, and is no reference into the
    // list that the erase is shifting.
    if (const Shared<Module> module = GetModule(mainKey)) {
        module->ReleaseAssets();
        std::erase(_modules, module);
    }
}

void AddressableAssetAdapter::Release() {
    for (const Shared<Module>& module : _modules)
        module->ReleaseAssets();
    _modules.clear();
}

bool AddressableAssetAdapter::IsInitalized(std::string_view mainKey) const {
    const Shared<Module> module = GetModule(mainKey);
    return module && module->IsInitialized;
}

bool AddressableAssetAdapter::IsLoaded(std::string_view mainKey) const {
    const Shared<Module> module = GetModule(mainKey);
    // Load sets its flag without looking at the other one, so a module that was loaded but not
    // initialised counts as not loaded here.
    return module && module->IsInitialized && module->IsLoaded;
}

std::optional<Asset> AddressableAssetAdapter::GetAsset(AssetKind kind, std::string_view mainKey,
                                                       std::string_view key) const {
    const Shared<Module> module = ExpectModule(mainKey);
    return module ? module->GetAsset(kind, key) : std::nullopt;
}

} // namespace vantrel
