/*
 * Connects the loading screen to the start-up chain and leaves the scene once the chain is ready.
 * Progress reports go straight to the view and failures to the popups, while readiness first
 * passes through the damaged-documents step, whose callback picks the next scene and starts the
 * delayed load.
 */
#include "shell/scenes/InitSceneManager.h"

#include "backend/ServiceContainer.h"
#include "data/abtesting/ABTestingDbo.h"
#include "engine/scene/Binder.h"
#include "services/abtesting/ABTestingService.h"
#include "services/analytics/AnalyticService.h"
#include "shell/IntroDataStore.h"
#include "shell/loading/BlockingPopups.h"
#include "shell/scenes/InitView.h"
#include "shell/scenes/SceneName.h"
#include "shell/startup/InitializerManager.h"

namespace vantrel {
namespace {

constexpr double FULL_BAR_SECONDS = 1;

/// Showing the intro to a player who has not seen it activates its A/B test.
std::string ChooseNextScene() {
    // A replay goes ahead of the test and of the finished flag, so it shows the intro even with
    // the test disabled, and sends no activation event.
    if (IntroDataStore::IsReplay())
        return SceneName::INTRO;

    ABTestingService& tests = *Services().ABTesting;
    const Shared<ABIntroDbo> intro = tests.GetABTestingDbo<ABIntroDbo>(ABTestingId::Intro);
    // A null test entry counts as disabled, and the dereferences below rely on this check.
    if (!intro || !intro->IntroEnable || IntroDataStore::IsFinishedSuccess())
        return SceneName::MAIN;

    if (tests.AllowSendActivationEvent<ABIntroDbo>(ABTestingId::Intro)) {
        intro->Status = ABTestingStatus::Activated;
        Analytics().SendEvent(ABIntroActivationEvent{.CurrentVariant = std::string(ToString(intro->Variant))});
    }
    return SceneName::INTRO;
}

} // namespace

REGISTER_COMPONENT(InitSceneManager);

void InitSceneManager::Bind(Binder& scene) {
    scene("InitView", _initView)("BlockingPopups", _popups);
}

void InitSceneManager::Awake() {
    InitializerManager& chain = InitializerManager::Instance();
    chain.OnInitializerReadyEvent.Add(_initView.Get(), &InitView::SetLoadingProcessInfo);
    chain.OnInitializerManagerPreInitCompletedEvent.Add(this, &InitSceneManager::OnPreInitCompleted);
    chain.OnReadyEvent.Add(this, &InitSceneManager::OnReady);
    chain.OnFailEvent.Add(_popups.Get(), &BlockingPopups::ShowFailure);
    // The chain begins before this wakes.
    if (const auto& failure = chain.Failure())
        _popups->ShowFailure(*failure);
}

void InitSceneManager::OnPreInitCompleted() {
    Analytics().Firebase->LoadingScreenShown();
    _initView->InitPlayFabId();
}

void InitSceneManager::OnReady() {
    // The scene is chosen inside the callback, so no load starts and no test is activated until
    // the popups call back.
    _popups->TellOfDamagedDocuments(Callback(this, [this] { StartRoutine(LoadScene(ChooseNextScene())); }));
}

Routine InitSceneManager::LoadScene(std::string name) {
    // Leaves the full bar in view: the tween to 100 takes only 0.1 of this second.
    co_await Seconds(FULL_BAR_SECONDS);
    App().Scene().Load(name);
}

} // namespace vantrel
