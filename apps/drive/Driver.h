#pragma once

#include "PlayTime.h"
#include "autoplay/AutoPlayer.h"
#include "engine/host/HeadlessHost.h"
#include "platform/backend/SimulatedNetwork.h"
#include "shell/GameBoot.h"

#include <iosfwd>

namespace vantrel {

struct DriverOptions {
    ApplicationSettings Application;
    BootOptions Boot;
    DateTime Start;
    ShotSettings Shot;
    /// The game takes the screenshots' size for its window's, and letterboxes into it as it would there.
    bool IsWindowSized = false;
    bool PrintsLog = false;
};

/// Plays a script, one command a line, against the real game.
class Driver final : public Object {
public:
    explicit Driver(DriverOptions options);

    /// Throws, naming the script and the line, when a command fails or one of the game's callbacks throws.
    void Play(std::istream& script, std::string_view name);

    /// The game, which starts when it is first needed, so that a script can choose its scene before.
    HeadlessHost& Game();
    /// Opens a template now, and at every later start.
    void OpenScene(const std::string& name);
    /// Holds now, and at every later start.
    void SetNetwork(NetworkCondition condition);
    void Autoplay(double seconds);
    /// Sets the device's clock forwards or back, without a word to the game. No time passes.
    void MoveClock(double seconds) { _clock.Shift(seconds); }
    const DriverOptions& Options() const { return _options; }
    /// Since the drive began.
    const PlayTime& Played() const { return _played; }
    /// Throws when one of the game's callbacks has.
    void FailIfThrown() const;

private:
    void Boot();
    void Execute(std::string_view line);
    void OnConsoleLine(const ConsoleLine& line);

    DriverOptions _options;
    VirtualClock _clock;
    std::optional<std::string> _thrown; ///< The first thing that a callback threw.
    NetworkCondition _network = NetworkCondition::On;
    HeadlessHost _host;
    PlayTime _played{_host};
    AutoPlayer _player{_host};
};

} // namespace vantrel
