/*
 * A popup for one sector, handed over as shared data, with hooks for its show, the end of its show
 * animation and its hide.
 */
#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class SectorPlanetIconComponent;
class Text;
class ZButton;
struct SectorDbo;

struct SectorDiscoveredPopupData {
    // Read without a null check, so it must be set. The qualifier is needed because the member
    // bears its type's name.
    Shared<vantrel::SectorDbo> SectorDbo;
};

/// Celebrates a sector whose unlock has just ended.
class SectorDiscoveredPopup final : public ZPopup<SectorDiscoveredPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnPopupShowAnimationFinished() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnBtnOkClick();

    bool IsTutorialSector() const;
    void TutorialAction();
    void TutorialHideAction();

    Ref<ZButton> _btnOk;
    Ref<SectorPlanetIconComponent> _imgPlanet;
    Ref<Text> _txtSectorNo;
    Ref<Text> _txtPlanet;
    Ref<Text> _txtPlanetUnlocked;
};

} // namespace vantrel
