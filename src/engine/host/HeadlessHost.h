#pragma once

#include "engine/core/Clock.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"

namespace vantrel {

struct ShotSettings {
    int Width = 540;
    int Height = 960;
    RendererKind Renderer = RendererKind::Software;
};

/// Runs the game with no display, as fast as it goes, on a virtual clock. It plays by real input, and what a player
/// could not do throws, saying why.
class HeadlessHost final : public Host {
public:
    static constexpr float FRAME = 1.0f / 60;

    /// Runs nothing before Start. The clock must outlive the host.
    HeadlessHost(ApplicationSettings settings, VirtualClock& clock, Action boot = {});

    /// For the applications started from now on.
    ApplicationSettings& Settings() { return _settings; }
    bool IsStarted() const { return _application != nullptr; }
    /// The device's clock, and the steady time by which the game's passes while it runs.
    const VirtualClock& DeviceClock() const { return _clock; }

    /// Boots a fresh application; one that is running ends like a killed process.
    void Start() { Launch(_clock); }
    /// Pauses until `Away` resumes, as a device put aside.
    void Pause();
    /// Pauses, and resumes that many seconds later, in which the device's clock is also set `clockMove` seconds
    /// forward, or back for a negative number.
    void Away(double seconds, double clockMove = 0);
    /// Quits, and starts that many seconds later.
    void Restart(double seconds = 0);
    /// The same without the quit.
    void Kill(double seconds = 0);
    /// Quits as the machine shuts down, which boots again that many seconds later with its clock `clockMove` seconds
    /// off, and starts.
    void Reboot(double seconds = 0, double clockMove = 0);

    /// Runs after each frame, to check what must hold at every one. What it throws ends the frames.
    std::function<void()> AfterFrame;

    void RunFrames(int count, float frameTime = FRAME);
    void RunFor(double seconds);
    /// Runs frames until the condition holds; false when it still does not after the limit.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// The nearest active node with that name or at that path. Throws when there is none.
    static Node& Find(std::string_view name);

    /// A press and a release, a frame each.
    void Tap(const Node& node);
    void TapAt(Vec2 point);
    /// Presses, moves steadily by a distance (y is up) and lets go while still moving.
    void Drag(const Node& node, Vec2 distance, double seconds = 0.3);
    void DragFrom(Vec2 point, Vec2 distance, double seconds = 0.3);
    /// Types into the field that has the focus. A line break is the Enter key.
    void Type(std::string_view text);

    /// Saves the scene as it is now, as a PNG.
    void Screenshot(const std::string& path, const ShotSettings& settings = {});

private:
    VirtualClock& _clock;
};

} // namespace vantrel
