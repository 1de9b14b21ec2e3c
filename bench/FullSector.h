#pragma once

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Object.h"

namespace vantrel {

/// A full sector in the real game, on a virtual clock: five factories, forty workers, everything at its last level,
/// its belts full and its cash flowing. The game runs in this process, against its embedded backend.
class FullSector final : public Object {
public:
    /// Starts the game at the clock's time, and plays it for half a minute.
    explicit FullSector(DateTime start = SystemClock().UtcNow());

    /// One frame of 1/60 s.
    void Step();

    /// Quits as a player does, leaving the game saved in its data folder.
    void Quit();

    const std::string& DataFolder() const { return _data.Path(); }

private:
    static void Fill();

    TemporaryFolder _data;
    VirtualClock _clock;
    Application _application;
};

} // namespace vantrel
