#include "monetization/offers/OfferCountdown.h"

#include "data/store/OfferDbo.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/timer/TimerContainer.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"

#include <cmath>
#include <limits>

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
    _drawnSeconds.reset();
    _timer = TimerContainer::Instance().CreateTimer(timerId);
    _timer->OnTick.Add(this, &OfferCountdown::Draw);
    _timer->OnStop.Add(this, &OfferCountdown::Draw);
    Draw();
    // At every frame, with no end of its own, for as long as it is shown: a reply of the backend may set the clock
    // either way, past the offer's end or back before it.
    _timer->StartTimer(0, std::numeric_limits<double>::infinity(), false);
}

void OfferCountdown::Draw() {
    const double seconds = ZTimeUtil::SecondsLeft(_startDate, _endDate);
    const bool isExpired = seconds <= 0;
    // Whole seconds are shown, and drawn again only when they change.
    const double shown = isExpired ? -1 : std::trunc(seconds);
    if (std::exchange(_drawnSeconds, shown) == shown)
        return;
    Node().SetActive(!(isExpired && _staysOnSale));
    _txtRemainingTime->SetText(isExpired ? "EXPIRED" : ZTimeUtil::Format(seconds, ZTimeFormatStyle::HH_MM_SS));
    if (_button) {
        _button->SetDisable(isExpired && !_staysOnSale);
        _button->SetInteractible(!isExpired || _staysOnSale);
    }
}

} // namespace vantrel
