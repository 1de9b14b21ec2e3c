#include "monetization/offers/OfferCountdown.h"

#include "data/Config.h"
#include "data/store/OfferDbo.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/timer/TimerContainer.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"

namespace vantrel {

REGISTER_COMPONENT(OfferCountdown);

void OfferCountdown::Bind(Binder& scene) {
    scene("TxtRemainingTime", _txtRemainingTime);
}

void OfferCountdown::Begin(std::string_view timerId, const StarterOfferDbo& offer, const Ref<ZButton>& button) {
    _startDate = offer.StartDate;
    _endDate = offer.EndDate;
    _staysOnSale = offer.IsLast();
    Run(timerId, button);
}

void OfferCountdown::Begin(std::string_view timerId, const SuperDealOfferDbo& offer, const Ref<ZButton>& button) {
    _startDate = offer.StartDate;
    _endDate = offer.StartDate + TimeSpan::FromHours(offer.Duration);
    _staysOnSale = false;
    Run(timerId, button);
}

void OfferCountdown::End() {
    if (const Shared<ZTimer> timer = std::exchange(_timer, nullptr)) {
        timer->OnTick.RemoveAll(this);
        timer->OnStop.RemoveAll(this);
    }
}

void OfferCountdown::Stop() {
    if (_timer)
        _timer->StopTimer(false);
    End();
}

void OfferCountdown::Run(std::string_view timerId, const Ref<ZButton>& button) {
    End();
    _button = button;
    _timer = TimerContainer::Instance().CreateTimer(timerId);
    _timer->OnTick.Add(this, &OfferCountdown::Draw);
    _timer->OnStop.Add(this, &OfferCountdown::Draw);
    Draw();
}

void OfferCountdown::Draw() {
    const double seconds = ZTimeUtil::SecondsLeft(_startDate, _endDate);
    const bool isExpired = seconds <= 0;
    Node().SetActive(!(isExpired && _staysOnSale));
    _txtRemainingTime->SetText(isExpired ? "EXPIRED" : ZTimeUtil::Format(seconds, ZTimeFormatStyle::HH_MM_SS));
    if (_button) {
        _button->SetDisable(isExpired && !_staysOnSale);
        _button->SetInteractible(!isExpired || _staysOnSale);
    }
    // Also when a shared timer has run out on an offer that ended sooner.
    if (!isExpired)
        _timer->StartTimer(Config::TIMER_DEFAULT_INTERVAL, seconds, false);
}

} // namespace vantrel
