#pragma once

#include <chrono>

namespace vantrel {

/// Keeps a window's frames to a rate, and says when the next may be drawn ahead of its time.
///
/// Between frames the processor's caches go to other work, so a frame drawn after a sleep costs about twice one drawn
/// straight after another. While the player leaves the game alone, a wake therefore draws two frames: its own, and the
/// next at once, which is shown at its own time. A player who touches the game gets each frame drawn at its time
/// again, so that what they do shows in the next frame.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// How long the player must have left the game alone before frames are drawn ahead.
    static constexpr std::chrono::seconds LEFT_ALONE{5};
    /// The longest frame that the game is told of: a longer wait is not played out in one step.
    static constexpr float LONGEST_FRAME_SECONDS = 1.0f / 3;

    explicit FramePacer(Time now) : _frameStart(now), _due(now), _touched(now) {}

    /// The seconds since the last frame began, for the frame that begins now.
    float BeginFrame(Time now);
    /// When the frame after the one that began last is due, and so the end of this one's wait.
    Time AwaitNext(Time now, int framesPerSecond);

    /// Whether the frame after this one may be drawn now, given when the player last touched the game: they have left
    /// it alone, and this frame ended in time.
    bool MayDrawAhead(Time now) const;
    /// The seconds of the frame drawn ahead, which begins a period after the last.
    float BeginFrameAhead(int framesPerSecond);
    /// When the frame drawn ahead goes to the display: after its time by as long as the last frame took to draw, so
    /// that frames reach it evenly.
    Time ShowAhead() const { return _due + _lastDrawing; }
    /// Notes that the frame that began last has been drawn.
    void EndDrawing(Time now) { _lastDrawing = now - _frameStart; }

    void Touched(Time now) { _touched = now; }

private:
    static std::chrono::steady_clock::duration Period(int framesPerSecond);

    Time _frameStart;
    Time _due;
    Time _touched;
    std::chrono::steady_clock::duration _lastDrawing{};
};

} // namespace vantrel
