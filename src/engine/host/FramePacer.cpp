/*
 * Works out when frames start, how long they count and when the next is due. AwaitNext sets the
 * due time that MayDrawAhead tests and BeginFrameAhead takes as its start, so it has to run before
 * them in each frame.
 */
#include "engine/host/FramePacer.h"

#include <algorithm>
#include <utility>

namespace vantrel {

std::chrono::steady_clock::duration FramePacer::Period(int framesPerSecond) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(framesPerSecond, 1));
}

float FramePacer::BeginFrame(Time now) {
    const Time last = std::exchange(_frameStart, now);
    // The last start can lie ahead of `now` after a frame drawn ahead, so the difference is kept
    // from going below zero.
    return std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, LONGEST_FRAME_SECONDS);
}

FramePacer::Time FramePacer::AwaitNext(Time now, int framesPerSecond) {
    // A late frame restarts the schedule from now, so missed periods are dropped and not made up
    // in a burst.
    _due = std::max(_due + Period(framesPerSecond), now);
    return _due;
}

bool FramePacer::MayDrawAhead(Time now) const {
    return now - _touched >= LEFT_ALONE && now < _due;
}

float FramePacer::BeginFrameAhead(int framesPerSecond) {
    _frameStart = _due;
    return std::chrono::duration<float>(Period(framesPerSecond)).count();
}

} // namespace vantrel
