/*
 * Plays the intro video and loads the main scene when the video ends, is skipped or cannot start.
 * These ways out meet in EndIntro, which detaches the handlers and marks the intro as finished; a
 * skip and a natural end first record whether it was completed and send their own event.
 */
#include "shell/scenes/IntroSceneManager.h"

#include "backend/ServiceContainer.h"
#include "data/abtesting/ABTestingDbo.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/assets/AssetGroups.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "services/abtesting/ABTestingService.h"
#include "services/analytics/AnalyticService.h"
#include "shell/IntroDataStore.h"
#include "shell/scenes/SceneName.h"

namespace vantrel {

/// The story is set in the first sector, wherever the player is by now.
constexpr std::string_view STORY_SPRITES = "Sector_1";

REGISTER_COMPONENT(IntroSceneManager);

void IntroSceneManager::Bind(Binder& scene) {
    scene("Video", _videoPlayer)("BtnSkip", _btnSkip);
}

void IntroSceneManager::Start() {
    Analytics().Firebase->GameIntroStarted();
    _btnSkip->AddOnClickListener(this, &IntroSceneManager::OnSkipClick);
    _timer.StartTimer(0.25f, 60, false);
    const auto test = Services().ABTesting->GetABTestingDbo<ABIntroDbo>(ABTestingId::Intro);
    // Without a test entry the button is shown; only a test that disables it hides it.
    _btnSkip->Node().SetActive(!test || test->IntroSkipButtonEnable);

    IntroDataStore::SetIsIntroStarted(true);
    AssetGroups::Instance().Load(STORY_SPRITES);
    _videoPlayer->OnEnded.Add(this, &IntroSceneManager::OnVideoEnd);
    if (!_videoPlayer->Play())
        StartRoutine(EndIntro());
}

void IntroSceneManager::Update() {
    _timer.Update(App().DeltaTime());
}

void IntroSceneManager::OnDestroy() {
    AssetGroups::Instance().Release(STORY_SPRITES);
}

void IntroSceneManager::OnSkipClick() {
    // Read before the timer stops, so the stored and the reported time are the same running total.
    const float elapsed = static_cast<float>(_timer.TotalElapsedTime());
    IntroDataStore::SetIsCompleted(false);
    IntroDataStore::SetElapsedTime(elapsed);
    _timer.StopTimer(true);
    _videoPlayer->Stop();
    Analytics().Firebase->GameIntroSkipped({.ElapsedTime = elapsed});
    StartRoutine(EndIntro());
}

void IntroSceneManager::OnVideoEnd() {
    IntroDataStore::SetIsCompleted(true);
    Analytics().Firebase->GameIntroCompleted();
    StartRoutine(EndIntro());
}

Routine IntroSceneManager::EndIntro() {
    // Detached before the wait below, so that an end event or another tap during that frame cannot
    // begin a second ending.
    _videoPlayer->OnEnded.RemoveAll(this);
    _btnSkip->RemoveOnClickListener();
    // Set after a skip or a failed start too, so ChooseNextScene then shows the intro only for a
    // replay.
    IntroDataStore::SetIsFinishedSuccess(true);
    co_await NextFrame();
    App().Scene().Load(SceneName::MAIN);
}

} // namespace vantrel
