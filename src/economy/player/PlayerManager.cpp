/*
 * Reads and changes the session, launch, last-online and purchase values in the player's record.
 * The session count rises at a begin or after a long enough absence, and is saved at once. The
 * launch count and the last-online times are changed in memory only, so their callers have to see
 * to the saving.
 */
#include "economy/player/PlayerManager.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/player/PlayerRepository.h"
#include "framework/log/ZLog.h"
#include "shell/Game.h"
#include "tutorial/TutorialHelper.h"

namespace vantrel {
namespace {

/// A return after this long is a new session.
constexpr double SESSION_GAP_SECONDS = 30 * 60;

// Dereferences without a check, so the player's document must be loaded before any method here is
// called.
PlayerDbo& Player() {
    return *Repositories().Player->DboCollection().Player;
}

} // namespace

void PlayerManager::OnBegin() {
    // A begin also happens during a sector change, a state change or a restart, and none of these
    // counts as a new session.
    const Game& game = Game::Instance();
    if (!game.SectorChangeProcessInProgress() && !game.StateChangeProcessInProgress() &&
        !game.RestartGameProcessInProgress())
        IncreaseSessionCountAfterProductTutorial();
}

void PlayerManager::OnReBegin() {
    // This needs the time of leaving, so SetLastOnlineTime must not run before it on a resume. An
    // absence of 45 minutes counts, one of 10 does not.
    if ((DateTime::UtcNow() - GetLastOnlineTimeUTC()).TotalSeconds() >= SESSION_GAP_SECONDS)
        IncreaseSessionCountAfterProductTutorial();
}

void PlayerManager::IncreaseSessionCountAfterProductTutorial() {
    if (!TutorialHelper::IsPartComplete(TutorialPartId::Product))
        return;
    ++Player().SessionCountAfterProductTutorial;
    Repositories().Player->Save();
}

int PlayerManager::GetSessionCountAfterProductTutorial() const {
    return Player().SessionCountAfterProductTutorial;
}

void PlayerManager::IncreaseGameOpenCount() {
    ++Player().GameOpenCount;
}

void PlayerManager::SetGameCountForTag() {
    // With a limit of 5, a count of 9 becomes 6 and a count of 3 stays 3.
    Player().GameOpenCount = std::min(GetGameOpenCount(), Config::GAMECOUNT_FOR_SEND_PREDICTION_TYPE_SETTAG + 1);
}

int PlayerManager::GetGameOpenCount() const {
    return Player().GameOpenCount;
}

void PlayerManager::SetLastOnlineTime() {
    Player().LastOnlineTime = DateTime::Now();
    Player().LastOnlineTimeUTC = DateTime::UtcNow();
}

DateTime PlayerManager::GetLastOnlineTimeUTC() const {
    return Player().LastOnlineTimeUTC;
}

void PlayerManager::FIAPInitalize() {
    // The flag makes this a one-time step, so later calls neither log nor save.
    if (Player().FIAPInitalized)
        return;
    ZLog::Log("Player: Store: FIAP Initialized", ZLogName::Store);
    Player().FIAPInitalized = true;
    Repositories().Player->Save();
}

} // namespace vantrel
