/*
 * Begins the services and loads stored data, with a step for each piece of work. Steps that wait
 * for an event subscribe first and begin the work afterwards, while others begin it and go on
 * directly or after checking what was loaded. Chains may run a step again, so listeners are
 * dropped as soon as they have served, and the store is ended before it begins anew.
 */
#include "shell/startup/ServiceSteps.h"

#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/service/PlayFabService.h"
#include "backend/sync/DataIntegrityManager.h"
#include "data/RepositoryManager.h"
#include "data/config/ConfigRepositoryManager.h"
#include "data/config/InitialDataManager.h"
#include "engine/core/Text.h"
#include "engine/input/Screen.h"
#include "framework/log/ZColors.h"
#include "framework/log/ZLog.h"
#include "monetization/store/StoreService.h"
#include "platform/backend/BackendClient.h"
#include "services/abtesting/ABTestingService.h"
#include "services/ads/AdService.h"
#include "services/analytics/AnalyticService.h"
#include "services/haptics/HapticService.h"
#include "services/notifications/MobileNotificationService.h"
#include "services/resources/ResourceService.h"

namespace vantrel {

void ServiceInitializer::InitNextOn(Event<>& event, std::string_view log) {
    // Drops a listener left by an earlier run whose event never came. With two of them, one raise
    // would advance the chain twice.
    event.RemoveAll(this);
    // The event is captured by reference and the log text as a view, so both must live until the
    // event is raised. The callers pass literals for the text.
    event.Add(this, [this, &event, log] {
        // Removed before going on, so that later raises of the same event do not advance the chain
        // again. InitNext comes last because the following steps may run inside it.
        event.RemoveAll(this);
        Log(log);
        InitNext();
    });
}

// Reads the states as they are now, so the manager's Begin must have finished loading before this
// call. A state other than Succeeded counts as a failure, even one that is still in progress. Two
// failed files "a" and "b" give the detail "This data could not be loaded: a, b", and a manager
// without repositories passes.
void ServiceInitializer::InitNextIfLoaded(const RepositoryManagerBase& manager) {
    std::vector<std::string> failed;
    for (const ZRepositoryInfo& info : manager.RepositoryInfos)
        if (info.State != ZRepositoryState::Succeeded)
            failed.push_back(info.Config.FileName);
    if (!failed.empty())
        return OnFail(InitializerFailReason::StepFail, "This data could not be loaded: " + Join(failed, ", "));
    Log("OnRepositoryManagerReady");
    InitNext();
}

// The channels open before the step's own first line.
void LogInitializer::Init() {
    const auto open = [](Color color, std::initializer_list<ZLogName> channels) {
        for (const ZLogName channel : channels)
            ZLog::Register(channel, ZLogState::Enable, color);
    };
    using N = ZLogName;
    open(ZColors::YellowPantone, {N::Initializer});
    open(ZColors::MagentaProcess, {N::PFCommandRequest, N::RealtimeDatabase});
    open(ZColors::CyanProcess, {N::PFCommandApi});
    open(ZColors::KellyGreen, {N::Game, N::Reward, N::Sector, N::GameStateContainer});
    open(ZColors::BrilliantLavender, {N::GameStateController, N::GameSectorController, N::PlanetController,
                                      N::FactoryController, N::TransporterController, N::WorkerController});
    open(ZColors::MediumSpringGreen, {N::MobileNotification});
    open(ZColors::AeroBlue, {N::AdManager, N::AdModuleIronSource, N::AdService, N::AdAdapter_IronSource});
    open(ZColors::White, {N::Analytic});
    open(ZColors::UnitedNationsBlue, {N::OfferManager, N::Offer, N::Offer_Starter, N::Offer_SuperDeal,
                                      N::Offer_RemoveAds, N::Offer_OfflineCashManager});
    open(ZColors::AtomicTangerine, {N::RemoveAdsManager});
    open(ZColors::AlloyOrange, {N::PlayFab});
    open(ZColors::OldGold, {N::DebugOptions});
    open(ZColors::AcidGreen, {N::GalaxyMenuSectorItem});
    open(ZColors::PurpleHeart, {N::ResourceService});
    open(ZColors::Caramel, {N::ABTesting});
    open(ZColors::MiddleGreenYellow, {N::Common});
    open(ZColors::FerrariRed, {N::PopupManager});
    open(ZColors::AmericanViolet, {N::Booster});
    open(ZColors::Ceil, {N::ClickUIManager});
    open(ZColors::QuickSilver, {N::BoosterService});
    open(ZColors::SpanishCrimson, {N::OfferService});
    open(ZColors::RosyBrown, {N::OfflineManager});
    Initializer::Init();
}

void LogInitializer::OnInit() {
    InitNext();
}

void IOSTrackingPermissionInitializer::OnInit() {
    InitNext();
}

void AppInitializer::OnInit() {
    Screen::Instance().TargetFrameRate = 60;
    Screen::Instance().NeverSleep = true;
    Services().Haptic->Begin();
    InitNext();
}

void PlayFabInitializer::OnInit() {
    InitNextOn(Services().PlayFab->OnPlayFabManagerReadyEvent, "OnPlayFabManagerReady");
    Services().PlayFab->Begin();
}

void AnalyticServiceInitializer::OnInit() {
    InitNextOn(Analytics().OnReadyEvent, "AnalyticService: Ready");
    Analytics().Begin();
}

void AdServiceInitializer::OnInit() {
    AdService& ads = *Services().Ad;
    // Listens only while this method runs, to log what changes during Begin. The listener is
    // removed below before the chain goes on, so repeated runs do not pile up listeners.
    ads.OnRewardedVideoStateChangedEvent.Add(this, [this](const auto& args) {
        Log(fmt::format("OnRewardedVideoStateChanged: (Available: {})", args.Available));
    });
    // Without a reachable backend the advertisements are not begun, but the chain still advances.
    if (App().Provided<BackendClient>().IsReachable())
        ads.Begin();
    ads.OnRewardedVideoStateChangedEvent.RemoveAll(this);
    InitNext();
}

void ABTestingInitializer::OnInit() {
    InitNextOn(Services().ABTesting->OnReadyEvent, "ABTestingService: Ready");
    Services().ABTesting->Begin();
}

void ConfigRepositoryInitializer::OnInit() {
    ConfigRepositoryManager::Instance().Begin();
    InitNextIfLoaded(ConfigRepositoryManager::Instance());
}

void RepositoryInitializer::OnInit() {
    Repositories().Begin();
    // Comes before the check of the load results, so it also happens when a repository has failed
    // and the step is about to fail.
    Services().PlayFab->DataTransferModule->RememberStartDocuments();
    InitNextIfLoaded(Repositories());
}

void StoreInitializer::OnInit() {
    StoreService& store = *Services().Store;
    // The step also runs on a restart and on a sector change, when the store has already begun.
    store.End();
    // The game goes on without a store too.
    const auto goOn = [this, &store] {
        // Four events share this handler, and whichever comes first ends the listening, so that a
        // second outcome cannot advance the chain again. The state goes to the log because success
        // and failure both end up here.
        store.RemoveListener(this);
        Log(fmt::format("StoreService: {}", store.State()));
        InitNext();
    };
    store.OnIAPReadyEvent.Add(this, goOn);
    store.OnIAPInitializeFailEvent.Add(this, goOn);
    store.OnStoreModuleCatalogFailEvent.Add(this, goOn);
    store.OnStoreModuleCatalogTimeOutEvent.Add(this, goOn);
    store.Begin();
}

void DataIntegrityInitializer::OnInit() {
    InitNextOn(DataIntegrityManager::Instance().OnDataIntegrityManagerReadyEvent, "OnDataIntegrityManagerReady");
    DataIntegrityManager::Instance().Begin(false);
}

void InitialDataInitializer::OnInit() {
    InitialDataManager::Instance().SetSectorData();
    InitNext();
}

void NotificationServiceInitializer::OnInit() {
    Services().MobileNotification->Begin();
    InitNext();
}

void ResourceInitializer::OnInit() {
    ResourceService& resources = *Services().Resource;
    // Both handlers call this before they end the step. Success thus also drops the failure
    // listener and the reverse, so one run ends once and the next one starts without old
    // listeners.
    const auto stopListening = [this, &resources] {
        resources.OnInitializedEvent.RemoveAll(this);
        resources.OnResourceFailedEvent.RemoveAll(this);
    };
    resources.OnInitializedEvent.Add(this, [this, stopListening] {
        stopListening();
        InitNext();
    });
    resources.OnResourceFailedEvent.Add(this, [this, stopListening](const ResourceFailedEventArgs& args) {
        stopListening();
        OnFail(InitializerFailReason::StepFail, args.Message);
    });
    resources.Begin();
}

} // namespace vantrel
