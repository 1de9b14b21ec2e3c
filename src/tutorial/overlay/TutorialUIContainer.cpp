#include "tutorial/overlay/TutorialUIContainer.h"

#include "backend/ServiceContainer.h"
#include "backend/support/SupportService.h"
#include "data/Config.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "framework/log/ZEventExtension.h"
#include "framework/widgets/ZButton.h"
#include "shell/ManagerContainer.h"
#include "shell/scoreboard/ScoreboardControllerView.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/VideoManager.h"
#include "tutorial/overlay/KeepOnScreen.h"
#include "tutorial/overlay/TutorialBubbleComponent.h"
#include "ui/PopupManager.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/popups/VideoPopup.h"

namespace vantrel {
namespace {

constexpr float CONTENT_FADE_SECONDS = 0.2f;

/// The settings with all that they lead to, and the review: the layer would leave the player no way to close them.
bool IsPlayerElsewhere() {
    using enum PopupName;
    constexpr std::array popups = {SettingsPopup,        ReviewPopup,         LoginPopup,           LoginFailedPopup,
                                   LoginChooseSidePopup, LoginCompletedPopup, FollowAndEarnGemPopup};
    return Services().Support->IsConversationActive() ||
           std::ranges::any_of(popups, [](PopupName popup) { return Managers().Popup->IsPopupOpen(popup); });
}

} // namespace

REGISTER_COMPONENT(TutorialUIContainer);

void TutorialUIContainer::Bind(Binder& scene) {
    scene("TutorialBlocker", _overlay)("TutorialContent", _content)("TutorialShade", _shade);
    scene("BtnTutorial", _btnTutorial)("BtnTutorialSettings", _btnSettings);
    scene("TutorialArrow", _arrow)("TutorialBubble", _bubble);
}

void TutorialUIContainer::OnShow() {
    ClearStep();
    RefreshLayer();
    AddEvents();
}

void TutorialUIContainer::OnHide() {
    RemoveEvents();
}

void TutorialUIContainer::AddEvents() {
    _btnTutorial->OnClick.Add(this, &TutorialUIContainer::OnTutorialClick);
    _btnSettings->AddOnClickListener(this, &TutorialUIContainer::OnSettingsClick);
    Managers().Popup->OnShowPopupEvent.Add(this, &TutorialUIContainer::OnShowPopup);

    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnRefreshTutorialUIRequestedEvent.Add(this, &TutorialUIContainer::OnRefreshTutorialUIRequested);
    tutorial.OnTutorialInitializationCompletedEvent.Add(this, &TutorialUIContainer::RefreshLayer);
    tutorial.OnTutorialPartStartEvent.Add(this, &TutorialUIContainer::RefreshLayer);
    tutorial.OnTutorialPartCompleteEvent.Add(this, &TutorialUIContainer::RefreshLayer);
    tutorial.OnTutorialPartPausedEvent.Add(this, &TutorialUIContainer::RefreshLayer);
    tutorial.OnTutorialStepCompleteEvent.Add(this, &TutorialUIContainer::ClearStep);
    tutorial.OnTutorialContentShowRequestedEvent.Add(
        this, [this](const TutorialContentShowRequestedEventArgs& e) { FadeContent(true, e.WithEase); });
    tutorial.OnTutorialContentHideRequestedEvent.Add(
        this, [this](const TutorialContentHideRequestedEventArgs& e) { FadeContent(false, e.WithEase); });
}

void TutorialUIContainer::RemoveEvents() {
    _btnTutorial->OnClick.RemoveAll(this);
    _btnSettings->RemoveOnClickListener();
    Managers().Popup->OnShowPopupEvent.RemoveAll(this);

    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnRefreshTutorialUIRequestedEvent.RemoveAll(this);
    tutorial.OnTutorialInitializationCompletedEvent.RemoveAll(this);
    tutorial.OnTutorialPartStartEvent.RemoveAll(this);
    tutorial.OnTutorialPartCompleteEvent.RemoveAll(this);
    tutorial.OnTutorialPartPausedEvent.RemoveAll(this);
    tutorial.OnTutorialStepCompleteEvent.RemoveAll(this);
    tutorial.OnTutorialContentShowRequestedEvent.RemoveAll(this);
    tutorial.OnTutorialContentHideRequestedEvent.RemoveAll(this);
}

void TutorialUIContainer::LateUpdate() {
    if (_isAside && !IsPlayerElsewhere())
        SetTutorialSettingsPopupState(true);
    if (!_overlay->IsActiveSelf())
        return;
    _btnSettings->Node().SetActive(MainScreen().Scoreboard().GetSettingsButtonVisibility());
    FollowTarget();
}

void TutorialUIContainer::OnRefreshTutorialUIRequested(const RefreshTutorialUIRequestedEventArgs& e) {
    if (!e.StepDbo)
        return SetLayerActive(false);
    _cachedStepDbo = e.StepDbo;
    RequestActivation();
}

void TutorialUIContainer::RequestActivation() {
    using enum TutorialActionType;
    ClearStep();
    const TutorialActionType action = _cachedStepDbo->UIData->ActionType;
    if (action == PopupShow || action == ProductResearchStart || action == ProductResearchComplete)
        ActivateStep();
    else
        _activation = StartRoutine(ActivateNextFrame());
}

Routine TutorialUIContainer::ActivateNextFrame() {
    co_await NextFrame();
    if (TutorialHelper::IsTutorialActive())
        ActivateStep();
    else
        SetLayerActive(false);
}

void TutorialUIContainer::ActivateStep() {
    if (!_overlay->IsActiveSelf())
        return;
    const Shared<TutorialStepDbo> step = _cachedStepDbo;
    _currentProcessor.emplace(step->UIData);
    if (const auto video = step->UIData.As<VideoTutorialUIData>())
        Managers().Video->ShowVideo({.VideoName = video->VideoName, .IsTutorialVideo = true});
    FollowTarget();
    ZEventExtension::Raise(OnDimmingActivateRequestEvent, this, {step});
}

void TutorialUIContainer::ClearStep() {
    _activation.Stop();
    _currentProcessor.reset();
    _btnTutorial->Node().SetActive(false);
    _arrow->SetActive(false);
    _bubble->Hide();
}

void TutorialUIContainer::FollowTarget() {
    if (!_currentProcessor)
        return;
    PlaceButton(*_currentProcessor);
    PlaceArrow(*_currentProcessor);
    PlaceBubble(*_currentProcessor);
}

void TutorialUIContainer::PlaceButton(TutorialUIProcessor& processor) {
    const Ref<Button> target = processor.GetActionButton();
    vantrel::Node& button = _btnTutorial->Node();
    button.SetActive(static_cast<bool>(target));
    if (!target)
        return;
    const Rect bounds = target->Node().WorldBounds();
    button.SetSize(bounds.Size);
    button.SetWorldPosition(bounds.Center());
    // Nothing scrolls under the layer, so a target that is out of sight would stay there.
    KeepOnScreen(button);
}

void TutorialUIContainer::PlaceArrow(TutorialUIProcessor& processor) {
    const std::optional<TutorialArrowData> arrow = processor.GetArrow();
    _arrow->SetActive(arrow.has_value());
    if (!arrow)
        return;
    _arrow->Rotation = arrow->ArrowRotation;
    _arrow->SetWorldPosition(arrow->ArrowPosition);
    KeepOnScreen(*_arrow);
}

void TutorialUIContainer::PlaceBubble(TutorialUIProcessor& processor) {
    const std::optional<TutorialBubbleComponentData> bubble = processor.GetBubble();
    if (!bubble || !FeatureConfig::TUTORIAL_BUBBLE_ENABLED) {
        if (_bubble->Visible())
            _bubble->Hide();
    } else if (_bubble->Visible()) {
        _bubble->MoveTo(bubble->BubblePosition);
    } else {
        _bubble->Show(*bubble);
    }
}

void TutorialUIContainer::OnTutorialClick() {
    if (const Ref<Button> target = _currentProcessor ? _currentProcessor->GetActionButton() : Ref<Button>())
        target->OnClick();
}

void TutorialUIContainer::RefreshLayer() {
    const bool isActive = TutorialHelper::IsTutorialActive();
    _isAside = _isAside || (isActive && IsPlayerElsewhere());
    const bool wasShown = _overlay->IsActiveSelf();
    const bool isShown = isActive && !_isAside;
    SetLayerActive(isShown);
    if (isShown && !wasShown && _cachedStepDbo && _cachedStepDbo->IsState(TutorialStepState::InProgress))
        RequestActivation();
}

void TutorialUIContainer::SetLayerActive(bool isActive) {
    _overlay->SetActive(isActive);
    _shade->Alpha = isActive ? 1 : 0;
    if (!isActive) {
        ClearStep();
        _btnSettings->Node().SetActive(false);
    }
}

void TutorialUIContainer::FadeContent(bool isShown, bool withEase) {
    const float alpha = isShown ? 1 : 0;
    _contentFade.Kill();
    _content->Interactable = isShown;
    if (withEase)
        _contentFade = Tweens::FadeGroup(_content->Node(), alpha, CONTENT_FADE_SECONDS);
    else
        _content->Alpha = alpha;
}

void TutorialUIContainer::OnSettingsClick() {
    SetTutorialSettingsPopupState(false);
    // Waiting behind the step's own popup would leave that one open to any tap.
    const auto show = Managers().Popup->IsPopupOpen() ? PopupManager::ShowModal : PopupManager::ShowDefault;
    show(PopupName::SettingsPopup, SettingsPopupData{}, true);
}

void TutorialUIContainer::OnShowPopup(const OnShowPopupEventArgs& e) {
    if (e.PopupName == PopupName::ReviewPopup && TutorialHelper::IsTutorialActive() &&
        !Services().Support->IsConversationActive())
        SetTutorialSettingsPopupState(false);
}

void TutorialUIContainer::SetTutorialSettingsPopupState(bool state) {
    _isAside = !state;
    RefreshLayer();
}

} // namespace vantrel
