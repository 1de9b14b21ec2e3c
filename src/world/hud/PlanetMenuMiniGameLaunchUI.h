#pragma once

#include "data/minigame/ClawMachineMiniGameData.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Text;
class ZButton;
class ZTimer;

struct PlanetMenuMiniGameLaunchUIData {
    Shared<vantrel::ClawMachineMiniGameData> ClawMachineMiniGameData; ///< Without it there is no countdown.
};

/// The claw machine's button. It counts down to the next claws from the machine's saved state, and changes none of it.
class PlanetMenuMiniGameLaunchUI final : public ZBehaviour<PlanetMenuMiniGameLaunchUIData> {
public:
    Event<> OnMiniGameLaunchButtonClickedEvent;

    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnRefresh() override;

    void InitTimer();
    void RefreshChilds();
    void OnTimerTick(float elapsed);

    Ref<vantrel::Node> _timerContainer;
    Ref<Text> _txtClawTimer;
    Ref<ZButton> _btnLaunchButton;
    Shared<ZTimer> _timer;
    float _timeLeftToNextTicket = 0;
};

} // namespace vantrel
