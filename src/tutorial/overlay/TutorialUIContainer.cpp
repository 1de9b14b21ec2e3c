#include "tutorial/overlay/TutorialUIContainer.h"

#include "backend/ServiceContainer.h"
#include "backend/support/SupportService.h"
#include "data/Config.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "framework/log/ZEventExtension.h"
#include "framework/ui/ZPopup.h"
#include "framework/widgets/ZButton.h"
#include "shell/ManagerContainer.h"
#include "shell/scoreboard/ScoreboardControllerView.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/VideoManager.h"
#include "tutorial/flow/TutorialPartProcessor.h"
#include "tutorial/overlay/KeepOnScreen.h"
#include "tutorial/overlay/TutorialBubbleComponent.h"
#include "ui/PopupManager.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/popups/VideoPopup.h"

#include <climits>

namespace vantrel {
namespace {

constexpr float CONTENT_FADE_SECONDS = 0.2f;

/// Where the settings lead: the player has gone there, so none of them waits for the layer to let go. A sign-in from
/// the settings closes them, and its outcome opens one of the others.
bool IsOfTheSettings(PopupName name) {
    using enum PopupName;
    return name == SettingsPopup || name == LoginPopup || name == LoginFailedPopup || name == LoginChooseSidePopup ||
           name == LoginCompletedPopup || name == LoginMovedPopup;
}

/// A step starts on what ends the one before it, so what it waits for is what ends it.
bool WaitsFor(const TutorialStepDbo& step, PopupName name) {
    const TutorialActionData& end = *step.ActionDataComplete;
    return end.IsEqual(TutorialActionDataPopupShow(name)) || end.IsEqual(TutorialActionDataPopupHide(name));
}

/// Whether one of the next `reach` steps of the part, from the step on hand, waits for that popup or points into it.
bool IsLedInto(PopupName name, const Node& popup, int reach) {
    const Ref<TutorialPartProcessor>& part = Managers().Tutorial->CurrentPartProcessor();
    if (!part)
        return false;
    int id = 1;
    while (part->GetStepDbo(id) && part->GetStepDbo(id)->IsState(TutorialStepState::Complete))
        ++id;
    for (int count = 0; count < reach; ++count, ++id) {
        const Shared<TutorialStepDbo> step = part->GetStepDbo(id);
        if (!step)
            return false;
        const std::string& target = step->UIData->ActionObjectData.Name;
        if (WaitsFor(*step, name) || (!target.empty() && popup.Find(target)))
            return true;
    }
    return false;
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
    _isHolding = false;
}

void TutorialUIContainer::AddEvents() {
    _btnTutorial->OnClick.Add(this, &TutorialUIContainer::OnTutorialClick);
    _btnSettings->AddOnClickListener(this, &TutorialUIContainer::OnSettingsClick);
    Managers().Popup->OnShowPopupEvent.Add(this, &TutorialUIContainer::OnShowPopup);
    Managers().Popup->IsHeldBack = [self = Ref<TutorialUIContainer>(this)](PopupName name, const IZPopup& popup) {
        return self && self->HoldsBack(name, popup);
    };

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
    Managers().Popup->IsHeldBack = nullptr;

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
        return LetHeldPopupsGo();
    _isHolding = true;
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
    // Beneath a popup above the layer its words would show through that popup as it comes and goes; shown again once
    // the popup has closed, the bubble pops in when the popup has left the screen.
    if (!bubble || !FeatureConfig::TUTORIAL_BUBBLE_ENABLED || IsBelowAPopup()) {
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

/// The settings with all that they lead to, the review, and any popup that the layer would cover: it would leave the
/// player no way to close them.
bool TutorialUIContainer::IsPlayerElsewhere() const {
    using enum PopupName;
    constexpr std::array popups = {SettingsPopup,        ReviewPopup,         LoginPopup,      LoginFailedPopup,
                                   LoginChooseSidePopup, LoginCompletedPopup, LoginMovedPopup, FollowAndEarnGemPopup};
    const PopupManager& manager = *Managers().Popup;
    return Services().Support->IsConversationActive() ||
           std::ranges::any_of(popups, [&](PopupName popup) { return manager.IsPopupOpen(popup); }) ||
           std::ranges::any_of(manager.PopupListOpened(), [this](const Ref<IZPopup>& popup) {
               // The step on hand takes place in the popup, or the next one does, after the tap that opened it.
               return popup && popup->PopupConfig && Covers(popup->PopupConfig->PopupName, *popup, 2);
           });
}

bool TutorialUIContainer::LiesAbove(const IZPopup& popup) const {
    // The video and the no-internet popup do.
    const Canvas* own = popup.Node().GetComponent<Canvas>();
    const Canvas* layer = Node().GetComponentInParent<Canvas>();
    return own && layer && own->SortingOrder() > layer->SortingOrder();
}

bool TutorialUIContainer::Covers(PopupName name, const IZPopup& popup, int reach) const {
    return !LiesAbove(popup) && !IsLedInto(name, popup.Node(), reach);
}

bool TutorialUIContainer::IsBelowAPopup() const {
    return std::ranges::any_of(Managers().Popup->PopupListOpened(), [this](const Ref<IZPopup>& popup) {
        return popup && popup->PopupConfig && LiesAbove(*popup) &&
               !IsLedInto(popup->PopupConfig->PopupName, popup->Node(), 2);
    });
}

bool TutorialUIContainer::HoldsBack(PopupName name, const IZPopup& popup) const {
    // A research or an unlock that ends while the player is away may open its popup at any step before the one that
    // waits for it, and the popup then carries the part on.
    return _overlay->IsActiveSelf() && !IsOfTheSettings(name) && Covers(name, popup, INT_MAX);
}

void TutorialUIContainer::LetHeldPopupsGo() {
    // After the frame's events, since a popup may close or open in the middle of what made the layer let go.
    if (std::exchange(_isHolding, false))
        Managers().Popup->ShowNextInQueue();
}

void TutorialUIContainer::OnSettingsClick() {
    SetTutorialSettingsPopupState(false);
    // Waiting behind the step's own popup would leave that one open to any tap.
    const auto show = Managers().Popup->IsPopupOpen() ? PopupManager::ShowModal : PopupManager::ShowDefault;
    show(PopupName::SettingsPopup, SettingsPopupData{}, true);
}

void TutorialUIContainer::OnShowPopup(const OnShowPopupEventArgs& e) {
    const bool isReview = e.PopupName == PopupName::ReviewPopup && TutorialHelper::IsTutorialActive() &&
                          !Services().Support->IsConversationActive();
    // Also a popup that opened over the layer, which the player is to close first.
    if (isReview || (_overlay->IsActiveSelf() && IsPlayerElsewhere()))
        SetTutorialSettingsPopupState(false);
}

void TutorialUIContainer::SetTutorialSettingsPopupState(bool state) {
    _isAside = !state;
    RefreshLayer();
}

} // namespace vantrel
