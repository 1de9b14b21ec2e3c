#pragma once

#include "engine/core/Files.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "support/game/BackendTest.h"

namespace vantrel {

/// The player whose game a test starts.
struct TestPlayer {
    std::optional<double> Cash{}; ///< In the first sector; a new player's unless given.
    std::optional<int> Gems{};    ///< On the backend too; a new player's unless given.
    bool IsPastTutorial = true;
    /// Has yet to see what may greet a player at a start: the free booster, the questions about a review and a login,
    /// and a first world click.
    bool IsNewToPrompts = false;
    /// Changes the loaded data before any manager sees it: `[] { OpenFactory(3); }`. It is derived and saved after.
    Action Prepare{};
    /// Otherwise the first starter offer and the ad-free trial have been seen, and do not open over the test.
    bool SeesOffers = false;
};

/// The real game without a display, against the real backend, on the virtual clock. Nothing runs before StartGame.
/// The helpers of the fixtures below it all apply: Tap, RunFor, Sector, Factory, Network, CallBackend, WasLogged.
class GameTest : public BackendTest {
protected:
    GameTest();
    ~GameTest() override { EndApplication(); }

    /// A first start, without the intro. Like the two below it runs to the main screen, and throws if that never comes.
    void StartGame(const TestPlayer& player = {});
    /// Quits, and starts that many seconds later.
    void RestartGame(double seconds = 0);
    /// The same without the quit.
    void KillGame(double seconds = 0);
    /// Quits as the machine shuts down, which boots again that many seconds later with its clock `clockMove` seconds
    /// off, and starts.
    void RebootGame(double seconds, double clockMove = 0);
    /// Pauses, resumes that many seconds later, and runs a frame.
    void Away(double seconds);
    /// Lasts across restarts, and may come before the first start.
    void SetNetwork(NetworkCondition condition);

    // For tests of the start-up itself.

    /// Ends the running game like a killed process and boots another, without running a frame.
    void Boot();
    void RunToMainScreen();
    /// Replaces the backend with an empty one whose configuration has been changed.
    void ConfigureBackend(const std::function<void(Json& config)>& change);

private:
    static void Apply(const TestPlayer& player);

    TemporaryFolder _folder;
    NetworkCondition _network = NetworkCondition::On;
};

} // namespace vantrel
