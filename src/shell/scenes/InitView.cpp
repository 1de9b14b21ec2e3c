/*
 * Draws the loading screen: the version, a percentage with its bar, and a button that copies the
 * player's id. Each progress report starts a tween that feeds ShowProgress, and the percent stored
 * there is both the start of the next tween and the floor for those still running.
 */
#include "shell/scenes/InitView.h"

#include "backend/PlayFabDataStore.h"
#include "engine/animation/Tween.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "framework/util/ZClipBoard.h"
#include "framework/widgets/ZButton.h"
#include "shell/startup/InitializerManager.h"

namespace vantrel {

constexpr double COPIED_MARKER_SECONDS = 0.35;

REGISTER_COMPONENT(InitView);

void InitView::Bind(Binder& scene) {
    scene("TxtVersion", _txtVersion)("TxtPlayFabId", _txtPlayFabId)("BtnPlayFabId", _btnPlayFabId);
    scene("PlayFabIdCopied", _goPlayFabIdCopied)("Progress", _slider)("TxtLoadingProcess", _txtLoadingProcess);
    scene("TxtLoadingProcessLabel", _txtLoadingProcessLabel);
}

void InitView::Start() {
    ShowProgress(0);
    _txtVersion->SetText("v." + App().Settings().Version);
    _goPlayFabIdCopied->SetActive(false);
    _btnPlayFabId->AddOnClickListener(this, &InitView::OnPlayFabIdClick);
    // Covers an id that is already on the device; InitSceneManager calls this again once
    // pre-initialization completes.
    InitPlayFabId();
}

void InitView::SetLoadingProcessInfo(const InitializerInfo& info) {
    _txtLoadingProcessLabel->SetText(info.ProcessInfo);
    // The last stretch is quicker than those before it, which are still running and must not pull the bar back.
    Tweens::Value(this, static_cast<float>(_currentLoadingProcessValue), static_cast<float>(info.ProcessValue),
                  info.ProcessValue == 100 ? 0.1f : 0.2f, [this](float value) {
                      // With 40 shown, an older tween that reaches 35.8 is cut to 35, and the
                      // maximum keeps 40.
                      ShowProgress(std::max(_currentLoadingProcessValue, static_cast<int>(value)));
                  });
}

void InitView::ShowProgress(int percent) {
    _currentLoadingProcessValue = percent;
    _txtLoadingProcess->SetText(fmt::format("{}%", percent));
    _slider->SetValue(static_cast<float>(percent));
}

void InitView::InitPlayFabId() {
    const std::string id = PlayFabDataStore::PlayFabId();
    _txtPlayFabId->SetText(id);
    // An empty id hides the button, so there is nothing to tap; a later call that finds an id
    // brings it back.
    _btnPlayFabId->Node().SetActive(!id.empty());
}

void InitView::OnPlayFabIdClick() {
    _goPlayFabIdCopied->SetActive(true);
    ZClipBoard::CopyText(PlayFabDataStore::PlayFabId());
    CallAfter(COPIED_MARKER_SECONDS, [this] { _goPlayFabIdCopied->SetActive(false); });
}

} // namespace vantrel
