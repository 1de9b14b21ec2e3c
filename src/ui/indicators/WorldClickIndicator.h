#pragma once

#include "engine/animation/Tween.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Button;
class ClickHandAnimView;
class Slider;
class WorldClickAnimView;
class ZTimer;
struct WorldClickIndicatorWorldClickGiveRewardEventArgs;

struct WorldClickIndicatorData {
    bool AllowShowBubble = false; ///< The hint for a player's first event.
};

/// A disco ball, and a bar that taps on it fill while time drains it. The ClickUIManager times and pays the event.
class WorldClickIndicator final : public ZBehaviour<WorldClickIndicatorData> {
public:
    Event<> OnBtnWorldClickedEvent;
    /// The bar is full.
    Event<> OnEventCompletedEvent;

    void Bind(Binder& scene) override;

    /// Plays the exit, at whose end it hides itself.
    void HideWorldClickEvent();
    /// Of the ball.
    Vec2 WorldPosition() const;

private:
    void OnShow() override;
    void OnHide() override;
    void AddEvents();

    void OnBtnWorldClicked();
    void OnTimerTick();
    void OnTimerRestart();
    void OnGiveReward(const WorldClickIndicatorWorldClickGiveRewardEventArgs& e) const;

    void Charge();
    void MoveSlider(float value);
    void MoveSpaceShip();

    Ref<Button> _btnWorld;
    Ref<Slider> _progressSlider;
    Ref<vantrel::Node> _spaceShipTransform;
    Ref<vantrel::Node> _fillTransform;
    Ref<vantrel::Node> _bubbleContainer;
    Ref<ClickHandAnimView> _clickHandAnimView;
    Ref<WorldClickAnimView> _worldClickAnimView;

    Shared<ZTimer> _timer;
    Tween _sliderTween;
    Tween _spaceShipTween;
    float _sliderValue = 0; ///< From 0 to 1. The slider follows it.
    int _tapCount = 0;
    bool _didEventFinished = false;
};

} // namespace vantrel
