#pragma once

#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZView.h"

namespace vantrel {

class SectorMenuItemStateUI;
class Text;
class ZButton;
struct SectorDbo;
struct SectorStateChangeEventArgs;

struct GalaxyMenuSectorItemModel : ZModel<SectorDbo> {};

struct GalaxyMenuSectorItemSelectSectorEventArgs {
    Shared<vantrel::SectorDbo> SectorDbo;
};

/// One sector on the galaxy map: its planet, its name, and the look of the state that it is in.
class GalaxyMenuSectorItemView final : public ZView<GalaxyMenuSectorItemModel> {
public:
    Event<GalaxyMenuSectorItemSelectSectorEventArgs> OnGalaxyMenuSectorItemSelectSectorEvent;

    void Bind(Binder& scene) override;

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void SetState();
    void HideAllStateObjects();
    void OnSectorStateChange(const SectorStateChangeEventArgs& e);
    void OnSectorButtonClick();

    Ref<Text> _txtSectorNo;
    Ref<Text> _txtPlanetName;
    std::vector<Ref<SectorMenuItemStateUI>> _stateUIs; ///< In the order of SectorState.
    Ref<ZButton> _btnSector;
};

} // namespace vantrel
