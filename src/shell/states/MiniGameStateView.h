#pragma once

#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZView.h"

namespace vantrel {

class MiniGameScoreboardControllerView;
class PopupArea;

struct MiniGameStateModel : ZModel<> {};

/// The layers of the mini-game's screen, in the same drawing orders as those of the main screen.
class MiniGameStateView final : public ZView<MiniGameStateModel> {
public:
    Ref<vantrel::MiniGameScoreboardControllerView> MiniGameScoreboardControllerView;
    Ref<vantrel::Node> MainCanvasSafeArea; ///< For the mini-game's own screens.
    Ref<vantrel::Node> PopupContainer;
    Ref<vantrel::Node> OverlayContainer;

    void Bind(Binder& scene) override;

private:
    void OnBegin() override;
    void OnEnd() override;

    Ref<PopupArea> _popupArea;
};

} // namespace vantrel
