/*
 * Runs the start-up, initialising and loading of resource modules as routines, and answers lookups
 * of sprites, materials and views from them. OnBegin adds the modules and starts InitAll, which
 * initialises all of them but loads only Common, the current sector and ClawMachine. Each step
 * that can throw goes through Attempt, which turns an Error into a failure event and stops the
 * routine before it announces success.
 */
#include "services/resources/ResourceService.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "engine/core/Text.h"
#include "engine/scene/Templates.h"
#include "framework/log/ZLog.h"
#include "services/resources/AddressableAssetAdapter.h"

namespace vantrel {
namespace {

constexpr std::string_view WORKER_VIEW_PREFIX = "AnimView_";
constexpr std::string_view SHARED_WORKER_VIEW = "AnimView_Worker";

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::ResourceService);
}

} // namespace

// The provider gets this service so that its downloads can report back through
// DispatchDownloadProgress.
ResourceService::ResourceService()
    : _provider(std::make_unique<AddressableAssetResourceProvider>(*this)),
      _resourceAdapter(std::make_unique<AddressableAssetAdapter>()) {}

ResourceService::~ResourceService() = default;

void ResourceService::OnBegin() {
    Init();
}

void ResourceService::OnEnd() {
    // The start-up may have stopped before there was a current sector.
    if (_resourceAdapter->IsInitalized(MainKey::Common))
        Release(ResourceUtil::GetMainKey_CurrentSector());
}

void ResourceService::Init() {
    // AddModule skips keys that are still present, so a second begin adds only what has been
    // released since.
    for (const Shared<SectorDbo>& sector : Repositories().Sector->GetAvailableSectors())
        _resourceAdapter->AddModule(ResourceUtil::GetMainKey_Sector(sector->Id), *_provider);
    _resourceAdapter->AddModule(MainKey::Common, *_provider);
    _resourceAdapter->AddModule(MainKey::ClawMachine, *_provider);
    StartRoutine(InitAll());
}

Routine ResourceService::InitAll() {
    co_await NextFrame();
    // One attempt covers all four steps: the first failure skips the remaining ones and the
    // initialised event.
    const bool isReady = Attempt([this] {
        _resourceAdapter->Init();
        _resourceAdapter->LoadModule(MainKey::Common);
        _resourceAdapter->LoadModule(ResourceUtil::GetMainKey_CurrentSector());
        _resourceAdapter->LoadModule(MainKey::ClawMachine);
    });
    if (!isReady)
        co_return;
    OnInitializedEvent();
    Log("(ResourceService - Initialized)");
}

void ResourceService::Init(std::string_view mainKey) {
    // The key is copied into a string because the routine outlives this call and the caller's view
    // may not.
    StartRoutine(InitModule(std::string(mainKey)));
}

Routine ResourceService::InitModule(std::string mainKey) {
    // A module that is initialised already skips the work and the wait, but the event is still
    // raised for whoever asked.
    if (!_resourceAdapter->IsInitalized(mainKey)) {
        // Must come before InitModule, which only logs when the key has no module.
        _resourceAdapter->AddModule(mainKey, *_provider);
        co_await NextFrame();
        if (!Attempt([&] { _resourceAdapter->InitModule(mainKey); }))
            co_return;
    }
    OnInitializedEvent();
    Log(fmt::format("(ResourceService - {} Initialized.)", mainKey));
}

void ResourceService::Load(std::string_view mainKey) {
    StartRoutine(LoadModule(std::string(mainKey)));
}

Routine ResourceService::LoadModule(std::string mainKey) {
    if (!_resourceAdapter->IsLoaded(mainKey)) {
        co_await NextFrame();
        if (!Attempt([&] { _resourceAdapter->LoadModule(mainKey); }))
            co_return;
    }
    DispatchLoadProgress(true);
    Log(fmt::format("(ResourceService - {} Loaded.)", mainKey));
}

// Returns whether the step finished. Only Error is caught; any other exception passes through to
// the routine. The message is copied out, so listeners run after the handler has ended.
bool ResourceService::Attempt(const Action& step) {
    std::string message;
    try {
        step();
        return true;
    } catch (const Error& error) {
        message = error.what();
    }
    Console::Error(message);
    OnResourceFailedEvent({.Message = message});
    return false;
}

void ResourceService::Release(std::string_view mainKey) {
    // A module that was added but not yet initialised stays in the adapter.
    if (_resourceAdapter->IsInitalized(mainKey))
        _resourceAdapter->Release(mainKey);
}

void ResourceService::Release() {
    _resourceAdapter->Release();
}

Sprite ResourceService::GetSprite(std::string_view key, std::string_view mainKey) const {
    // The claw machine shows the first sector's products wherever the player is, so its group carries them too.
    if (mainKey == MainKey::Sector_1 && !_resourceAdapter->IsLoaded(mainKey) &&
        AddressableAssetResourceProvider::IsPrizePicture(key))
        mainKey = MainKey::ClawMachine;
    // A missing module or asset yields an empty Sprite, so callers get no exception and have to
    // allow for one without a picture.
    return _resourceAdapter->GetAsset(AssetKind::SpriteAtlas, mainKey, key).value_or(Asset()).Picture;
}

Sprite ResourceService::GetMaterial(std::string_view key, std::string_view mainKey) const {
    return _resourceAdapter->GetAsset(AssetKind::Material, mainKey, key).value_or(Asset()).Picture;
}

// Returns null when the module has not registered the key. The asset found serves only as that
// check; the element itself comes from GetResource.
const Element* ResourceService::GetViewAsset(std::string_view mainKey, std::string_view key) {
    // Swapped before the lookup, since the modules know only names of existing templates:
    // "AnimView_Baker" without a template of its own becomes "AnimView_Worker".
    if (key.starts_with(WORKER_VIEW_PREFIX) && !Templates::Instance().Has(key))
        key = SHARED_WORKER_VIEW;
    return _resourceAdapter->GetAsset(AssetKind::SceneObject, mainKey, key) ? GetResource(key) : nullptr;
}

void ResourceService::DispatchDownloadProgress(float progress) {
    OnResourceDownloadingEvent({.Percentage = progress});
}

void ResourceService::DispatchLoadProgress(bool isCompleted) {
    StartRoutine(ReportLoad(isCompleted));
}

Routine ResourceService::ReportLoad(bool isCompleted) {
    // Waiting a frame lets a listener added right after Load hear the event, even when the module
    // was loaded already.
    co_await NextFrame();
    Log(fmt::format("(ResourceService - Load Process {}", ToString(isCompleted)));
    OnResourceLoadingEvent({.IsCompleted = true});
}

} // namespace vantrel
