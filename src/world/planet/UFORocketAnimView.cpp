/*
 * Flies one spaceship along a list of waypoints, resting at each, and then off the screen.
 * EnterScreen resets and shows the ship, the animator's idle event starts the first leg, and each
 * arrival starts a rest that leads to the next leg. A click holds the ship until ReadyToMove or
 * ExitScreen is called. A global flag, shared by both ships, is set on entry and cleared as soon
 * as the ship begins to leave.
 */
#include "world/planet/UFORocketAnimView.h"

#include "data/Config.h"
#include "data/line/SectorDataHelper.h"
#include "data/line/SectorDbo.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "framework/log/ZEventExtension.h"
#include "framework/ui/AnimEventHandler.h"
#include "ui/components/SectorCashIconComponent.h"

namespace vantrel {

REGISTER_COMPONENT(UFORocketAnimView);

namespace {

constexpr float FLIGHT_DURATION = 1;
constexpr float REST_DURATION = 1;

} // namespace

void UFORocketAnimView::Bind(Binder& scene) {
    scene(".", _animator)(".", _animEventHandler)("../Waypoints", _posList)("../Exit", _exitTransform);
    scene("SectorCashIcon", _imgSectorCash).Optional("BtnRocket", _btnUFORocket).Value("ship", _type);
    // Taken before any flight has moved the node, as each entrance starts from here.
    _initialPos = Node().AnchoredPosition;
}

void UFORocketAnimView::AddEvents() {
    if (_btnUFORocket)
        _btnUFORocket->OnClick.Add(this, &UFORocketAnimView::OnUFORocketButtonClick);
    _animEventHandler->OnActivateIdleAnimation.Add(this, &UFORocketAnimView::OnActivateIdleAnimation);
}

void UFORocketAnimView::RemoveEvents() {
    if (_btnUFORocket)
        _btnUFORocket->OnClick.RemoveAll(this);
    _animEventHandler->OnActivateIdleAnimation.RemoveAll(this);
}

void UFORocketAnimView::EnterScreen() {
    // The last flight may still be on its way out.
    ReadyForNextEntrance();
    Node().SetActive(true);
    _animator->SetBool("Enter", true);
    if (_btnUFORocket)
        _btnUFORocket->Interactable = true;
    AnimConfig::IS_UFOROCKET_ACTIVE() = true;
    _imgSectorCash->Show({.SectorId = SectorDataHelper::GetCurrentSector()->Id, .OutlineVisible = false});
}

void UFORocketAnimView::ExitScreen() {
    if (_btnUFORocket)
        _btnUFORocket->Interactable = false;
    LeaveScreen();
}

void UFORocketAnimView::ReadyToMove() {
    // Lowered so that the rests after this one lead on to the next leg again.
    _popupActive = false;
    OnAppEnterEvent();
}

void UFORocketAnimView::OnAppEnterEvent() {
    // At a waypoint the next leg starts; between two waypoints the present leg is resumed.
    if (_reachedTarget)
        MoveUFO();
    else
        _movementTween.Resume();
}

void UFORocketAnimView::OnActivateIdleAnimation() {
    // A new leg would kill the exit flight, and with it the reset that runs on its completion.
    if (!_exitTween.IsActive())
        MoveUFO();
}

void UFORocketAnimView::OnUFORocketButtonClick() {
    StallUFO();
    _popupActive = true;
    ZEventExtension::Raise(OnUFORocketButtonClicked, this, {.SpaceShipType = _type});
}

// With three waypoints, three calls fly to 0, 1 and 2 and the fourth leaves the screen. An empty
// list leaves at once.
void UFORocketAnimView::MoveUFO() {
    if (_index >= _posList.size())
        return LeaveScreen();
    StopMoving();
    _movementTween = Tweens::WorldMove(*this, _posList[_index++]->WorldPosition(), FLIGHT_DURATION)
                         .OnComplete(this, &UFORocketAnimView::OnWaypointReached);
}

void UFORocketAnimView::OnWaypointReached() {
    _reachedTarget = true;
    _rest = StartRoutine(Rest());
}

Routine UFORocketAnimView::Rest() {
    co_await Seconds(REST_DURATION);
    // If a popup is open the ship stays put, and ReadyToMove later finds the target reached and
    // flies on.
    if (!_popupActive)
        MoveUFO();
}

// Run before each new flight, so that an old tween or rest cannot move the ship against it.
void UFORocketAnimView::StopMoving() {
    _movementTween.Kill();
    _exitTween.Kill();
    _rest.Stop();
    _reachedTarget = false;
}

void UFORocketAnimView::LeaveScreen() {
    StopMoving();
    _popupActive = false;
    // Cleared at the start of the exit, so the other ship may enter while this one is still flying
    // out.
    AnimConfig::IS_UFOROCKET_ACTIVE() = false;
    _exitTween = Tweens::WorldMove(*this, _exitTransform->WorldPosition(), FLIGHT_DURATION)
                     .OnComplete(this, &UFORocketAnimView::ReadyForNextEntrance);
    ZEventExtension::Raise(OnResetSpaceShipTimerEvent, this);
}

/// Leaves the flag alone: by now it may stand for the other ship.
void UFORocketAnimView::ReadyForNextEntrance() {
    StopMoving();
    // The next entrance begins again at the first waypoint.
    _index = 0;
    _animator->SetBool("Enter", false);
    Node().AnchoredPosition = _initialPos;
    Node().SetActive(false);
}

} // namespace vantrel
