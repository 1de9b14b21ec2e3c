#include "monetization/removeads/AdFreeModeCounterUI.h"

#include "engine/animation/Animator.h"
#include "engine/render/Text.h"
#include "framework/timer/TimerContainer.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "shell/ManagerContainer.h"

#include <cmath>
#include <limits>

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
    _shownText.clear();
    // It runs until a tick stops it: more time may be bought meanwhile, and a pause holds only the timer still. It
    // ticks at every frame, since a reply of the backend may set the clock either way at any frame.
    if (ShowTimeLeft() > 0)
        _timer->StartTimer(0, std::numeric_limits<double>::infinity(), false);
}

void AdFreeModeCounterUI::OnHide() {
    _btnRetract->RemoveOnClickListener();
    if (_timer)
        _timer->OnTick.RemoveAll(this);
}

double AdFreeModeCounterUI::ShowTimeLeft() {
    const RemoveAdsManager& removeAds = *Managers().RemoveAds;
    if (removeAds.IsActive() && removeAds.ActiveRemoveAds()->IsDurable()) {
        _shownText = "FOREVER";
        _txtTimer->SetText(_shownText);
        return 0;
    }
    const double seconds = removeAds.IsActive() ? ZTimeUtil::SecondsLeft(removeAds.ActiveRemoveAds()->StartDate,
                                                                         removeAds.ActiveRemoveAds()->EndDate)
                                                : 0;
    // Drawn again only when the whole seconds change.
    const double shown = seconds > 0 ? std::ceil(seconds) : 0;
    if (std::exchange(_shownSeconds, shown) != shown || _shownText.empty()) {
        _shownText = seconds > 0 ? ZTimeUtil::Format(shown, ZTimeFormatStyle::HH_MM_SS) : "EXPIRED";
        _txtTimer->SetText(_shownText);
    }
    return seconds;
}

void AdFreeModeCounterUI::OnTimerTick() {
    if (ShowTimeLeft() <= 0)
        _timer->StopTimer(true);
}

} // namespace vantrel
