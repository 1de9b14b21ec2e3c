/*
 * Gives the galaxy menu's controller its screen: a close button that asks to leave, the
 * backgrounds, and the item views that are matched to sectors.
 */
#pragma once

#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZView.h"
#include "shell/GameMenuId.h"

namespace vantrel {

class GalaxyMenuSectorItemView;
class ParallaxEffect;
class ZButton;
struct GalaxyDbo;

struct GalaxyMenuModel : ZModel<GalaxyDbo> {};

/// The map of the sectors.
class GalaxyMenuView final : public ZView<GalaxyMenuModel> {
public:
    // Raised by the close button; it does not close the view by itself.
    Event<GameMenuHideEventArgs> OnGalaxyMenuHideEvent;

    void Bind(Binder& scene) override;
    /// At least one for each sector.
    const std::vector<Ref<GalaxyMenuSectorItemView>>& SectorItemViewList() const { return _sectorItemViewList; }

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnBtnHideClick();

    Ref<ZButton> _btnHide;
    // The order matters: the first view takes the first sector of the model's list.
    std::vector<Ref<GalaxyMenuSectorItemView>> _sectorItemViewList;
    Ref<ParallaxEffect> _parallaxEffectBackgrounds;
};

} // namespace vantrel
