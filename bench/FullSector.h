#pragma once

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Object.h"

namespace vantrel {

/// A full sector in the real game, on a virtual clock: five factories, forty workers, everything at its last level,
/// started and stepped for long enough that the belts are full.
class FullSector final : public Object {
public:
    static constexpr float FRAME = 1.0f / 60;

    /// In a temporary folder, or in that one, where it is saved when the game quits. A player who `isSettled` has
    /// seen what greets a new one, the first offers, the free booster and the questions, so that nothing covers the
    /// planet.
    explicit FullSector(const std::string& dataFolder = {}, bool isSettled = false);

    void Step();
    /// Saves the game and ends it, so that another process can play it from the folder.
    void Quit();

private:
    static void Fill();
    static void Settle();

    TemporaryFolder _temporary;
    VirtualClock _clock;
    Application _application;
};

} // namespace vantrel
