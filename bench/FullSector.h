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

    /// What the next start of a saved game shows over the planet.
    enum class Greeting {
        /// Whatever greets a player who has just finished the tutorial.
        All,
        /// Nothing: the player has seen the first offers, the free booster and the questions.
        None,
        /// The starter offer alone, which stays open until the player closes it.
        StarterOffer,
    };

    /// In a temporary folder, or in that one, where it is saved when the game quits.
    explicit FullSector(const std::string& dataFolder = {}, Greeting greeting = Greeting::All);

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
