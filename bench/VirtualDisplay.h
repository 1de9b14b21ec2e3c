#pragma once

#include "ChildProcess.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>

namespace vantrel {

/// An X server of its own, with no screen behind it and no window manager, as a desktop without a GPU has: windows
/// are drawn in software. It sees the windows that open on it, and tells when one of them shows a new frame.
class VirtualDisplay {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// Throws when the server cannot start.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// For DISPLAY.
    const std::string& Name() const { return _name; }

    /// Handles what the server reports, for up to the given time. True once a window has shown a frame since the
    /// last call to ForgetFrames.
    bool AwaitFrame(std::chrono::milliseconds longest) { return Handle(longest, true); }
    /// Handles what the server reports for the given time.
    void Pump(std::chrono::milliseconds time) { Handle(time, false); }

    /// Frames shown so far no longer count for AwaitFrame.
    void ForgetFrames();

    /// When the latest frame was shown.
    Time LatestFrame() const { return _latestFrame; }

    /// The size of the window that opened last, or of none.
    std::pair<int, int> WindowSize() const;

private:
    void Stop();
    bool Handle(std::chrono::milliseconds longest, bool untilFrame);
    void HandleOne();

    std::string _name;
    std::optional<ChildProcess> _server;
    void* _display = nullptr;
    int _damageEvent = 0;
    unsigned long _window = 0;
    unsigned long _damage = 0;
    bool _hasFrame = false;
    Time _latestFrame{};
};

} // namespace vantrel
