#include "engine/core/Application.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "engine/core/TimeScale.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace vantrel {
namespace {

// The one mutable static, through which all the others resolve.
thread_local Application* running = nullptr;

/// The game clock's latest reading, so that a run whose device clock starts behind it goes on from there.
constexpr std::string_view CLOCK_READING_KEY = "GameClockLastSeen";
/// The machine's boot and its steady time at that reading, "BOOT-ID TICKS", stored with it in one transaction, so
/// that a start within the same boot goes on from it by the steady time. It is a text of its own rather than a record
/// (`Fields`), which reads only JSON, so that the readings that saves hold already read as they did.
constexpr std::string_view STEADY_READING_KEY = "GameClockSteadyTime";
/// How often a running game stores that reading, in seconds of its clock.
constexpr double CLOCK_READING_INTERVAL = 60;
/// The longest stored text that can be one of those readings: "2026-03-01T12:00:00.1234567Z", and a boot id of 36
/// characters with up to 19 digits of ticks.
constexpr size_t LONGEST_CLOCK_READING = 64;

/// What the last run kept of its clock, if it kept it whole. A damaged steady reading is left out, and the start then
/// goes by the device's clock as after a boot.
std::optional<ClockReading> ReadKeptClock(const Preferences& preferences) {
    const std::string time = preferences.GetString(CLOCK_READING_KEY);
    const std::optional<DateTime> parsed =
        time.size() <= LONGEST_CLOCK_READING ? DateTime::Parse(time) : std::optional<DateTime>();
    if (!parsed)
        return std::nullopt;
    ClockReading kept{.Time = *parsed};
    const std::string steady = preferences.GetString(STEADY_READING_KEY);
    const size_t blank = steady.find(' ');
    if (steady.size() > LONGEST_CLOCK_READING || blank == std::string::npos)
        return kept;
    const std::string_view ticks = std::string_view(steady).substr(blank + 1);
    const std::optional<std::int64_t> steadyTicks =
        !ticks.empty() && std::ranges::all_of(ticks, [](char digit) { return digit >= '0' && digit <= '9'; })
            ? ParseInt64(ticks)
            : std::nullopt;
    if (blank > 0 && steadyTicks) {
        kept.BootId = steady.substr(0, blank);
        kept.SteadyTicks = *steadyTicks;
    }
    return kept;
}

} // namespace

struct Application::Inbox {
    std::mutex Mutex;
    std::vector<Action> Calls;

    std::vector<Action> Take() {
        const std::scoped_lock lock(Mutex);
        return std::exchange(Calls, {});
    }
};

Application& App() {
    if (!running)
        throw Error("No application is running");
    return *running;
}

bool Application::IsRunning() {
    return running != nullptr;
}

Application::Application(ApplicationSettings settings, std::shared_ptr<GameClock> clock)
    : _settings(std::move(settings)), _clock(std::move(clock)), _random(_settings.Seed),
      _inbox(std::make_unique<Inbox>()), _preferences(std::make_unique<vantrel::Preferences>(_settings.DataFolder)),
      _previous(std::exchange(running, this)) {
    _scene = std::make_unique<vantrel::Scene>();
    const std::optional<ClockReading> kept = ReadKeptClock(*_preferences);
    _hasKeptClockReading = kept.has_value();
    _clock->Start(kept);
    _keptClockReading = kept.value_or(ClockReading{});
}

Application::~Application() {
    // Users go before what they use: the scene first, then the stores, newest first.
    _scene.reset();
    _retired.clear();
    _inbox->Take();
    while (!_stores.empty()) {
        const std::shared_ptr<void> newest = std::move(_stores.back().Value);
        _stores.pop_back();
    }
    _inbox->Take();
    running = _previous;
}

void Application::Step(float deltaTime) {
    if (_isPaused)
        return;
    const auto start = std::chrono::steady_clock::now();
    deltaTime *= Store<TimeScale>().Factor;
    _deltaTime = deltaTime;
    _time += deltaTime;
    ++_frameCount;

    for (const Action& call : _inbox->Take())
        Guarded(call);
    for (const Event<float>& phase : _phases)
        Guarded([&] { phase(deltaTime); });
    std::exchange(_retired, {}).clear();
    KeepClockReading(false);
    _preferences->Commit();
    _mainThreadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_isPaused, paused) == paused)
        return;
    // The clock reads the device's as the game pauses, and learns from it how long the game was away as it resumes,
    // before anything hears of either.
    if (paused)
        _clock->Pause();
    else
        _clock->Resume();
    _scene->NotifyPause(paused);
    Guarded([&] { OnPause(paused); });
    // A resume may have taken the time that the device's clock went on meanwhile, which a later start must not undo.
    KeepClockReading(true);
    _preferences->Commit();
}

void Application::Quit() {
    _scene->NotifyQuit();
    Guarded(OnQuit);
    KeepClockReading(true);
    _preferences->Flush();
}

std::string Application::AssetPath(std::string_view name) const {
    return fmt::format("{}/{}", _settings.AssetsFolder, name);
}

void Application::KeepClockReading(bool always) {
    // Once a minute, and as soon as the time has left the course by which the kept reading would go on.
    const std::uint64_t jumps = _clock->Jumps();
    if (!always && jumps == _keptClockJumps &&
        (_clock->UtcNow() - _keptClockReading.Time).TotalSeconds() < CLOCK_READING_INTERVAL)
        return;
    ClockReading reading = _clock->Read();
    if (reading.Time == _keptClockReading.Time && reading.BootId == _keptClockReading.BootId &&
        jumps == _keptClockJumps)
        return;
    _preferences->SetString(CLOCK_READING_KEY, reading.Time.ToString());
    _preferences->SetString(STEADY_READING_KEY, fmt::format("{} {}", reading.BootId, reading.SteadyTicks));
    _keptClockReading = std::move(reading);
    _keptClockJumps = jumps;
}

void Application::Post(Action call) {
    const std::scoped_lock lock(_inbox->Mutex);
    _inbox->Calls.push_back(std::move(call));
}

void Application::Retire(std::shared_ptr<void> object) {
    _retired.push_back(std::move(object));
}

void* Application::FindStore(const void* key) {
    for (const StoreEntry& store : _stores)
        if (store.Key == key)
            return store.Value.get();
    return nullptr;
}

void* Application::AddStore(const void* key, std::shared_ptr<void> store) {
    for (StoreEntry& old : _stores) {
        if (old.Key == key) {
            Retire(std::exchange(old.Value, std::move(store)));
            return old.Value.get();
        }
    }
    _stores.push_back({key, std::move(store)});
    return _stores.back().Value.get();
}

void Application::ThrowNotProvided(const std::type_info& type) {
    throw Error(fmt::format("The application was given no {}", TypeName(type)));
}

} // namespace vantrel
