#pragma once

#include "data/line/FactoryDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "support/game/GameTest.h"
#include "world/worker/WorkerController.h"

namespace vantrel {

/// The real game with its first factory open.
class WorkerTest : public GameTest {
protected:
    /// With that many workers bought, and the next for sale.
    void StartWith(
        int workerCount, double cash = 0, const Action& prepare = [] {}) {
        StartGame({.Cash = cash, .Prepare = [=] {
                       for (int slot = 0; slot <= std::min(workerCount, 7); ++slot)
                           Worker(slot).PurchaseState = WorkerPurchaseState::Available;
                       OpenFactory(workerCount);
                       prepare();
                   }});
    }

    /// Leaves the workers without minerals, so that only taps make products.
    static void Starve() {
        for (const auto& worker : Factory().WorkerDboList)
            worker->MineralRequirementPerSecond = 1e100;
    }

    static std::string Named(std::string_view prefix, int slot) {
        return fmt::format("{}_{}", prefix, Worker(slot).Id);
    }
    static Node& Station(int slot) { return Find("Worker_(" + Worker(slot).Id + ")"); }
    static WorkerController& Controller(int slot) { return *Station(slot).GetComponent<WorkerController>(); }
    static bool Shows(int slot, std::string_view name) { return Station(slot).Find(name, true) != nullptr; }
    static double Cash() { return Managers().Currency->SoftCurrencyValue(); }
    static void SetCash(double cash) {
        Managers().Currency->SetSoftCurrencyValue(0);
        Managers().Currency->IncreaseSoftCurrency(cash);
    }
};

} // namespace vantrel
