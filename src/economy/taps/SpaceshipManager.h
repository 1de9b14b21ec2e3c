#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

class ZTimer;

NAMED_ENUM(SpaceShipType, UFO, Rocket);

/// The A/B test "Rocket" overwrites these whenever the game begins. Times are in seconds.
struct SpaceshipConfig {
    static SpaceshipConfig& Instance();

    /// The waits between turns, used in a shuffled order.
    std::vector<int> SPACESHIP_DETERMINISTICPACKAGE_TIME_LIST{60, 75, 90};
    /// Of every SIZE turns, exactly COUNT may bring a rocket.
    int SPACESHIP_ROLL_DETERMINISTICPACKAGE_SIZE = 5;
    int SPACESHIP_ROCKET_ROLL_DETERMINISTICPACKAGE_COUNT = 5;
    int SPACESHIP_REGULAR_ROLL_ADPERCENTAGE = 100;     ///< The chance that a turn shows anything.
    int SPACESHIP_REGULAR_ROLL_ROCKETPERCENTAGE = 100; ///< The chance that a turn that may bring a rocket does.
    int SPACESHIP_REGULAR_ROLL_ROCKETDURATION = 60;
    int SPACESHIP_REGULAR_ROLL_UFODURATION = 30;
};

struct RollForSpaceshipSequenceEventArgs {
    int Duration = 0; ///< Seconds on screen.
    vantrel::SpaceShipType SpaceShipType{};
    double CoinRequireRatio = 0;
};

/// Decides when a spaceship crosses the planet, and which kind. The wait for the next begins when one has left.
class SpaceshipManager final : public ZManager {
public:
    Event<RollForSpaceshipSequenceEventArgs> OnRollForUFORocketSequence;

    /// `packageSize` turns, of which `count` at random are true.
    static std::vector<bool> CreateDeterministicPackage(int packageSize, int count);
    void RollForSpaceshipType(int rocketPercentage, int rocketDuration, int ufoDuration);

    // For the debug options.
    void TEST_ROLL_ROCKET();
    void TEST_ROLL_UFO();

private:
    void OnBegin() override;
    void OnEnd() override;

    void InitRemoteConfig();
    void CreatePackage();
    void CreateTimeList();
    void StartTimerUnlessInTutorial();
    void StartCurrentPeriod();
    void OnTimerTick();
    void RollForRocket();
    void RegularRoll(int rocketPercentage);

    void OnResetSpaceShipTimer();
    void OnFinishWorldClickEventRequested();

    Shared<ZTimer> _timer;
    std::vector<int> _timeList;
    std::size_t _timeCount = 0;
    std::vector<bool> _rocketUfoRollDeterministicOrder;
    std::size_t _rocketUFORollDeterministicIndex = 0;
};

} // namespace vantrel
