/*
 * Declares the main screen's view, whose layers are bound from the scene once and then used by
 * others. The public references serve the controller and the managers, while the private ones are
 * driven by the view itself as it begins and ends.
 */
#pragma once

#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZView.h"

namespace vantrel {

class ClickUIContainer;
class DimmingUIContainer;
class GalaxyMenuView;
class GameMenuView;
class GameSectorView;
class PopupArea;
class ProductMenuView;
class ScoreboardControllerView;
class StoreMenuView;
class SupportUIView;
class TutorialUIContainer;

// Adds no data. Its presence is the signal: a controller without a model has ended, and a delayed
// re-begin then does nothing.
struct GameStateModel : ZModel<> {};

/// The layers of the main screen.
class GameStateView final : public ZView<GameStateModel> {
public:
    // The member bears its type's name, hence the vantrel:: in front of the type here and below.
    Ref<vantrel::GameSectorView> GameSectorView;

    Ref<vantrel::ProductMenuView> ProductMenuView;
    Ref<vantrel::GalaxyMenuView> GalaxyMenuView;

    Ref<vantrel::StoreMenuView> StoreMenuView;
    Ref<vantrel::GameMenuView> GameMenuView;
    Ref<vantrel::ScoreboardControllerView> ScoreboardControllerView;
    Ref<vantrel::TutorialUIContainer> TutorialUIContainer;
    // MainGameState passes this node, TooltipContainer and OverlayContainer to their managers at
    // each begin.
    Ref<vantrel::Node> PopupContainer;
    Ref<vantrel::Node> TooltipContainer;
    Ref<vantrel::Node> SupportContainer;
    Ref<vantrel::Node> OverlayContainer;

    void Bind(Binder& scene) override;

    void ShowSupportUI();
    void HideSupportUI();

private:
    void OnBegin() override;
    void OnEnd() override;

    Ref<PopupArea> _popupArea;
    Ref<SupportUIView> _supportUIView;
    Ref<ClickUIContainer> _clickUIContainer;
    Ref<DimmingUIContainer> _dimmingUIContainer;
};

} // namespace vantrel
