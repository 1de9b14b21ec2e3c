/*
 * Plays the game at random and checks it after each input. Play draws a move from a weighted
 * table, sometimes adds an upset such as a kill or a clock jump, runs a few frames and then tests
 * the invariants. Moves are noted before they are made, so the list printed on a failure includes
 * the one that caused it. The choices come from the single generator _random, so one more or one
 * fewer draw changes the rest of a run.
 */
#include "Monkey.h"

#include "../Driver.h"
#include "../Targets.h"
#include "Invariants.h"
#include "engine/core/Text.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace vantrel {
namespace {

// The first of these is used twice: as a chance of one in 20 for an upset, and as an exact
// interval for the check of the texts.
constexpr int INPUTS_PER_UPSET = 20;
constexpr int INPUTS_PER_WAY_BACK = 150;
constexpr int INPUTS_PER_GEM_CHECK = 600;
constexpr size_t MOVES_TOLD = 25;
/// A slow device's, which gets more play into a run.
constexpr float FRAME = 1.0f / 20;

} // namespace

// The start time is mixed into the seed, so the same seed with another --start gives another run.
// _hands is built from _game, which therefore has to stay declared before it.
Monkey::Monkey(Driver& driver)
    : _driver(driver), _game(driver.Game()), _hands(_game),
      _random(Random(driver.Options().Application.Seed).Next() ^ static_cast<std::uint64_t>(DateTime::UtcNow().Ticks)) {
}

void Monkey::Play(int inputs) {
    // These weights add up to 100, so each is a percentage. Those of the upsets add up to 21,
    // which makes Linger 8 in 21.
    static constexpr Move INPUTS[] = {{66, &Monkey::TapControl},       {6, &Monkey::HammerControl},
                                      {4, &Monkey::TapWithTwoFingers}, {2, &Monkey::HoldControl},
                                      {7, &Monkey::TapAnywhere},       {11, &Monkey::Drag},
                                      {2, &Monkey::TurnWheel},         {2, &Monkey::Type}};
    static constexpr Move UPSETS[] = {{8, &Monkey::Linger}, {5, &Monkey::Pause},     {1, &Monkey::Restart},
                                      {1, &Monkey::Kill},   {2, &Monkey::JumpClock}, {4, &Monkey::ChangeNetwork}};

    // Declared outside the try block so that the handler can tell which input failed.
    int input = 1;
    try {
        for (; input <= inputs; ++input) {
            MakeOneOf(INPUTS);
            if (_random.Range(0, INPUTS_PER_UPSET) == 0)
                MakeOneOf(UPSETS);
            RunFrames(0, 8);
            // Comes before the invariants, so an exception from a callback is reported rather than
            // the bad amount it may have left behind.
            _driver.FailIfThrown();
            Invariants::CheckAmounts();
            if (input % INPUTS_PER_UPSET == 0)
                Invariants::CheckTexts();
            // The last input always ends here too, whatever its number, which is what leaves the
            // player on the planet.
            if (input % INPUTS_PER_WAY_BACK == 0 || input == inputs)
                FindTheWayBack();
            if (input % INPUTS_PER_GEM_CHECK == 0 || input == inputs)
                CompareGems();
        }
    } catch (const std::exception&) {
        fmt::print(stderr, "The monkey's moves up to input {}:\n  {}\n", input,
                   Join({_latestMoves.begin(), _latestMoves.end()}, "\n  "));
        _game.Screenshot(_driver.Options().Application.DataFolder + "/monkey.png");
        throw;
    }
}

// Each weight takes its share off the roll, and the move that brings it below zero is made. With
// INPUTS a roll of 70 becomes 4 after TapControl and -2 after HammerControl, so it hammers. The
// roll is below the total, so some move is always made.
void Monkey::MakeOneOf(std::span<const Move> moves) {
    int total = 0;
    for (const Move& move : moves)
        total += move.Weight;
    int roll = _random.Range(0, total);
    for (const Move& move : moves) {
        roll -= move.Weight;
        if (roll < 0)
            return (this->*move.Make)();
    }
}

// The console gets every move, while the list for the failure report keeps the latest 25.
void Monkey::Note(std::string move) {
    Console::Log("Monkey: " + move);
    _latestMoves.push_back(fmt::format("{} {}", DateTime::UtcNow().ToString(), move));
    if (_latestMoves.size() > MOVES_TOLD)
        _latestMoves.pop_front();
}

void Monkey::FindTheWayBack() {
    Note("go back to the planet");
    // The tutorial's steps in the store wait for the backend.
    _driver.SetNetwork(NetworkCondition::On);
    _hands.ReturnToPlanet();
    _driver.FailIfThrown();
}

// The restart needs the network, which is on by then: 600 is a multiple of 150, so Play has just
// found the way back, and it does so on the last input as well. Keep that multiple when changing
// the intervals.
void Monkey::CompareGems() {
    Note("restart cleanly and count the gems");
    _game.Restart(1);
    FindTheWayBack();
    Invariants::CheckGems(_game);
}

void Monkey::TapControl() {
    _game.TapAt(AimAtControl("tap"));
}

// From 2 to 6 taps, as the upper bound is left out. The point is chosen once, so later taps hit
// whatever the first ones have put there.
void Monkey::HammerControl() {
    const Vec2 point = AimAtControl("hammer");
    for (int taps = _random.Range(2, 7); taps > 0; --taps)
        _game.TapAt(point);
}

/// Both clicks fall in one frame, so the second meets whatever the first has left.
void Monkey::TapWithTwoFingers() {
    const Vec2 points[] = {AimAtControl("first finger on"), AimAtControl("second finger on")};
    // Both fingers go down, a frame runs, then both go up and another frame runs.
    for (const auto touch : {&Input::Press, &Input::Release}) {
        for (int finger = 0; finger < std::ssize(points); ++finger)
            (Input::Instance().*touch)(finger, points[finger]);
        _game.RunFrames(1);
    }
}

void Monkey::HoldControl() {
    const Vec2 point = AimAtControl("hold");
    Input::Instance().Press(Input::MOUSE, point);
    // At 20 frames a second this holds for 0.25 to 2.5 seconds.
    RunFrames(5, 50);
    Input::Instance().Release(Input::MOUSE, point);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    // The path is noted before the tap, which may remove the node.
    const Ref<Node> hit = HitTest(point);
    Note("tap " + (hit ? hit->Path() : "nothing"));
    _game.TapAt(point);
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    // The difference of two points on the screen, so the drag also ends on the screen.
    const Vec2 distance = AnyPoint() - from;
    Note(fmt::format("drag from {:.0f} {:.0f} by {:.0f} {:.0f}", from.X, from.Y, distance.X, distance.Y));
    _game.DragFrom(from, distance, _random.Range(0.03f, 0.3f));
}

void Monkey::TurnWheel() {
    Note("turn the wheel");
    const Vec2 point = AnyPoint();
    Input::Instance().Scroll(point, {0, _random.Range(-9.0f, 9.0f)});
}

void Monkey::Type() {
    // Markup, format placeholders, quotes, letters beyond ASCII and a line break, each of which
    // careless text handling could trip over. With no field in focus the input is spent on a tap
    // instead.
    constexpr const char* TEXTS[] = {"monkey", "a@b.c", " ", "<size=900><b>", "{} %s \\ \"", "'; --", "żółć 猿", "\n"};
    if (!Input::Instance().Focus())
        return TapControl();
    const std::string text = AnyOf(TEXTS);
    Note("type " + text);
    _game.Type(text);
}

void Monkey::Linger() {
    Note("linger");
    RunFrames(20, 200);
}

void Monkey::Pause() {
    const double seconds = AnyGap();
    Note(fmt::format("away {}", seconds));
    _game.Away(seconds);
}

void Monkey::Restart() {
    const double seconds = AnyGap();
    Note(fmt::format("restart {}", seconds));
    _game.Restart(seconds);
}

void Monkey::Kill() {
    const double seconds = AnyGap();
    Note(fmt::format("kill {}", seconds));
    _game.Kill(seconds);
}

void Monkey::JumpClock() {
    // The sign is drawn anew, so back is as likely as forward; AnyGap alone goes back only one
    // time in six.
    const double seconds = std::abs(AnyGap()) * (_random.Range(0, 2) == 0 ? 1 : -1);
    Note(fmt::format("move the clock by {}", seconds));
    _driver.MoveClock(seconds);
}

void Monkey::ChangeNetwork() {
    using enum NetworkCondition;
    // AnyOf picks evenly, so the repeated entries are the weights: on and flaky two in five each,
    // off one in five.
    constexpr std::pair<NetworkCondition, const char*> CONDITIONS[] = {
        {On, "on"}, {On, "on"}, {Flaky, "flaky"}, {Flaky, "flaky"}, {Off, "off"}};
    const auto [condition, name] = AnyOf(CONDITIONS);
    Note(fmt::format("net {}", name));
    _driver.SetNetwork(condition);
}

// When nothing is within reach it still returns a point, so the caller's gesture goes ahead
// somewhere on the screen.
Vec2 Monkey::AimAtControl(std::string_view verb) {
    const std::vector<Target> targets = TargetsAt({_random.Range(0.2f, 0.8f), _random.Range(0.2f, 0.8f)});
    if (targets.empty()) {
        Note(fmt::format("{} nothing", verb));
        return AnyPoint();
    }
    const Target& target = AnyOf(targets);
    Note(fmt::format("{} {}", verb, target.Node->Path()));
    return target.Point;
}

Vec2 Monkey::AnyPoint() {
    return {_random.Range(0.0f, DESIGN_SIZE.X), _random.Range(0.0f, DESIGN_SIZE.Y)};
}

// The random value is the exponent, which spreads the gaps evenly over orders of magnitude: 0
// gives 1 second, 0.5 about 27 minutes, and close to 1 nearly 30 days. An even draw would hardly
// ever give a short one.
double Monkey::AnyGap() {
    constexpr double MONTH_SECONDS = 30 * 86'400;
    const double seconds = std::round(std::pow(MONTH_SECONDS, _random.Value()));
    return _random.Range(0, 6) == 0 ? -seconds : seconds;
}

void Monkey::RunFrames(int least, int most) {
    // Range leaves out its upper bound, hence the + 1 that makes `most` possible.
    _game.RunFrames(_random.Range(least, most + 1), FRAME);
}

} // namespace vantrel
