#pragma once

#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZView.h"

namespace vantrel {

class GameMenuView;
class GameSectorView;
class PopupArea;
class ScoreboardControllerView;

struct GameStateModel : ZModel<> {};

/// The layers of the main screen.
class GameStateView final : public ZView<GameStateModel> {
public:
    Ref<vantrel::GameSectorView> GameSectorView;

    // TODO(#10): ProductMenuView and GalaxyMenuView.

    // TODO(#11): StoreMenuView.

    // TODO(#12): TutorialUIContainer, ClickUIContainer and DimmingUIContainer.

    Ref<vantrel::GameMenuView> GameMenuView;
    Ref<vantrel::ScoreboardControllerView> ScoreboardControllerView;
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
};

} // namespace vantrel
