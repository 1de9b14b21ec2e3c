#include "screens/boosters/BoosterScreens.h"

#include "economy/boosters/BoosterManager.h"
#include "engine/ui/Slider.h"
#include "shell/ManagerContainer.h"

namespace vantrel::BoosterScreens {

Tween MoveBar(Slider& bar, double value, float seconds) {
    Tweens::KillAll(bar);
    const auto to = static_cast<float>(value);
    if (seconds <= 0) {
        bar.SetValue(to);
        return {};
    }
    return Tweens::Value(&bar, bar.Value(), to, seconds, [&bar](float now) { bar.SetValue(now); }).Ease(Ease::Linear);
}

void StopListening(const Object* screen) {
    BoosterManager& boosters = *Managers().Booster;
    boosters.OnBoosterActivateStartEvent.RemoveAll(screen);
    boosters.OnBoosterActivatedEvent.RemoveAll(screen);
    boosters.OnBoosterFinishedEvent.RemoveAll(screen);
    boosters.OnBoostersCheckEvent.RemoveAll(screen);
    boosters.OnGiveBoosterFreeRewardSuccessEvent.RemoveAll(screen);
    boosters.OnGiveBoosterFreeRewardFailedEvent.RemoveAll(screen);
}

} // namespace vantrel::BoosterScreens
