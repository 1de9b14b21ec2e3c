/*
 * A repeating timer drives RecoverNext, which picks one pending purchase and either asks the
 * backend about it or falls back on an answer kept on the device. Both ways meet in OnAnswer,
 * which sets the gem balance and then raises the recovered event. The purchase in hand stays in
 * _current from the request until its reply, because a reply is matched to it by nothing else.
 * AllowRecover therefore refuses a new round while a request is still waiting.
 */
#include "monetization/purchase/PurchaseRecovery.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/currency/GemsAwaitingPopups.h"
#include "economy/states/StateManager.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "monetization/purchase/PurchaseManager.h"
#include "monetization/store/StoreManager.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"

namespace vantrel {

constexpr float INTERVAL_SECONDS = 3;

void PurchaseRecovery::Begin() {
    _command_RedeemPurchase.Id = "PurchaseRecovery_RedeemPurchase";
    _command_RedeemPurchase.OnRequestSuccessEvent.Add(
        this, [this](const PFCommand_RedeemPurchase::SuccessEventArgs& args) { OnAnswer(args.Result); });
    // Not made means that there is nothing to settle: the record is dropped, with no change of
    // balance and no event.
    _command_GetPurchase.OnRequestSuccessEvent.Add(this, [this](const PFCommand_GetPurchase::SuccessEventArgs& args) {
        if (args.Result.IsMade)
            OnAnswer(args.Result);
        else
            PendingPurchases::Remove(_current.TransactionId);
    });
    _timer = TimerContainer::Instance().CreateTimer("PurchaseRecovery");
    _timer->OnTick.Add(this, &PurchaseRecovery::RecoverNext);
    _timer->StartTimer(INTERVAL_SECONDS, INTERVAL_SECONDS, true);
}

void PurchaseRecovery::End() {
    Interrupt();
    // With the handler removed first, stopping the timer cannot lead back into RecoverNext.
    _timer->OnTick.RemoveAll(this);
    _timer->StopTimer(false);
}

void PurchaseRecovery::Interrupt() {
    _command_RedeemPurchase.Cancel();
    _command_GetPurchase.Cancel();
}

bool PurchaseRecovery::AllowRecover() const {
    const bool isAsking = _command_RedeemPurchase.State() == PFCommandRequestState::Waiting ||
                          _command_GetPurchase.State() == PFCommandRequestState::Waiting;
    // The goods in a reward popup are not in the device's balance yet, and those of a purchase are still pending.
    const PopupManager& popups = *Managers().Popup;
    // A reward popup that is still queued counts like an open one, since its goods have not been
    // given either.
    const bool isRewarding =
        popups.IsPopupOpen(PopupName::RewardPopup) || popups.ControlWaitingQueue(PopupName::RewardPopup);
    return !isAsking && !isRewarding && !Managers().Purchase->IsProcessing() &&
           StateManager::CurrentGameState() == GameState::MainGame;
}

bool PurchaseRecovery::AllowAsk() const {
    return Managers().Store->State() == StoreManagerState::Ready && Services().PlayFab->CheckAllowRequest();
}

void PurchaseRecovery::RecoverNext() {
    const std::vector<PendingPurchase> pending = PendingPurchases::List();
    if (pending.empty() || !AllowRecover())
        return;
    if (!AllowAsk()) {
        // Without the backend, what it has answered already is settled by its answer.
        const auto answered =
            std::ranges::find_if(pending, [](const PendingPurchase& purchase) { return purchase.Balance.has_value(); });
        if (answered == pending.end())
            return;
        // Set before OnAnswer, which takes the item and transaction ids from here.
        _current = *answered;
        ZLog::Log(fmt::format("PurchaseRecovery: {} by its answer", _current.ItemId), ZLogName::Store);
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): found by it
        OnAnswer(*_current.Balance, _current.FirstPurchaseGems);
        return;
    }
    // With three pending purchases, attempts 0, 1, 2 and 3 pick the entries 0, 1, 2 and 0. The
    // count moves on even if the request then fails.
    _current = pending[_attempts++ % pending.size()];
    ZLog::Log(fmt::format("PurchaseRecovery: {} ({})", _current.ItemId, _current.Style), ZLogName::Store);
    if (_current.Style == PurchaseStyle::WithRealMoney)
        _command_RedeemPurchase.Request({_current.ItemId, _current.TransactionId});
    else
        _command_GetPurchase.Request({_current.TransactionId});
}

void PurchaseRecovery::OnAnswer(const PurchaseResult& result) {
    PlayFabDataStore::Instance().Inventory = result.Inventory;
    OnAnswer(result.HardCurrency, result.FirstPurchaseGems);
}

void PurchaseRecovery::OnAnswer(int balance, int firstPurchaseGems) {
    // Whether the device's balance has counted the purchase is not known, so it takes the backend's. The popup that
    // would have added its gems is gone, so they are shown now.
    GemsAwaitingPopups::Instance().Purchases.erase(_current.TransactionId);
    // The balance is replaced, not added to, so settling the same answer twice does not count its
    // gems twice.
    Managers().Currency->SetHardCurrency(balance);

    const PurchaseSuccessEventArgs purchase{_current.ItemId, _current.TransactionId, firstPurchaseGems};
    // A purchase that was reported before it was left pending is not reported again.
    if (!_current.IsReported)
        Managers().Store->ReportPurchase(purchase, _current.Style);
    // Raised last, so that listeners find the new balance in place.
    OnPurchaseRecoveredEvent(purchase);
}

} // namespace vantrel
