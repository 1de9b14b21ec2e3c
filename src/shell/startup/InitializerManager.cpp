/*
 * Builds the first start's list of steps, split by a remembered count into a pre-init and an init
 * phase, and runs it from Awake. A finished step raises a progress event, and the last pre-init
 * step also starts the loading timer. At the end the elapsed time and the step durations are
 * reported, the timer stops, and the catch-up begins before the ready event goes out.
 */
#include "shell/startup/InitializerManager.h"

#include "data/Config.h"
#include "data/config/ConfigRepositoryManager.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZEventExtension.h"
#include "framework/timer/TimerContainer.h"
#include "services/analytics/AnalyticService.h"
#include "shell/startup/Steps.h"

namespace vantrel {

constexpr double LOADING_TIMER_SECONDS = 60;

REGISTER_COMPONENT(InitializerManager);

void InitializerManager::Awake() {
    if (!BecomeInstance())
        return;
    _loadingTimer = TimerContainer::Instance().CreateTimer("InitializerManager");
    _loadingTimer->OnTick.Add(this, &InitializerManager::OnLoadingTimerTick);
    OnReadyEvent.Add(&ConfigRepositoryManager::Instance(), &ConfigRepositoryManager::OnInitializerManagerReady);
    CreateInitializers();
    // At once, so that the login is under way while the loading screen draws for the first time.
    Run("PreInit");
}

template <class Step>
void InitializerManager::Add(int percent, std::string_view caption) {
    // The step's address is the key. It stays valid while the chain's vector grows, because the
    // vector holds pointers. A step appended without this entry would make the at() in
    // OnInitializerReady throw.
    _loadingProcessValueDict[&Append(std::make_unique<Step>())] = {percent, fmt::format("Initializing: {}", caption)};
}

void InitializerManager::CreateInitializers() {
    Add<LogInitializer>(5, "Logs");
    Add<IOSTrackingPermissionInitializer>(10, "Tracking");
    Add<AppInitializer>(15, "App");
    Add<PlayFabInitializer>(20, "Login Services");
    Add<AnalyticServiceInitializer>(25, "Analytic");
    Add<AdServiceInitializer>(30, "Ads");
    Add<ABTestingInitializer>(35, "AB");
    // Seven steps stand above, so index 6 (AB testing) ends the pre-init phase, and the durations
    // in Complete start at index 7.
    _preInitStepCount = Steps().size();

    Add<PlayFabConfigInitializer>(45, "PlayFabConfig");
    Add<ConfigRepositoryInitializer>(50, "ConfigRepository");
    Add<PlayFabTitleDataInitializer>(55, "PlayFabTitleData");
    Add<RepositoryInitializer>(60, "Repositories");
    Add<ConfigInitializer>(65, "Configs");
    Add<StoreInitializer>(70, "Store");
    Add<OfferInitializer>(75, "Offer");
    Add<BoosterInitializer>(80, "Boosters");
    Add<CloudDataInitializer>(85, "CloudData");
    Add<DataIntegrityInitializer>(90, "DataIntegrity");
    Add<InventoryInitializer>(95, "Inventory");
    Add<InitialDataInitializer>(97, "InitialData");
    Add<NotificationServiceInitializer>(99, "Notifications");
    Add<ResourceInitializer>(100, "Resources");
}

void InitializerManager::OnInitializerReady(const Initializer& step) {
    ZEventExtension::Raise(OnInitializerReadyEvent, this, _loadingProcessValueDict.at(&step));
    if (&step == Steps().at(_preInitStepCount - 1).get())
        CompletePreInit();
    InitializerChain::OnInitializerReady(step);
}

void InitializerManager::CompletePreInit() {
    // Closed before the next phase opens, because StartPhase overwrites the name that
    // CompletePhase prints.
    CompletePhase();
    ZEventExtension::Raise(OnInitializerManagerPreInitCompletedEvent, this);
    StartPhase("Init");
    _loadingTimer->StartTimer(1, LOADING_TIMER_SECONDS, false);
    Analytics().Firebase->LoadingStart();
}

void InitializerManager::OnLoadingTimerTick() {
    // The flag lets only one tick report the excess. Reaching the limit exactly already counts, as
    // only a smaller time returns here.
    if (_isExceeded || _loadingTimer->TotalElapsedTime() < Config::ANALYTIC_LOADING_TIME_EXCEED_DURATION)
        return;
    _isExceeded = true;
    Analytics().Firebase->LoadingTimeExceed();
}

void InitializerManager::Complete() {
    // Read once, before the timer is stopped below, so that both reports carry the same time.
    const float elapsed = static_cast<float>(_loadingTimer->TotalElapsedTime());
    Analytics().Firebase->StartSession({.ElapsedTime = elapsed});

    NamedDurations durations;
    // Indices 7 to 20 are the fourteen init steps. Without the store's, thirteen durations remain,
    // in the order of the chain.
    for (size_t i = _preInitStepCount; i < Steps().size(); ++i) {
        const Initializer& step = *Steps()[i];
        // The report has a fixed set of thirteen steps, and the store's is not one of them.
        if (dynamic_cast<const StoreInitializer*>(&step))
            continue;
        // It knows this one by a shorter name.
        const bool isNotificationStep = dynamic_cast<const NotificationServiceInitializer*>(&step);
        durations.emplace_back(isNotificationStep ? "NotificationInitializer" : step.Name(),
                               step.CalculateInitializeDuration());
    }
    Analytics().Firebase->LoadingComplete({.ELapsedTime = elapsed, .ManagersIntializedTime = durations});

    _loadingTimer->OnTick.RemoveAll(this);
    _loadingTimer->StopTimer(true);
    _catchUp.Begin();
    ZEventExtension::Raise(OnReadyEvent, this);
}

} // namespace vantrel
