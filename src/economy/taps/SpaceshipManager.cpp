/*
 * Waits on a timer and, when a wait ends, rolls whether a ship appears and whether it is a rocket
 * or a UFO, then announces the result through OnRollForUFORocketSequence. Two random sequences
 * steer this, a shuffled list of waits and a package of turns that may bring a rocket, and each is
 * dealt again once used up. Both advance only on turns for which a rewarded ad is available. After
 * such a turn the tick starts no new wait; that is left to the main game state's reset event or a
 * completed tutorial part.
 */
#include "economy/taps/SpaceshipManager.h"

#include "backend/ServiceContainer.h"
#include "economy/taps/ClickUIManager.h"
#include "framework/log/ZEventExtension.h"
#include "framework/timer/TimerContainer.h"
#include "framework/util/ZExtensions.h"
#include "monetization/ads/AdManager.h"
#include "services/abtesting/ABTestingDataStore.h"
#include "services/abtesting/ABTestingService.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "shell/states/MainGameState.h"
#include "shell/states/StateContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"

#include <numeric>

namespace vantrel {
namespace {

// The draw runs from 0 to 99, so 0 never passes and 100 always does. RegularRoll(0) depends on the
// first to rule out rockets.
bool Chance(int percentage) {
    return App().Random().Range(0, 100) < percentage;
}

} // namespace

SpaceshipConfig& SpaceshipConfig::Instance() {
    return App().Store<SpaceshipConfig>();
}

// A negative size gives an empty package, and a count above the size makes every turn true. With
// size 5 and count 2, drawing position 3 marks turn 3 and leaves 0, 1, 2, 4; drawing position 3
// again marks turn 4.
std::vector<bool> SpaceshipManager::CreateDeterministicPackage(int packageSize, int count) {
    std::vector<int> pool(static_cast<std::size_t>(std::max(packageSize, 0)));
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<bool> package(pool.size(), false);
    // One draw per rocket turn, from what is left: the turns that follow depend on the generator's next numbers.
    for (int turn = 0; turn < count && !pool.empty(); ++turn) {
        const auto position = pool.begin() + App().Random().Range(0, static_cast<int>(pool.size()));
        package.at(static_cast<std::size_t>(*position)) = true;
        // Taking the drawn turn out of the pool keeps it from being drawn twice, which would leave
        // fewer than `count` turns true.
        pool.erase(position);
    }
    return package;
}

void SpaceshipManager::RollForSpaceshipType(int rocketPercentage, int rocketDuration, int ufoDuration) {
    if (Chance(rocketPercentage))
        ZEventExtension::Raise(OnRollForUFORocketSequence, this, {rocketDuration, SpaceShipType::Rocket});
    else
        ZEventExtension::Raise(OnRollForUFORocketSequence, this, {ufoDuration, SpaceShipType::UFO});
}

void SpaceshipManager::TEST_ROLL_ROCKET() {
    RollForRocket();
}

void SpaceshipManager::TEST_ROLL_UFO() {
    RegularRoll(0);
}

// The order matters: the package is built from the config that InitRemoteConfig may replace, and
// the timer must exist before the first period starts.
void SpaceshipManager::OnBegin() {
    Managers().Tutorial->OnTutorialPartCompleteEvent.Add(this, &SpaceshipManager::StartTimerUnlessInTutorial);
    States().MainGameState->OnResetSpaceShipTimerEvent.Add(this, &SpaceshipManager::OnResetSpaceShipTimer);
    InitRemoteConfig();
    CreatePackage();
    _timer = TimerContainer::Instance().CreateTimer("UFORocketTimer");
    _timer->OnTick.Add(this, &SpaceshipManager::OnTimerTick);
    StartTimerUnlessInTutorial();
}

void SpaceshipManager::OnEnd() {
    Managers().Tutorial->OnTutorialPartCompleteEvent.RemoveAll(this);
    States().MainGameState->OnResetSpaceShipTimerEvent.RemoveAll(this);
    // The world click is ended after this manager, and must not launch a ship into a planet that is closing.
    Managers().ClickUI->OnFinishWorldClickEventRequestedEvent.RemoveAll(this);
}

void SpaceshipManager::InitRemoteConfig() {
    const ABTestingService& tests = *Services().ABTesting;
    const Shared<ABRocketDbo> test = tests.GetABTestingDbo<ABRocketDbo>(ABTestingId::Rocket);
    if (!test)
        return;

    // This condition governs only the activation report. The test's values are copied into the
    // config below either way.
    if (test->Variant == ABTestingDataStore::Instance().RocketVariant &&
        tests.AllowSendActivationEvent<ABRocketDbo>(ABTestingId::Rocket)) {
        test->Status = ABTestingStatus::Activated;
        Analytics().SendEvent(ABRocketActivationEvent{.CurrentVariant = fmt::format("{}", test->Variant)});
    }
    SpaceshipConfig::Instance() = {
        .SPACESHIP_DETERMINISTICPACKAGE_TIME_LIST = test->DeterministicTimeList,
        .SPACESHIP_ROLL_DETERMINISTICPACKAGE_SIZE = test->RollDeterministicPackageSize,
        .SPACESHIP_ROCKET_ROLL_DETERMINISTICPACKAGE_COUNT = test->RocketRoolDeterministicPackageCount,
        .SPACESHIP_REGULAR_ROLL_ADPERCENTAGE = test->RegularRollAdpercentage,
        .SPACESHIP_REGULAR_ROLL_ROCKETPERCENTAGE = test->RegularRollRocketPercentage,
        .SPACESHIP_REGULAR_ROLL_ROCKETDURATION = test->RegularRollRocketDuration,
        .SPACESHIP_REGULAR_ROLL_UFODURATION = test->RegularRollUFODuration,
    };
}

void SpaceshipManager::CreatePackage() {
    const SpaceshipConfig& config = SpaceshipConfig::Instance();
    _rocketUfoRollDeterministicOrder = CreateDeterministicPackage(
        config.SPACESHIP_ROLL_DETERMINISTICPACKAGE_SIZE, config.SPACESHIP_ROCKET_ROLL_DETERMINISTICPACKAGE_COUNT);
    // The index goes back with the new package, whose size may differ from the last one's.
    _rocketUFORollDeterministicIndex = 0;
}

void SpaceshipManager::CreateTimeList() {
    _timeList = SpaceshipConfig::Instance().SPACESHIP_DETERMINISTICPACKAGE_TIME_LIST;
    // Only the copy is shuffled. Each wait is used once before the list is dealt again, though the
    // last of one list may equal the first of the next.
    ZExtensions::Shuffle(_timeList);
    _timeCount = 0;
}

void SpaceshipManager::StartTimerUnlessInTutorial() {
    if (TutorialHelper::IsTutorialActive())
        return;
    CreateTimeList();
    StartCurrentPeriod();
}

void SpaceshipManager::StartCurrentPeriod() {
    // There is no list yet when the game began inside a tutorial.
    if (_timeList.empty())
        return;
    const int seconds = _timeList.at(_timeCount);
    _timer->StartTimer(static_cast<float>(seconds), seconds, false);
}

void SpaceshipManager::OnTimerTick() {
    _timer->StopTimer(true);
    Managers().Ad->UpdateAdPlacementData();
    if (!Managers().Ad->IsRewardedAdAvailable(AdPlacementName::ROCKET_AD)) {
        // Without an ad neither sequence moves: the same wait runs again and the same turn is
        // tried after it.
        StartCurrentPeriod();
        return;
    }
    // The step is taken now but used by the next StartCurrentPeriod, whoever calls it.
    if (++_timeCount >= _timeList.size())
        CreateTimeList();

    // An empty package means that no turn brings a rocket, and the check keeps the index from
    // reading past its end.
    const bool mayBringRocket =
        !_rocketUfoRollDeterministicOrder.empty() && _rocketUfoRollDeterministicOrder[_rocketUFORollDeterministicIndex];
    ClickUIManager& taps = *Managers().ClickUI;
    if (!mayBringRocket) {
        RegularRoll(0);
    } else if (taps.IsWorldClickEventActive()) {
        // A rocket turn is put off until the world click ends. Removing first keeps a single
        // subscription, so several turns put off this way still lead to one roll.
        taps.OnFinishWorldClickEventRequestedEvent.RemoveAll(this);
        taps.OnFinishWorldClickEventRequestedEvent.Add(this, &SpaceshipManager::OnFinishWorldClickEventRequested);
    } else {
        RollForRocket();
    }

    // The turn counts as used even if its rocket was put off or the roll showed nothing.
    if (++_rocketUFORollDeterministicIndex >= _rocketUfoRollDeterministicOrder.size())
        CreatePackage();
}

void SpaceshipManager::RollForRocket() {
    RegularRoll(SpaceshipConfig::Instance().SPACESHIP_REGULAR_ROLL_ROCKETPERCENTAGE);
}

void SpaceshipManager::RegularRoll(int rocketPercentage) {
    const SpaceshipConfig& config = SpaceshipConfig::Instance();
    // Two rolls in a row: with 80 for the ad percentage and 50 for the rocket, 40% of turns bring
    // a rocket, 40% a UFO and 20% nothing.
    if (Chance(config.SPACESHIP_REGULAR_ROLL_ADPERCENTAGE))
        RollForSpaceshipType(rocketPercentage, config.SPACESHIP_REGULAR_ROLL_ROCKETDURATION,
                             config.SPACESHIP_REGULAR_ROLL_UFODURATION);
}

void SpaceshipManager::OnResetSpaceShipTimer() {
    Console::Log("SpaceShip Timer Started!");
    StartCurrentPeriod();
}

void SpaceshipManager::OnFinishWorldClickEventRequested() {
    // Unsubscribing makes the postponed roll happen once. It is made whether or not the world
    // click succeeded.
    Managers().ClickUI->OnFinishWorldClickEventRequestedEvent.RemoveAll(this);
    RollForRocket();
}

} // namespace vantrel
