#pragma once

#include "framework/ui/ZBehaviour.h"
#include "world/hud/PlanetMenuModel.h"

namespace vantrel {

class Button;
class PlanetMenuBoosterController;
class Text;
class TooltipInvokerComponent;
class ZButton;

/// The buttons of the ad campaign and of the two booster slots, each with the time that it has left.
class PlanetMenuNavigationBarUI final : public ZBehaviour<PlanetMenuPartData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void AddEvents(bool followTutorial);
    void RemoveEvents();

    void RefreshAdCampaignDuration();
    void RefreshTutorial();
    void OnAdCampaignButtonClicked();
    void OnBoostersButtonClicked();

    Ref<PlanetMenuBoosterController> _boosterController;
    Ref<ZButton> _btnAdCampaign;
    Ref<Button> _btnBooster1;
    Ref<Button> _btnBooster2;
    Ref<Text> _txtAdCampaignMultiplier;
    Ref<Text> _txtAdCampaignDuration;
    Ref<TooltipInvokerComponent> _tooltipInvoker; ///< Of the task button, which does nothing itself.
    Ref<vantrel::Node> _containerAdCampaignDuration;
};

} // namespace vantrel
