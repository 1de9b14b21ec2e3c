/*
 * Shows how far a mini chest is filled and tells listeners when the bar has run full. Showing the
 * view starts a run, and hiding it stops the run before it can report.
 */
#pragma once

#include "data/minigame/ClawMachineMiniGameData.h"
#include "engine/animation/Tween.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Image;
class Text;

struct MiniChestUIData {
    Shared<ClawMachineMiniGameMiniChestData> MiniChestData;
};

/// The bar that mini-chest prizes fill.
class MiniChestUI final : public ZBehaviour<MiniChestUIData> {
public:
    /// The bar has run to its end.
    Event<> OnMiniChestProgressCompletedEvent;

    void Bind(Binder& scene) override;

    float GetProgress() const;
    // Needs Bind to have run, since it dereferences the bound node.
    vantrel::Node& MiniChestBoxTransform() const { return *_imgMiniGameBox; }

private:
    void OnShow() override { Refresh(); }
    void OnRefresh() override;
    void OnHide() override { _fill.Kill(); }
    void OnFilled();

    Ref<Image> _imgMiniGameProgress;
    Ref<vantrel::Node> _imgMiniGameBox;
    Ref<Text> _txtProgress;
    Tween _fill;
};

} // namespace vantrel
