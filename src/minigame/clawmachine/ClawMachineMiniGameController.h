#pragma once

#include "framework/mvc/ZController.h"
#include "minigame/clawmachine/ClawMachineMiniGameView.h"

namespace vantrel {

class PrizeItem;
struct ClawMachineGiveRewardEventArgs;

/// The claw machine's rules: claws, the two timers, and what each prize brings.
class ClawMachineMiniGameController final : public ZController<ClawMachineMiniGameModel, ClawMachineMiniGameView> {
public:
    /// Brings both timers up to now from the record's last save.
    void CatchUp();
    /// For a player who may not come back: pays the prizes in flight and a full chest, and saves.
    void Settle();

    // Of this visit.
    int TicketUseCount() const { return _ticketUseCount; }
    int MiniChestOpenCount() const { return _miniChestOpenCount; }

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnRefresh() override { MarkTime(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    ClawMachineMiniGameTicketData& Tickets() const { return *_model->Dbo()->TicketData; }
    ClawMachineMiniGamePrizeData& Prizes() const { return *_model->Dbo()->PrizeData; }
    ClawMachineMiniGameMiniChestData& MiniChest() const { return *_model->Dbo()->MiniChestData; }

    void MarkTime();

    void CalculateTicketGain(float elapsed);
    void GiveTicket(int count);
    void StartTicketDataTimer();
    void OnClawTimerTick(float elapsed);
    void OnClawTimerStop();

    void StartDropTimer();
    void OnDropTimerTick(float elapsed);
    /// Drops the new heap when it is due, and otherwise runs the timer for the rest.
    void ContinueDropTimer();
    void SkipDropTimer();
    void ShowSkipTimerPopup() const;

    bool IsIdle() const;
    void ClawMachineMovement(float input);
    void ClawMachineCapture();
    void ClawMachineGiveReward(const ClawMachineGiveRewardEventArgs& e);
    void OnPrizeCollected(const Ref<PrizeItem>& prize);
    void Pay(const PrizeItem& prize);

    void MiniChestProgressCompleted();
    void ShowChestOpenUI();
    void PayMiniChest();
    void HideChestOpenUI();

    std::vector<MiniChestRewardData> _unpaidChestRewards;
    int _ticketUseCount = 0;
    int _miniChestOpenCount = 0;
    bool _isAway = false; ///< From Settle to the next CatchUp.
};

} // namespace vantrel
