/*
 * Adds up play time frame by frame and sends a group of analytics events each time an interval is
 * full. Counting needs two flags: _isRunning, which follows begin and end, and _isStarted, which
 * waits for the core tutorial. The counters live in the player's record and not in this object, so
 * a part-filled interval is carried on after an end and a new begin.
 */
#include "economy/player/AnalyticTimeManager.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/player/PlayerRepository.h"
#include "economy/idle/IdleCashManager.h"
#include "engine/scene/Binder.h"
#include "platform/backend/BackendClient.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"

#include <cmath>

namespace vantrel {
namespace {

/// Rates are reported by their order of magnitude.
void SendEarningRates() {
    // The logarithm needs a positive rate, so a base of 0 or less ends the report, the boosted
    // rate included. A rate of 1000 is sent as 3.
    const double base = Managers().IdleCash->GetIdleCash(false);
    if (base <= 0)
        return;
    Analytics().SendEvent(EarningRateBaseAnalyticEvent{.EarningRate = static_cast<float>(std::log10(base))});

    const double boosted = Managers().IdleCash->GetIdleCash(true);
    if (boosted > 0)
        Analytics().SendEvent(EarningRateBoostAnalyticEvent{.EarningRate = static_cast<float>(std::log10(boosted))});
}

} // namespace

REGISTER_COMPONENT(AnalyticTimeManager);

void AnalyticTimeManager::OnBegin() {
    _isRunning = true;
    // Covers players who finished the core part earlier or are in no tutorial. For the others the
    // handler set in OnRegister starts the count.
    if (!TutorialHelper::IsTutorialActive() || TutorialHelper::IsPartComplete(TutorialPartId::Core))
        _isStarted = true;
}

void AnalyticTimeManager::OnRegister() {
    Managers().Tutorial->OnTutorialPartCompleteEvent.Add(this, [this](const TutorialPartCompleteEventArgs& args) {
        if (args.PartId == TutorialPartId::Core)
            _isStarted = true;
    });
}

void AnalyticTimeManager::OnEnd() {
    _isRunning = false;
    Managers().Tutorial->OnTutorialPartCompleteEvent.RemoveAll(this);
}

void AnalyticTimeManager::Update() {
    if (!_isStarted || !_isRunning)
        return;
    // The flags are tested first because this dereferences the player's document without a check.
    PlayerDbo& player = *Repositories().Player->DboCollection().Player;
    player.OnlineTimeCounter += App().DeltaTime();
    if (player.OnlineTimeCounter >= Config::ANALYTIC_TIMER_INTERVAL)
        CountStep(player);
}

void AnalyticTimeManager::CountStep(PlayerDbo& player) {
    // Starts again from zero, so the part of the last frame beyond the interval is dropped.
    player.OnlineTimeCounter = 0;
    ++player.OnlineTimeCounterStep;
    Analytics().SendEvent(
        OnlinePassedTimeAnalyticEvent{.ElapsedTime = static_cast<float>(player.OnlineTimeCounterStep)});

    // Each step also goes to one of two counters, by whether the backend can be reached at this
    // moment. Both are raised before they are sent, so the first report carries 1.
    auto& firebase = *Analytics().Firebase;
    if (App().Provided<BackendClient>().IsReachable())
        firebase.InternetConnectedPassedTime({.ElapsedTime = ++player.InternetConnectedTimeCounterStep});
    else
        firebase.InternetNotConnectedPassedTime({.ElapsedTime = ++player.InternetNotConnectedTimeCounterStep});
    SendEarningRates();
}

} // namespace vantrel
