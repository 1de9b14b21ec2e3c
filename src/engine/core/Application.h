#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Console.h"
#include "engine/core/Event.h"
#include "engine/core/GameClock.h"
#include "engine/core/Random.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrel {

class Preferences;
class Scene;

struct ApplicationSettings {
    std::string Version = VANTREL_VERSION;
    std::string AssetsFolder;
    std::string DataFolder; ///< Empty keeps the preferences in memory only.
    std::uint64_t Seed = 0;
};

/// The steps of a frame, in order. Posted calls run before the first; preferences are committed after the last.
enum class Phase {
    Input,
    Physics,
    Update,
    Routines,
    Tweens,
    Animators,
    LateUpdate,
    Layout,
    EndOfFrame,
    Destroy,
    Count
};

/// One run of the game: its frames, its clock and everything that would otherwise be a static.
/// It knows no window; a host steps it, and draws it between steps.
class Application {
public:
    /// Becomes the running application of this thread, on that game clock. Throws when the data folder cannot be
    /// used.
    Application(ApplicationSettings settings, std::shared_ptr<GameClock> clock);
    /// Ends like a killed process, without callbacks. Call Quit first for an orderly end.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static bool IsRunning();

    Event<ConsoleLine> OnConsoleLine;
    /// Raised with true on pause and false on resume, and on quit, after the scene's components have heard it.
    Event<bool> OnPause;
    Event<> OnQuit;

    /// Raised once a frame with the frame time in seconds.
    Event<float>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }

    void Step(float deltaTime);
    void SetPaused(bool paused);
    void Quit();
    /// Asks the host to quit after this frame.
    void RequestQuit() { _isQuitRequested = true; }

    bool IsPaused() const { return _isPaused; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    float DeltaTime() const { return _deltaTime; }
    /// Seconds of real time that the thread worked on the last whole frame: the step, and what the host adds for
    /// drawing it. Time spent waiting for the next frame is not in it.
    double MainThreadSeconds() const { return _mainThreadSeconds; }
    /// For the host, once it has drawn the frame that was stepped last.
    void AddMainThreadSeconds(double seconds) { _mainThreadSeconds += seconds; }
    /// Seconds of frame time since the start.
    double Time() const { return _time; }
    std::int64_t FrameCount() const { return _frameCount; }

    const ApplicationSettings& Settings() const { return _settings; }
    std::string AssetPath(std::string_view name) const;
    /// The game's clock: the device's, kept from going back and set by the backend's replies.
    GameClock& Clock() { return *_clock; }
    const GameClock& Clock() const { return *_clock; }
    /// The same, for what may outlive this run, such as a backend that the tests keep across restarts.
    std::shared_ptr<GameClock> SharedClock() const { return _clock; }
    /// Whether the clock went on from a reading that an earlier run kept; a save from before those were kept has none.
    bool HasKeptClockReading() const { return _hasKeptClockReading; }
    /// The chance that decides the game. What only decorates has a generator of its own, and so cannot change a save.
    vantrel::Random& Random() { return _random; }
    vantrel::Preferences& Preferences() { return *_preferences; }
    vantrel::Scene& Scene() { return *_scene; }

    /// Runs a call at the start of the next frame. The one operation that other threads may use.
    void Post(Action call);
    /// Keeps a replaced object alive to the frame's end, since it may be on the call stack.
    void Retire(std::shared_ptr<void> object);

    /// This application's one T, made on first use.
    template <class T>
    T& Store() {
        T* store = FindStore<T>();
        return store ? *store : Provide(std::make_shared<T>());
    }

    /// Hands in the one T: the implementation of an interface, or an object that takes arguments.
    template <class T>
    T& Provide(std::shared_ptr<T> store) {
        return *static_cast<T*>(AddStore(&STORE_KEY<T>, std::move(store)));
    }

    /// The T that was handed in. Throws when there is none.
    template <class T>
    T& Provided() {
        T* store = FindStore<T>();
        if (!store)
            ThrowNotProvided(typeid(T));
        return *store;
    }

    template <class T>
    T* FindStore() {
        return static_cast<T*>(FindStore(&STORE_KEY<T>));
    }

private:
    struct Inbox;
    struct StoreEntry {
        const void* Key;
        std::shared_ptr<void> Value;
    };

    template <class T>
    static constexpr char STORE_KEY = 0; // Its address stands for the type.

    void* FindStore(const void* key);
    void* AddStore(const void* key, std::shared_ptr<void> store);
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

    ApplicationSettings _settings;
    void KeepClockReading(bool always);

    std::shared_ptr<GameClock> _clock;
    ClockReading _keptClockReading;
    /// The clock's jumps as that reading was kept.
    std::uint64_t _keptClockJumps = 0;
    bool _hasKeptClockReading = false;
    vantrel::Random _random;
    std::array<Event<float>, static_cast<size_t>(Phase::Count)> _phases;
    std::unique_ptr<Inbox> _inbox;
    std::unique_ptr<vantrel::Preferences> _preferences;
    std::vector<StoreEntry> _stores;
    std::vector<std::shared_ptr<void>> _retired;
    std::unique_ptr<vantrel::Scene> _scene;
    Application* _previous = nullptr;
    double _time = 0;
    std::int64_t _frameCount = 0;
    float _deltaTime = 0;
    double _mainThreadSeconds = 0;
    bool _isPaused = false;
    bool _isQuitRequested = false;
};

/// The running application.
Application& App();

} // namespace vantrel
