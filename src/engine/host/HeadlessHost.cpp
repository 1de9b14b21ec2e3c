/*
 * Drives an application frame by frame on a virtual clock, and plays it through Input as a finger
 * and a keyboard would. Frames run through RunFrames, also those that a gesture or typing takes,
 * so AfterFrame sees them as well. Tap and Drag have Reach find a point on the node, and end in
 * DragFrom with the rest of the touch. The methods that stop and start the application differ in
 * whether it quits first and in how the clock moves in between.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/core/Text.h"
#include "engine/host/Reach.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace vantrel {
namespace {

constexpr int FINGER = 0;

int FramesIn(double seconds) {
    // Rounds, because FRAME is a float slightly above 1/60: 0.3 seconds come to 17.999999 frames,
    // which the cast alone would cut to 17. The cap keeps a huge limit within an int.
    return static_cast<int>(
        std::min<double>(std::round(seconds / HeadlessHost::FRAME), std::numeric_limits<int>::max()));
}

Vec2 PointOf(const Reach& reach, const Node& node) {
    if (!reach.Point)
        throw Error(fmt::format("{} {}", node.Path(), reach.Obstacle));
    return *reach.Point;
}

} // namespace

HeadlessHost::HeadlessHost(ApplicationSettings settings, VirtualClock& clock, Action boot)
    : Host(std::move(settings), std::move(boot)), _clock(clock) {}

void HeadlessHost::Pause() {
    App().SetPaused(true);
}

void HeadlessHost::Away(double seconds, double clockMove) {
    App().SetPaused(true);
    // Both moves of the clock fall between the pause and the resume, so the application finds the
    // time gone when it resumes.
    _clock.Advance(seconds);
    _clock.Shift(clockMove);
    App().SetPaused(false);
}

void HeadlessHost::Restart(double seconds) {
    App().Quit();
    Kill(seconds);
}

void HeadlessHost::Kill(double seconds) {
    // Destroyed before the clock moves, so that the time passes with no application running. Start
    // would destroy it too, but only after the wait.
    _application.reset();
    _clock.Advance(seconds);
    Start();
}

void HeadlessHost::Reboot(double seconds, double clockMove) {
    App().Quit();
    _application.reset();
    _clock.Reboot(seconds);
    _clock.Shift(clockMove);
    Start();
}

void HeadlessHost::RunFrames(int count, float frameTime) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the step already sees the time at which its frame ends.
        _clock.Advance(frameTime);
        App().Step(frameTime);
        if (AfterFrame)
            AfterFrame();
    }
}

void HeadlessHost::RunFor(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool HeadlessHost::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is checked before the first frame and again after the last, so a limit of 0
    // checks it once and runs nothing.
    for (int left = FramesIn(limitSeconds); !condition(); --left) {
        if (left <= 0)
            return false;
        RunFrames(1);
    }
    return true;
}

Node& HeadlessHost::Find(std::string_view name) {
    if (Node* node = App().Scene().Find(name))
        return *node;
    // The second search only picks the message: a node that exists but is switched off is told
    // apart from a wrong name.
    const Node* inactive = App().Scene().Root().Find(name);
    throw Error(inactive ? inactive->Path() + " is not active" : fmt::format("there is no node named {}", name));
}

void HeadlessHost::Tap(const Node& node) {
    TapAt(PointOf(Reach::ForTap(node), node));
}

void HeadlessHost::TapAt(Vec2 point) {
    // No seconds means no moves: the press gets a frame, and the release another.
    DragFrom(point, {}, 0);
}

void HeadlessHost::Drag(const Node& node, Vec2 distance, double seconds) {
    // At least two frames of movement, however short the time asked for.
    DragFrom(PointOf(Reach::ForDrag(node), node), distance, std::max<double>(seconds, 2 * FRAME));
}

void HeadlessHost::DragFrom(Vec2 point, Vec2 distance, double seconds) {
    Input& input = Input::Instance();
    input.Press(FINGER, point);
    RunFrames(1);
    for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
        // Each point is worked out from the start and not from the point before, so errors do not
        // add up. The last fraction is 1, which puts the finger where it is released.
        input.Move(FINGER, point + distance * (static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames(1);
    }
    input.Release(FINGER, point + distance);
    RunFrames(1);
}

void HeadlessHost::Type(std::string_view text) {
    Input& input = Input::Instance();
    if (!input.Focus())
        throw Error("no text field has the focus: tap one first");
    // Enter goes between the pieces, so "ab\n" types "ab", presses Enter and then types an empty
    // piece. The whole text arrives within one frame.
    for (bool isFirst = true; const std::string& line : Split(text, '\n')) {
        if (!std::exchange(isFirst, false))
            input.PressKey(Key::Enter);
        input.Type(line);
    }
    RunFrames(1);
}

void HeadlessHost::Screenshot(const std::string& path, const ShotSettings& settings) {
    Renderer renderer(settings.Width, settings.Height, {.Kind = settings.Renderer});
    renderer.Draw(App().Scene().Root());
    renderer.SavePng(path);
}

} // namespace vantrel
