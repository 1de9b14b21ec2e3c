#pragma once

#include "economy/taps/SpaceshipManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vantrel {

class AnimEventHandler;
class Animator;
class Button;
class SectorCashIconComponent;

struct UFORocketButtonClickedEventArgs {
    vantrel::SpaceShipType SpaceShipType{};
    int Duration = 0; ///< Left for the planet view to fill.
};

/// A passing spaceship: it flies in, hops along its waypoints with a rest at each, and leaves. A tap holds it until it
/// is told to go on or to leave. One without a button only flies by.
class UFORocketAnimView final : public Component {
public:
    Event<UFORocketButtonClickedEventArgs> OnUFORocketButtonClicked;
    /// Raised as the ship starts to leave.
    Event<> OnResetSpaceShipTimerEvent;

    void Bind(Binder& scene) override;
    void AddEvents();
    void RemoveEvents();

    void EnterScreen();
    void ExitScreen();
    void StallUFO() { _movementTween.Pause(); }
    void ReadyToMove();
    void OnAppExitEvent() { StallUFO(); }
    /// Goes on like ReadyToMove, but a tap still holds it at its next waypoint.
    void OnAppEnterEvent();

private:
    void OnActivateIdleAnimation();
    void OnUFORocketButtonClick();
    void MoveUFO();
    void OnWaypointReached();
    Routine Rest();
    void StopMoving();
    void LeaveScreen();
    void ReadyForNextEntrance();

    Ref<Animator> _animator;
    Ref<Button> _btnUFORocket;
    std::vector<Ref<vantrel::Node>> _posList;
    Ref<vantrel::Node> _exitTransform;
    SpaceShipType _type{};
    Ref<AnimEventHandler> _animEventHandler;
    Ref<SectorCashIconComponent> _imgSectorCash;

    Vec2 _initialPos;       ///< Anchored.
    std::size_t _index = 0; ///< Of the next waypoint.
    Tween _movementTween;
    Tween _exitTween;
    Scheduled _rest;
    bool _reachedTarget = false;
    bool _popupActive = false;
};

} // namespace vantrel
