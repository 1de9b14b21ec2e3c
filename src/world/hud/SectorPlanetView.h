#pragma once

#include "engine/animation/Tween.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZView.h"

namespace vantrel {

class Canvas;
class SectorPlanetIconComponent;
class ZButton;
struct PlanetDbo;

struct SectorPlanetModel final : ZModel<PlanetDbo> {};

/// The planet in the middle of the head-up menu. It makes way for the disco ball of a world-click event.
class SectorPlanetView final : public ZView<SectorPlanetModel> {
public:
    void Bind(Binder& scene) override;

private:
    void OnBegin() override;
    void OnEnd() override { RemoveEvents(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void HidePlanetContainer();
    void ShowPlanetContainer();

    Ref<Canvas> _canvas;
    Ref<vantrel::Node> _planetContainer;
    Ref<vantrel::Node> _orbitContainer;
    Ref<ZButton> _btnPlanet;
    Ref<SectorPlanetIconComponent> _imgPlanet;
    Sequence _change;
};

} // namespace vantrel
