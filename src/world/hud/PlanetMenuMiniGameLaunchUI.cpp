/*
 * Shows how long it is until the claw machine hands out more claws, and passes clicks on its
 * button to whoever listens. On show or refresh the wait is worked out from the saved ticket data
 * and the clock, then a timer lowers it tick by tick and rewrites the text. When that timer stops,
 * InitTimer works the wait out afresh.
 */
#include "world/hud/PlanetMenuMiniGameLaunchUI.h"

#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/timer/TimerContainer.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"

#include <cmath>

namespace vantrel {

namespace {

/// Plays the refills through since the machine was last saved. Negative once they have reached the cap.
double CalculateTimeLeftToNextTicket(const ClawMachineMiniGameData& machine) {
    const ClawMachineMiniGameTicketData& claws = *machine.TicketData;
    // A clock set back behind the save time would give a negative absence; it counts as none.
    const double away = std::max((DateTime::UtcNow() - machine.LastOnlineTime).TotalSeconds(), 0.0);
    const double left = claws.TicketGainTimerLeft - away;
    if (left > 0)
        return left;
    // With 30 seconds left at the save, a period of 60 and 200 seconds away, left is -170. Refills
    // fell due 0, 60 and 120 seconds into that overdue time, so 170 / 60 = 2.83 is rounded up to
    // 3. At one claw a refill and five lacking, 60 - (170 - 120) gives 10 seconds; with only three
    // lacking, the result is -1.
    const auto overdue = static_cast<float>(-left);
    const float period = claws.TicketGainTimerDuration;
    const float refills = overdue / period;
    if (std::ceil(refills) * static_cast<float>(claws.TicketGain) >=
        static_cast<float>(claws.MaxTicket - claws.RemainingTicket))
        return -1;
    return period - (overdue - period * std::floor(refills));
}

} // namespace

REGISTER_COMPONENT(PlanetMenuMiniGameLaunchUI);

void PlanetMenuMiniGameLaunchUI::Bind(Binder& scene) {
    scene("ClawTimer", _timerContainer)("TxtClawTimer", _txtClawTimer)("BtnClawMachine", _btnLaunchButton);
}

void PlanetMenuMiniGameLaunchUI::OnShow() {
    _timer = TimerContainer::Instance().CreateTimer("PlanetMenuMiniGameLaunchUI");
    // Refresh needs the timer made above. It runs before the listeners are added, so the StopTimer
    // within InitTimer cannot call back here.
    Refresh();
    _btnLaunchButton->AddOnClickListener(this, [this] { OnMiniGameLaunchButtonClickedEvent(); });
    _timer->OnTick.Add(this, &PlanetMenuMiniGameLaunchUI::OnTimerTick);
    _timer->OnStop.Add(this, &PlanetMenuMiniGameLaunchUI::InitTimer);
}

void PlanetMenuMiniGameLaunchUI::OnHide() {
    _btnLaunchButton->RemoveOnClickListener();
    _timer->OnTick.RemoveAll(this);
    _timer->OnStop.RemoveAll(this);
}

void PlanetMenuMiniGameLaunchUI::OnRefresh() {
    InitTimer();
    RefreshChilds();
}

void PlanetMenuMiniGameLaunchUI::InitTimer() {
    _timer->StopTimer(false);
    const auto& machine = Data().ClawMachineMiniGameData;
    // No machine, no ticket data or a full stock leaves seconds at zero, which hides the timer
    // just as the -1 of a reached cap does.
    const bool lacksClaws = machine && machine->TicketData && !machine->TicketData->IsTicketMax();
    const double seconds = lacksClaws ? CalculateTimeLeftToNextTicket(*machine) : 0;
    const bool isCounting = seconds > 0;
    _timerContainer->SetActive(isCounting);
    if (!isCounting)
        return;
    _timeLeftToNextTicket = static_cast<float>(seconds);
    _timer->StartTimer(1, _timeLeftToNextTicket, false);
}

void PlanetMenuMiniGameLaunchUI::RefreshChilds() {
    const auto& machine = Data().ClawMachineMiniGameData;
    if (!machine || !machine->TicketData)
        return;
    const std::string time =
        _timeLeftToNextTicket > 0 ? ZTimeUtil::Format(_timeLeftToNextTicket, ZTimeFormatStyle::HH_MM_SS) : "0s";
    _txtClawTimer->SetText(
        fmt::format("{} Claws in\n<color=#00ffff>{}</color>", machine->TicketData->TicketGain, time));
}

void PlanetMenuMiniGameLaunchUI::OnTimerTick(float elapsed) {
    _timeLeftToNextTicket = std::max(_timeLeftToNextTicket - elapsed, 0.0f);
    RefreshChilds();
}

} // namespace vantrel
