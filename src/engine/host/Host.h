#pragma once

#include "engine/core/Application.h"

namespace vantrel {

/// How much of the console is printed. Each includes the one before.
enum class ConsoleDetail { Errors, Warnings, Everything };

/// Base of what runs an application: it makes one, boots the game into it, and steps it.
class Host : public Object {
public:
    /// The console of whichever application is running.
    Event<ConsoleLine> OnConsoleLine;

    /// Sends the console to stderr, without its tags.
    void PrintConsole(ConsoleDetail detail);

protected:
    /// `boot` runs in each fresh application before its first frame, to hand in services and load a scene.
    Host(ApplicationSettings settings, Action boot) : _settings(std::move(settings)), _boot(std::move(boot)) {}

    /// Ends the running application like a killed process, and starts another on a game clock over the device's
    /// `clock`: the same game clock for every application of this host, as a backend that outlives one reads it too.
    /// Throws when that fails.
    void Launch(const Clock& clock);
    /// Hands in what is the host's own, ahead of the boot.
    virtual void Equip() {}

    ApplicationSettings _settings;
    std::unique_ptr<Application> _application;

private:
    Action _boot;
    std::shared_ptr<GameClock> _clock;
};

} // namespace vantrel
