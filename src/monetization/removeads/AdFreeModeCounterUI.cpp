#include "monetization/removeads/AdFreeModeCounterUI.h"

#include "data/Config.h"
#include "engine/animation/Animator.h"
#include "engine/render/Text.h"
#include "framework/timer/TimerContainer.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "shell/ManagerContainer.h"

#include <cmath>

namespace vantrel {

REGISTER_COMPONENT(AdFreeModeCounterUI);

void AdFreeModeCounterUI::Bind(Binder& scene) {
    scene("TxtTimer", _txtTimer)("BtnRetract", _btnRetract)(".", _animator);
}

void AdFreeModeCounterUI::OnShow() {
    _btnRetract->AddOnClickListener(this, [this] { _animator->SetTrigger("Click"); });
    _timer = TimerContainer::Instance().CreateTimer("AdFreeModeCounterUI");
    _timer->OnTick.RemoveAll(this);
    _timer->OnTick.Add(this, &AdFreeModeCounterUI::OnTimerTick);
    _timer->StopTimer(true);
    // It runs until a tick stops it: more time may be bought meanwhile, and a pause holds only the timer still.
    if (ShowTimeLeft() > 0)
        _timer->StartTimer(Config::TIMER_DEFAULT_INTERVAL, Config::TIMER_DEFAULT_INTERVAL, true);
}

void AdFreeModeCounterUI::OnHide() {
    _btnRetract->RemoveOnClickListener();
    if (_timer)
        _timer->OnTick.RemoveAll(this);
}

double AdFreeModeCounterUI::ShowTimeLeft() {
    const RemoveAdsManager& removeAds = *Managers().RemoveAds;
    if (removeAds.IsActive() && removeAds.ActiveRemoveAds()->IsDurable()) {
        _txtTimer->SetText("FOREVER");
        return 0;
    }
    const double seconds = removeAds.IsActive() ? ZTimeUtil::SecondsLeft(removeAds.ActiveRemoveAds()->StartDate,
                                                                         removeAds.ActiveRemoveAds()->EndDate)
                                                : 0;
    _txtTimer->SetText(seconds > 0 ? ZTimeUtil::Format(std::ceil(seconds), ZTimeFormatStyle::HH_MM_SS) : "EXPIRED");
    return seconds;
}

void AdFreeModeCounterUI::OnTimerTick() {
    if (ShowTimeLeft() <= 0)
        _timer->StopTimer(true);
}

} // namespace vantrel
