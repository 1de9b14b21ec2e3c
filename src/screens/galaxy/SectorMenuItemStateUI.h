#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Image;
class SectorPlanetIconComponent;
class Text;
class TooltipInvokerComponent;
struct SectorDbo;
struct SectorDownloadProcessEventsArgs;

struct SectorMenuItemStateUIData {
    Shared<vantrel::SectorDbo> SectorDbo;
};

/// The look of a sector on the galaxy map in one of its states. The looks of one item share its planet, and are hidden
/// whether or not they were shown.
class SectorMenuItemStateUI : public ZBehaviour<SectorMenuItemStateUIData> {
public:
    void BindBase(Binder& scene) final;

protected:
    enum class PlanetLook { Lit, Grey };

    SectorDbo& Sector() const { return *Data().SectorDbo; }
    void InitPlanet(PlanetLook look);

private:
    Ref<SectorPlanetIconComponent> _imgPlanet;
};

class SectorMenuItemUnlockedStateUI final : public SectorMenuItemStateUI {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;

    Ref<Text> _txtPrestigeCount;
    Ref<vantrel::Node> _currentSectorIndicatorImg;
    Ref<vantrel::Node> _prestigeContainer;
};

/// A sector out of reach, with a tooltip that says why.
class SectorMenuItemClosedStateUI : public SectorMenuItemStateUI {
public:
    void Bind(Binder& scene) final;

private:
    void OnShow() final;
    void OnHide() final;
    virtual std::string Reason() const = 0;

    Ref<TooltipInvokerComponent> _tooltipInvoker;
};

class SectorMenuItemLockedStateUI final : public SectorMenuItemClosedStateUI {
    std::string Reason() const override;
};

class SectorMenuItemNotAvailableStateUI final : public SectorMenuItemClosedStateUI {
    std::string Reason() const override { return "Coming Soon"; }
};

class SectorMenuItemDownloadingStateUI final : public SectorMenuItemStateUI {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void RefreshChilds();
    void OnDownloadProcess(const SectorDownloadProcessEventsArgs& e);
    void SetFill(float fraction);

    Ref<Text> _txtFillPercentage;
    Ref<Image> _fillImg;
};

} // namespace vantrel
