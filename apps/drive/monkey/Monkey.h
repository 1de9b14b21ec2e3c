#pragma once

#include "../autoplay/Hands.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

#include <deque>
#include <span>

namespace vantrel {

class Driver;
class HeadlessHost;

/// Tries to break the game: random input, mixed with pauses, restarts, kills, clock jumps and a bad network. The same
/// seed, start and saved game give the same run.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    /// Ends on the planet, with the network on. When a callback throws or an invariant does not hold, it prints the
    /// latest moves, leaves monkey.png in the data folder and throws.
    void Play(int inputs);

private:
    struct Move {
        int Weight;
        void (Monkey::*Make)();
    };

    void MakeOneOf(std::span<const Move> moves);
    void Note(std::string move);
    void FindTheWayBack();
    void CompareGems();

    void TapControl();
    void HammerControl();
    void TapWithTwoFingers();
    void HoldControl();
    void TapAnywhere();
    void Drag();
    void TurnWheel();
    void Type();

    void Linger();
    void Pause();
    void Restart();
    void Kill();
    void JumpClock();
    void ChangeNetwork();

    /// A place on a control that is within reach, or anywhere when there is none.
    Vec2 AimAtControl(std::string_view verb);
    const auto& AnyOf(const auto& items) { return items[_random.Range(0, static_cast<int>(std::size(items)))]; }
    Vec2 AnyPoint();
    /// From a second to a month; now and then into the past.
    double AnyGap();
    void RunFrames(int least, int most);

    Driver& _driver;
    HeadlessHost& _game;
    Hands _hands; ///< For the way back.
    Random _random;
    std::deque<std::string> _latestMoves;
};

} // namespace vantrel
