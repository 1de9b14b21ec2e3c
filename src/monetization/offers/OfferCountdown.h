#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

#include <optional>

namespace vantrel {

class Text;
class ZButton;
class ZTimer;
struct StarterOfferDbo;
struct SuperDealOfferDbo;

/// The time that an offer has left, by the game's clock at every frame. At its end it reads "EXPIRED" and turns the
/// offer's button off, except for the last starter offer, which stays on sale and only loses its countdown; a clock
/// set back before the end shows the offer again.
class OfferCountdown final : public Component {
public:
    void Bind(Binder& scene) override;

    // Countdowns with one `timerId` share a timer. The button may be empty.
    void Begin(std::string_view timerId, const StarterOfferDbo& offer, const Ref<ZButton>& button);
    void Begin(std::string_view timerId, const SuperDealOfferDbo& offer, const Ref<ZButton>& button);
    /// Leaves the timer running for the others.
    void End();
    /// Ends, and stops the timer too.
    void Stop();

private:
    void Run(std::string_view timerId, const Ref<ZButton>& button);
    void Draw();

    Ref<Text> _txtRemainingTime;
    Ref<ZButton> _button;
    Shared<ZTimer> _timer;
    DateTime _startDate;
    DateTime _endDate;
    bool _staysOnSale = false;
    /// The whole seconds last drawn, -1 for "EXPIRED"; empty before the first drawing.
    std::optional<double> _drawnSeconds;
};

} // namespace vantrel
