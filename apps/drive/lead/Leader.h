#pragma once

#include "../PlayTime.h"
#include "../autoplay/Hands.h"
#include "MomentWatch.h"
#include "data/tutorial/TutorialPartId.h"
#include "engine/core/DateTime.h"

namespace vantrel {

/// A new player led through the whole tutorial: taps what it points at, as `follow` does within a part, and between
/// parts does what the next one waits for. It watches for moments all the while. See docs/tutorial.md.
class Leader {
public:
    explicit Leader(HeadlessHost& game);

    /// To the tutorial's end. Throws, naming the step, when that takes more than `limit` seconds.
    void LeadToTheEnd(double limit);
    /// Until `seconds` after the `number`th moment of the kind began in that step ("Core 3"). Throws when the tutorial
    /// ends without it, or `limit` passes.
    void LeadTo(const std::string& step, const std::string& kind, int number, double seconds, double limit);

    const MomentWatch& Watch() const { return _watch; }

private:
    /// One frame, and what the player does in it. False once the tutorial is over.
    bool Play(double limit);
    void Act();
    /// While the tutorial lets go of the player.
    void PlayFreely();
    bool TapIfReached(std::string_view name);
    /// Since the leader began, by the time that passes, which no setting of the device's clock moves: the game's may
    /// be set by a backend's.
    double Seconds() const { return _played.Seconds(); }

    HeadlessHost& _game;
    Hands _hands;
    MomentWatch _watch;
    PlayTime _played;
    int _frames = 0;
    std::set<TutorialPartId> _paidFor; ///< The parts whose start the player has been given the cash for.
};

} // namespace vantrel
