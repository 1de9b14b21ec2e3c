#pragma once

#include "engine/core/Event.h"
#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZView.h"

namespace vantrel {

class PlanetController;
struct SectorDbo;

struct GameSectorModel : ZModel<SectorDbo> {};

/// The part of the main screen that the planet is made in.
class GameSectorView final : public ZView<GameSectorModel> {
public:
    Ref<vantrel::Node> PlanetViewContainer;

    void Bind(Binder& scene) override;

private:
    void OnBegin() override;
    void OnEnd() override;
};

/// Makes the current sector's planet, and takes it down again.
class GameSectorController final : public ZController<GameSectorModel, GameSectorView> {
public:
    Event<> OnResetSpaceShipTimerEvent;

    Ref<vantrel::PlanetController> PlanetController;

private:
    void OnBegin() override;
    void OnEnd() override;

    void InitializePlanetMVC();
    void DeInitializePlanetMVC();
    void OnResetSpaceShipTimer();
};

} // namespace vantrel
