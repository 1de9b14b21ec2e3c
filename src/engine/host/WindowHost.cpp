#include "engine/host/WindowHost.h"

#include "engine/audio/Mixer.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Window.h"
#include "engine/input/Device.h"
#include "engine/input/Screen.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vantrel {
namespace {

constexpr double SLEEP_GAP_SECONDS = 60;
/// How often a paused game looks for what resumes or quits it. SDL's own wait for events would look every millisecond
/// under some video drivers and whenever a gamepad is plugged in, which costs a minimised game a percent of a core.
constexpr int PAUSED_LOOK_MILLISECONDS = 100;

class SystemDevice final : public Device {
public:
    std::string Clipboard() const override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
    void Launch(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0)
            Console::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    }
};

/// The threads that decode pictures side by side would each get a heap of their own, which seldom shrinks.
void KeepFewHeaps() {
#ifdef __GLIBC__
    constexpr int HEAPS = 2;
    mallopt(M_ARENA_MAX, HEAPS);
#endif
}

} // namespace

DateTime WindowHost::HeldClock::UtcNow() const {
    const std::int64_t held = _heldTicks;
    return held != 0 ? DateTime{held, DateTimeKind::Utc} : _source.UtcNow();
}

WindowHost::WindowHost(const std::string& title, ApplicationSettings settings, const Clock& clock, Action boot,
                       std::optional<PixelSize> windowSize)
    : Host(std::move(settings), std::move(boot)), _clock(clock) {
    KeepFewHeaps();
    _window = std::make_unique<Window>(title, windowSize);
}

WindowHost::~WindowHost() {
    _application.reset();
}

std::string WindowHost::DefaultDataFolder(std::string_view name) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fmt::format("{}/{}", data, name);
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return fmt::format("{}/.local/share/{}", home, name);
    throw Error("neither XDG_DATA_HOME nor HOME is set: name a folder with --data");
}

void WindowHost::Equip() {
    App().Provide<Device>(std::make_shared<SystemDevice>());
    Mixer::Instance().OpenDevice();
    _window->Sync();
}

void WindowHost::Run() {
    Launch(_clock);
    _window->Show();
    KeepLastFrame();
    const auto now = [] { return std::chrono::steady_clock::now(); };
    FramePacer pacer(now());
    while (true) {
        NoticeSleep();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            pacer.Touched(now());
            Handle(event);
        }
        if (App().IsQuitRequested())
            return Quit();

        if (App().IsPaused()) {
            SDL_Delay(PAUSED_LOOK_MILLISECONDS);
            Guarded([this] { OnPausedWait(); });
            pacer = FramePacer(now());
            continue;
        }
        const int rate = Screen::Instance().TargetFrameRate;
        RunFrame(pacer.BeginFrame(now()), FrameShowing::AtOnce);
        pacer.EndDrawing(now());
        auto due = pacer.AwaitNext(now(), rate);
        // Left alone, the game draws the next frame at once, while what this one read is still cached.
        if (pacer.MayDrawAhead(now()) && !App().IsPaused() && !App().IsQuitRequested()) {
            RunFrame(pacer.BeginFrameAhead(rate), FrameShowing::Ahead);
            std::this_thread::sleep_until(pacer.ShowAhead());
            Guarded([this] { _window->Present(); });
            due = pacer.AwaitNext(now(), rate);
        }
        std::this_thread::sleep_until(due);
    }
}

void WindowHost::RunFrame(float seconds, FrameShowing showing) {
    KeepLastFrame();
    App().Step(seconds);
    const auto drawStart = std::chrono::steady_clock::now();
    _window->Sync();
    Guarded([&] { _window->Draw(showing); });
    App().AddMainThreadSeconds(std::chrono::duration<double>(std::chrono::steady_clock::now() - drawStart).count());
}

void WindowHost::KeepLastFrame() {
    _lastFrameTime = _clock.UtcNow();
    _lastFrameGameTime = App().Clock().UtcNow();
    _lastFrameSteadyTicks = _clock.SteadyTicks();
}

void WindowHost::NoticeSleep() {
    // By the steady time, which goes on while the machine sleeps: the device's clock set forward is no sleep.
    const double gap = static_cast<double>(_clock.SteadyTicks() - _lastFrameSteadyTicks) / TimeSpan::TICKS_PER_SECOND;
    if (App().IsPaused() || gap <= SLEEP_GAP_SECONDS)
        return;
    _clock.HoldAt(_lastFrameTime);
    App().Clock().HoldAt(_lastFrameGameTime, _lastFrameSteadyTicks);
    App().SetPaused(true);
    App().Clock().Release();
    _clock.Release();
    App().SetPaused(false);
}

void WindowHost::Handle(const SDL_Event& event) {
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
    if (event.type == SDL_QUIT)
        App().RequestQuit();
    else if (change == SDL_WINDOWEVENT_MINIMIZED)
        App().SetPaused(true);
    else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED)
        App().SetPaused(false);
    if (event.type != SDL_QUIT && change != SDL_WINDOWEVENT_MINIMIZED)
        _window->Handle(event);
}

void WindowHost::Quit() {
    // A game that is closed while minimised was last played when it was paused, and must not note a later time.
    if (App().IsPaused()) {
        _clock.HoldAt(_lastFrameTime);
        App().Clock().HoldAt(_lastFrameGameTime, _lastFrameSteadyTicks);
    }
    App().Quit();
    App().Clock().Release();
    _clock.Release();
}

} // namespace vantrel
