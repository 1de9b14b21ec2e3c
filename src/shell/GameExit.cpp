/*
 * Settles idle cash, stamps the time, reports and saves when play pauses or ends, and has two
 * further saves for use during play. The exit steps work on the shared managers and repositories,
 * so cash and counts must be settled before SaveAtExit writes the documents. An errand such as a
 * purchase holds back both the payout and the sector's new time stamp.
 */
#include "shell/GameExit.h"

#include "backend/ServiceContainer.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "data/player/PlayerRepository.h"
#include "economy/idle/IdleCashManager.h"
#include "economy/player/PlayerManager.h"
#include "economy/progress/BaseStationManager.h"
#include "economy/sectors/SectorManager.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/ZLog.h"
#include "services/analytics/AnalyticService.h"
#include "services/notifications/MobileNotificationService.h"
#include "shell/ManagerContainer.h"
#include "shell/states/MainGameState.h"
#include "shell/states/StateContainer.h"

namespace vantrel::GameExit {
namespace {

constexpr std::string_view FIRST_OPENED_TIME_KEY = "FirstOpenedTime";
// One day: 24 * 3,600 seconds.
constexpr double PREDICTION_SECONDS = 86'400;

/// The player will be right back, and their idle cash must still be there.
bool IsAwayOnAnErrand() {
    // SettleIdleCash and SaveAtExit both ask this and have to agree: where no cash is paid, the
    // sector's old stamp must stay, since the waiting cash is worked out from it.
    return Managers().IdleCash->WaitForSuccess || Prefs().GetBool("ProcessPurchase");
}

// Not a pure test: the first call stores the time from which the day is counted.
bool AllowCheckPrediction() {
    const DateTime now = DateTime::UtcNow();
    const std::optional<DateTime> firstOpened = DateTime::Parse(Prefs().GetString(FIRST_OPENED_TIME_KEY));
    // A stored time that does not parse counts as a first opening too, and starts a new day.
    if (!firstOpened) {
        // Drops the fraction of a second: 12:00:05.7 is stored as 12:00:05.
        const DateTime wholeSeconds = now - TimeSpan{now.Ticks % TimeSpan::TICKS_PER_SECOND};
        Prefs().SetString(FIRST_OPENED_TIME_KEY, wholeSeconds.ToString());
        ZLog::Log("Analytic: Prediction Event sended", ZLogName::Analytic);
        return true;
    }
    const double seconds = (now - *firstOpened).TotalSeconds();
    // The limit itself is outside: 86,399 seconds still count, 86,400 do not.
    const bool isFirstDay = seconds < PREDICTION_SECONDS;
    ZLog::Log(isFirstDay ? fmt::format("Analytic: Prediction Event sended: {}", seconds)
                         : "Analytic: Prediction Event not sended",
              ZLogName::Analytic);
    return isFirstDay;
}

} // namespace

void SettleIdleCash() {
    if (States().MainGameState->GameStateController && !IsAwayOnAnErrand())
        Managers().IdleCash->GiveIdleCashReward(*Repositories().Sector->CurrentSector(), IdleCashCollectType::Default,
                                                "AppManager.ExitApp()", false);
}

void CountExit() {
    PlayerManager& player = *Managers().Player;
    player.SetLastOnlineTime();
    player.IncreaseGameOpenCount();
    player.SetGameCountForTag();

    const PredictionAnalyticEvent prediction{.PredictionType = AnalyticPredictionType::SetTag};
    if (AllowCheckPrediction()) {
        Analytics().SendEvent(prediction);
        Analytics().Firebase->PredictionEvent();
    }
    // Equality keeps later sessions, with a higher count, from sending this again. It does not
    // depend on the first-day test above.
    if (Repositories().Player->DboCollection().Player->GameOpenCount ==
        Config::GAMECOUNT_FOR_SEND_PREDICTION_TYPE_SETTAG)
        Analytics().SendEvent(prediction);
}

void RequestPendingRewards() {
    Managers().BaseStation->StopTimer();
}

void SendNotifications() {
    ZLog::Log("SendNotifications", ZLogName::Game);
    // Game also calls this while the layers are ended, so the check has to be made here.
    if (!Managers().IsAllManagersReady())
        return ZLog::Log("SendNotifications: Return -> ManagerContainer.Instance.IsAllManagersReady is false",
                         ZLogName::Game);
    using enum MobileNotificationType;
    for (const MobileNotificationType type :
         {OfflineCashReady, ProductResearchReady, OfferShowInstantly, OfferFinishing, SectorUnlocked,
          MiniGame_ClawMachine_ClawReady, MiniGame_ClawMachine_PrizeItemRenewedReady, RemoveAdsFinishing,
          RemoveAdsAdCounterRenewed, WorldClickReady})
        Services().MobileNotification->Send(type);
}

void SaveAtExit(bool isQuit) {
    // The stamp is set before the save so that it is written with the documents. During an errand
    // the rest is still saved.
    if (!IsAwayOnAnErrand())
        Repositories().Sector->SetLastOnlineTime();
    Repositories().SaveRepositories(isQuit);
}

void ReportNotifications() {
    // Sent whether or not the managers are ready; only the events for single sectors need them.
    Analytics().SendEvent(LocalNotificationSetAnalyticEvent{});
    if (!Managers().IsAllManagersReady())
        return;
    for (const Shared<SectorDbo>& sector : Managers().Sector->UnlockSectorProcessDboList())
        Analytics().SendEvent(
            LocalNotificationSectorReadySetAnalyticEvent{.SectorId = sector->Id, .SectorName = sector->Name});
}

void SaveInCaseOfCrash() {
    // Cash that waits is worked out again from the old stamp.
    if (!Repositories().Sector->CurrentSector()->HasIdleCashValue()) {
        // Both stamps move together or not at all, and the documents are saved in either case.
        Managers().Player->SetLastOnlineTime();
        Repositories().Sector->SetLastOnlineTime();
    }
    Repositories().SaveRepositories(false);
}

void SaveAfterReply() {
    // Between an end of the layers and their next begin the documents may be half replaced. The stamps of the time
    // online stay, since the time away since the last exit may yet be counted; only what has changed goes to the cloud.
    if (ManagerContainer::HasInstance() && Managers().IsAllManagersReady())
        Repositories().SaveChangedRepositories();
    // Outside the condition, so preferences are flushed even when no documents may be saved.
    Prefs().FlushAtCommit();
}

} // namespace vantrel::GameExit
