/*
 * Runs one visit to the claw machine: it builds model, view and controller, measures the play time
 * and reports the opening and closing transitions. The data must be set before the screen is
 * built, because the id and the model both come from it. Reminders are cleared on entry and on
 * return, and sent on leaving.
 */
#include "minigame/clawmachine/ClawMachineMiniGame.h"

#include "backend/ServiceContainer.h"
#include "minigame/clawmachine/ClawMachineMiniGameController.h"
#include "services/analytics/AnalyticService.h"
#include "services/notifications/MobileNotificationService.h"
#include "shell/MvcFactory.h"

namespace vantrel {
namespace {

constexpr std::array NOTIFICATIONS{MobileNotificationType::MiniGame_ClawMachine_ClawReady,
                                   MobileNotificationType::MiniGame_ClawMachine_PrizeItemRenewedReady};

void ClearNotifications() {
    for (const MobileNotificationType type : NOTIFICATIONS)
        Services().MobileNotification->Clear(type);
}

} // namespace

std::string ClawMachineMiniGame::GetId() const {
    return _miniGameData->Id;
}

void ClawMachineMiniGame::OnSetData(const Shared<ZMiniGameData>& data) {
    _miniGameData = data.As<ClawMachineMiniGameData>();
}

void ClawMachineMiniGame::OnStartGame() {
    Analytics().Firebase->MiniGameOpenTransitionStart();
}

void ClawMachineMiniGame::OnInitializeMVC(Node& parent) {
    const MvcFactory& factory = MvcFactory::Instance();
    _miniGameController = factory.CreateController<ClawMachineMiniGameController>(
        factory.CreateModel<ClawMachineMiniGameModel>(_miniGameData),
        factory.CreateView<ClawMachineMiniGameView>(GetId(), parent));
    _miniGameController->Begin();
    // The clock starts after Begin, so the play time leaves out the building of the screen.
    _playStartTime = DateTime::UtcNow();
    Analytics().Firebase->MiniGameOpenTransitionComplete();
}

void ClawMachineMiniGame::OnBegin() {
    ClearNotifications();
}

void ClawMachineMiniGame::OnReBegin() {
    // The controller exists only from OnInitializeMVC to OnEnd, and a return outside that span has
    // nothing to catch up.
    if (!_miniGameController)
        return;
    _miniGameController->CatchUp();
    ClearNotifications();
}

void ClawMachineMiniGame::OnSaveData() {
    if (_miniGameController)
        _miniGameController->Settle();
}

void ClawMachineMiniGame::OnCompleteGame() {
    if (!_miniGameController)
        return;
    Analytics().Firebase->MiniGameCloseTransitionStart(
        {.NumOfClawLeft = _miniGameData->TicketData->RemainingTicket,
         .NumOfClawUsed = _miniGameController->TicketUseCount(),
         .NumOfChestOpened = _miniGameController->MiniChestOpenCount(),
         .PlayTime = (DateTime::UtcNow() - _playStartTime).TotalSeconds(),
         .NumOfPrizeLeft = _miniGameData->PrizeData->RemainingPrizeCount});
}

void ClawMachineMiniGame::OnEnd() {
    // The member is already null when End runs, so a save or a return that arrives from then on
    // finds no controller and does nothing.
    std::exchange(_miniGameController, nullptr)->End();
    Analytics().Firebase->MiniGameCloseTransitionComplete();
    for (const MobileNotificationType type : NOTIFICATIONS)
        Services().MobileNotification->Send(type);
}

} // namespace vantrel
