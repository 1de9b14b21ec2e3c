/*
 * Shows the planet's scrolling factory list and lets the two spaceships pass over it. A roll from
 * the spaceship manager picks a ship, stores its reward data and sends it in; the ship's click and
 * departure come back as events, which the view passes up to its controller. Scrolling relies on
 * the factory height that the controller measures after making the factories.
 */
#include "world/planet/PlanetView.h"

#include "data/Config.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZEventExtension.h"
#include "framework/widgets/ZScrollRectExtension.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "ui/effects/ShakeComponent.h"
#include "world/hud/PlanetMenuView.h"
#include "world/planet/PlanetModel.h"
#include "world/planet/UFORocketAnimView.h"

namespace vantrel {

REGISTER_COMPONENT(PlanetView);

namespace {

constexpr float SNAP_DURATION = 0.5f;
constexpr float TUTORIAL_SNAP_DELAY = 1;

} // namespace

void PlanetView::Bind(Binder& scene) {
    scene("FactoryList", _zScrollRectExtension)("FactoryContainer", FactoryContainer)(".", _shakeComponent);
    scene("UFO", _ufoAnimView)("Rocket", _rocketAnimView);
    scene("PlanetMenu", PlanetMenuView);
}

void PlanetView::OnBegin() {
    Node().SetName("PlanetView");
    Node().SetActive(true);
    AddEvents();
    _shakeComponent->Begin();
}

// Events go before the model, because a roll arriving in between would write to a model that is
// gone.
void PlanetView::OnEnd() {
    RemoveEvents();
    Node().SetActive(false);
    _model = nullptr;
    _shakeComponent->End();
}

void PlanetView::OnAddEvents() {
    Managers().Spaceship->OnRollForUFORocketSequence.Add(this, &PlanetView::OnRollForUFORocketSequenceEvent);
    for (const Ref<UFORocketAnimView>& ship : {_rocketAnimView, _ufoAnimView}) {
        // The ships attach their own button and animation handlers only when told to, so their
        // AddEvents and RemoveEvents have to be paired with this view's.
        ship->AddEvents();
        ship->OnUFORocketButtonClicked.Add(this, &PlanetView::OnUFORocketButtonClicked);
        ship->OnResetSpaceShipTimerEvent.Add(this, &PlanetView::OnResetSpaceShipTimer);
    }
}

void PlanetView::OnRemoveEvents() {
    Managers().Spaceship->OnRollForUFORocketSequence.RemoveAll(this);
    for (const Ref<UFORocketAnimView>& ship : {_rocketAnimView, _ufoAnimView}) {
        ship->RemoveEvents();
        ship->OnUFORocketButtonClicked.RemoveAll(this);
        ship->OnResetSpaceShipTimerEvent.RemoveAll(this);
    }
}

void PlanetView::SnapToFactory(int slotIndex) {
    _zScrollRectExtension->SnapToVerticalPosition(slotIndex, SNAP_DURATION, UIConfig::FACTORY_HEIGHT());
}

void PlanetView::SnapToFactoryTutorial() {
    // Slots count from zero, so the count less one is the last factory.
    _zScrollRectExtension->SnapToVerticalPosition(Config::FACTORY_COUNT_PER_SECTOR - 1,
                                                  Config::SHOW_FACTORY_TUTORIAL_DURATION, UIConfig::FACTORY_HEIGHT(),
                                                  TUTORIAL_SNAP_DELAY);
}

void PlanetView::ExitRocket() {
    _rocketAnimView->ExitScreen();
}

void PlanetView::RocketReadyToMove() {
    _rocketAnimView->ReadyToMove();
}

// A roll is dropped while a ship is on screen. Otherwise the stored ratio and duration would
// change under that ship, and a click on it would offer the reward of another.
void PlanetView::OnRollForUFORocketSequenceEvent(const RollForSpaceshipSequenceEventArgs& args) {
    if (AnimConfig::IS_UFOROCKET_ACTIVE())
        return;
    _model->CoinRequireRatio = args.CoinRequireRatio;
    _duration = args.Duration;
    if (args.SpaceShipType == SpaceShipType::Rocket) {
        // Incremented before it is sent, so the first rocket reports 1. The count belongs to this
        // view and is not reset when the view ends.
        Analytics().Firebase->RocketAdAppear({.Count = ++_rocketAdAppearCount});
        _rocketAnimView->EnterScreen();
    } else {
        Analytics().SendEvent(UfoAdAppearAnalyticEvent{});
        _ufoAnimView->EnterScreen();
    }
}

void PlanetView::OnUFORocketButtonClicked(const UFORocketButtonClickedEventArgs& args) {
    // The ship knows only its type, so the duration stored at the roll is added here.
    OnBtnUFOClickEvent({.SpaceShipType = args.SpaceShipType, .Duration = _duration});
}

void PlanetView::OnResetSpaceShipTimer() {
    ZEventExtension::Raise(OnResetSpaceShipTimerEvent, this);
}

} // namespace vantrel
