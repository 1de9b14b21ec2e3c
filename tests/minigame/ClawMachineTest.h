#pragma once

#include "data/minigame/MiniGameRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "minigame/MiniGameManager.h"
#include "minigame/clawmachine/ClawController.h"
#include "minigame/clawmachine/ClawMachineMiniGameView.h"
#include "minigame/clawmachine/PrizeFactory.h"
#include "minigame/clawmachine/PrizeItem.h"
#include "support/game/GameTest.h"

namespace vantrel {

/// A player who has unlocked the claw machine.
class ClawMachineTest : public GameTest {
protected:
    static ClawMachineMiniGameData& Record() {
        return *Repositories().MiniGame->GetMiniGameDbo("ClawMachine")->MiniGameData.As<ClawMachineMiniGameData>();
    }
    static int& Claws() { return Record().TicketData->RemainingTicket; }
    static int Gems() { return Managers().Currency->HardCurrencyValue(); }
    static double Cash() { return Managers().Currency->SoftCurrencyValue(); }
    static ClawMachineMiniGameView& View() { return *Find("ClawMachine").GetComponent<ClawMachineMiniGameView>(); }
    static PrizeFactory& Heap() { return *View().PrizeFactory; }
    static bool IsShown(std::string_view name) { return Root().Find(name, true) != nullptr; }

    /// Progress towards the chest, as if earlier grabs had brought it up; the backend hears of their claw.
    void SetChestProgress(int prizes) {
        Record().MiniChestData->CurrentProgress = prizes;
        CallBackend("request_DecreaseMiniGameTicketCount", R"({"Id": "ClawMachine"})");
    }

    void StartOnPlanet(int gems = 100) {
        StartGame({.Gems = gems, .Prepare = [] { OpenFactory(3); }});
        RunFor(1);
    }

    void Enter() {
        Tap("BtnClawMachine");
        ASSERT_TRUE(RunUntil([] { return IsShown("ClawMachine"); }));
        RunFor(2);
    }

    void Leave() {
        Tap("BtnLeave");
        ASSERT_TRUE(RunUntil([] { return !IsShown("ClawMachine"); }));
        RunFor(2);
    }

    /// Enters a machine that holds just these, side by side under the claw.
    void EnterWith(const std::vector<PrizeItemData>& prizes) {
        Record().PrizeData->RewardItemDataList.clear();
        for (const PrizeItemData& prize : prizes)
            Record().PrizeData->RewardItemDataList.push_back(Share(prize));
        Enter();
        float x = -60 * static_cast<float>(prizes.size() - 1);
        for (const Ref<PrizeItem>& prize : Heap().PrizeItems())
            prize->Node().AnchoredPosition.X = std::exchange(x, x + 120);
        RunFor(0.5);
    }

    /// Runs until the claw is back up.
    void Lift() {
        Tap("BtnCollect");
        ASSERT_TRUE(RunUntil([] { return View().ClawController->IsAnimationSequenceCaptureFinished(); }, 5));
    }

    /// Runs on until the prizes are paid.
    void Grab() {
        Lift();
        ASSERT_TRUE(RunUntil([] { return Heap().IsAnimationPrizeCollectFinished(); }, 5));
        RunFrames(5);
    }
};

} // namespace vantrel
