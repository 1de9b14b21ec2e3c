#pragma once

#include "engine/core/Event.h"
#include "framework/mvc/ZView.h"

namespace vantrel {

class PlanetMenuView;
class ShakeComponent;
class UFORocketAnimView;
class ZScrollRectExtension;
struct PlanetModel;
struct RollForSpaceshipSequenceEventArgs;
struct UFORocketButtonClickedEventArgs;

/// The list of a planet's factories, the head-up menu over it, and the spaceships that pass by.
class PlanetView final : public ZView<PlanetModel> {
public:
    Event<UFORocketButtonClickedEventArgs> OnBtnUFOClickEvent;
    /// A spaceship is leaving.
    Event<> OnResetSpaceShipTimerEvent;

    Ref<vantrel::Node> FactoryContainer; ///< Holds the factories and the base station, top first.
    Ref<vantrel::PlanetMenuView> PlanetMenuView;

    void Bind(Binder& scene) override;

    void SnapToFactory(int slotIndex);
    /// The slow look down the planet that ends the first tutorial.
    void SnapToFactoryTutorial();
    void ExitRocket();
    void RocketReadyToMove();

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void OnRollForUFORocketSequenceEvent(const RollForSpaceshipSequenceEventArgs& args);
    void OnUFORocketButtonClicked(const UFORocketButtonClickedEventArgs& args);
    void OnResetSpaceShipTimer();

    Ref<ZScrollRectExtension> _zScrollRectExtension;
    Ref<UFORocketAnimView> _ufoAnimView;
    Ref<UFORocketAnimView> _rocketAnimView;
    Ref<ShakeComponent> _shakeComponent;
    int _rocketAdAppearCount = 0;
    int _duration = 0; ///< The seconds of reward that the latest spaceship stands for.
};

} // namespace vantrel
