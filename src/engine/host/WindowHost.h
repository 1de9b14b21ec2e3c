#pragma once

#include "engine/core/Clock.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Host.h"

union SDL_Event;

namespace vantrel {

class Window;
enum class FrameShowing;

/// Runs the game in a window, in real time.
///
/// Closing the window, SIGTERM and SIGINT are quit. Minimising is pause; losing the focus is not. A gap of more than a
/// minute between frames, in which the machine slept, is a pause at the last frame's time and a resume. While the
/// player leaves it alone, each wake draws two frames and shows the second at its own time (`FramePacer`).
class WindowHost final : public Host {
public:
    /// The clock must outlive the host. The window is of that size in pixels, or as tall as fits the display. Throws
    /// when no window can be opened.
    WindowHost(const std::string& title, ApplicationSettings settings, const Clock& clock, Action boot,
               std::optional<PixelSize> windowSize = {});
    ~WindowHost() override;

    /// Raised about ten times a second while the game is paused and no frames run.
    Event<> OnPausedWait;

    /// The folder of that name among the user's data.
    static std::string DefaultDataFolder(std::string_view name);

    /// Boots the game and plays it until it quits. Throws when it cannot start.
    void Run();

private:
    /// A clock that can be held back at an earlier time.
    class HeldClock final : public Clock {
    public:
        explicit HeldClock(const Clock& source) : _source(source) {}

        void HoldAt(DateTime utc) { _heldTicks = utc.Ticks; }
        void Release() { _heldTicks = 0; }

        DateTime UtcNow() const override;
        TimeSpan UtcOffset(DateTime utc) const override { return _source.UtcOffset(utc); }
        std::int64_t SteadyTicks() const override { return _source.SteadyTicks(); }
        std::string BootId() const override { return _source.BootId(); }

    private:
        const Clock& _source;
        std::atomic<std::int64_t> _heldTicks = 0;
    };

    void Equip() override;
    /// Steps and draws a frame of that many seconds, and shows it unless it is drawn ahead of its time.
    void RunFrame(float seconds, FrameShowing showing);
    void KeepLastFrame();
    void NoticeSleep();
    void Handle(const SDL_Event& event);
    void Quit();

    HeldClock _clock;
    std::unique_ptr<Window> _window;
    DateTime _lastFrameTime;
    DateTime _lastFrameGameTime;          ///< The same moment by the game's clock.
    std::int64_t _lastFrameSteadyTicks{}; ///< And by the steady time.
};

} // namespace vantrel
