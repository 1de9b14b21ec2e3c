#pragma once

#include "data/tutorial/TutorialEventArgs.h"
#include "engine/animation/Tween.h"
#include "framework/ui/ZBehaviour.h"
#include "tutorial/overlay/TutorialUIProcessor.h"

namespace vantrel {

class CanvasGroup;
class IZPopup;
class TutorialBubbleComponent;
class ZButton;
struct OnShowPopupEventArgs;
enum class PopupName;

struct DimmingActivateRequestEventArgs {
    Shared<TutorialStepDbo> StepDbo;
};

/// The tutorial's layer over the main screen. It swallows every tap but those on an unseen button, which it keeps over
/// the step's target and which passes them on. The arrow and the bubble keep to the target too.
class TutorialUIContainer final : public ZBehaviour<> {
public:
    Event<DimmingActivateRequestEventArgs> OnDimmingActivateRequestEvent;

    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void LateUpdate() override;
    void AddEvents();
    void RemoveEvents();

    void OnRefreshTutorialUIRequested(const RefreshTutorialUIRequestedEventArgs& e);
    void RequestActivation();
    Routine ActivateNextFrame();
    void ActivateStep();
    void ClearStep();
    void FollowTarget();
    void PlaceButton(TutorialUIProcessor& processor);
    void PlaceArrow(TutorialUIProcessor& processor);
    void PlaceBubble(TutorialUIProcessor& processor);
    void OnTutorialClick();

    void RefreshLayer();
    void SetLayerActive(bool isActive);
    void FadeContent(bool isShown, bool withEase);

    /// The layer steps aside while the player is elsewhere: in a popup that it would cover, the settings, a review or
    /// the support chat.
    bool IsPlayerElsewhere() const;
    /// Whether that popup lies above the layer.
    bool LiesAbove(const IZPopup& popup) const;
    /// Whether the layer would lie over that popup: one that none of the next `reach` steps leads into.
    bool Covers(PopupName name, const IZPopup& popup, int reach) const;
    /// Whether a popup that lies above the layer, such as the no-internet popup, is open, and the steps on hand don't
    /// lead into it.
    bool IsBelowAPopup() const;
    /// While the layer leads, a popup that it would cover waits in the queue.
    bool HoldsBack(PopupName name, const IZPopup& popup) const;
    void LetHeldPopupsGo();

    void OnSettingsClick();
    void OnShowPopup(const OnShowPopupEventArgs& e);
    /// False steps aside for the settings, a review or the support chat; true comes back.
    void SetTutorialSettingsPopupState(bool state);

    Ref<vantrel::Node> _overlay;
    Ref<CanvasGroup> _content;
    Ref<CanvasGroup> _shade;
    Ref<Button> _btnTutorial;
    Ref<ZButton> _btnSettings;
    Ref<vantrel::Node> _arrow;
    Ref<TutorialBubbleComponent> _bubble;

    std::optional<TutorialUIProcessor> _currentProcessor; ///< Of the step that is shown.
    Shared<TutorialStepDbo> _cachedStepDbo;
    Scheduled _activation;
    Tween _contentFade;
    bool _isAside = false;
    bool _isHolding = false; ///< Popups may wait for the layer to let go.
};

} // namespace vantrel
