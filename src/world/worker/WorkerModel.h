#pragma once

#include "data/line/WorkerDbo.h"
#include "engine/core/DateTime.h"
#include "framework/mvc/ZModel.h"

namespace vantrel {

enum class UpgradeStepControlStepCount;

NAMED_ENUM(WorkerState, Ready = 1, Running, Sleep, Locked);
NAMED_ENUM(WorkerAnimState, Sleep, Normal, Boosted);

/// A worker's data, what its factory hands down to it, and its formulas by level.
class WorkerModel final : public ZModel<WorkerDbo> {
public:
    Shared<vantrel::FactoryDbo> FactoryDbo;
    DateTime LastClickProductSpawnTime;
    int ViewOrderInLayer = 0;
    int FactorySlotIndex = 0;
    float FactorySellPointLocalX = 0; ///< In the space of the products.
    float ProductSpeedDuration = 0;   ///< The seconds from this worker to the sell point.
    double MinUpgradePrice = 0;       ///< Of the next level; 0 while the worker is locked.
    UpgradeStepControlStepCount LastSelectedStep{};
    int WorkerConsecutiveClickCount = 0;

    WorkerState State() const { return _state; }
    /// Sets the animation's state too.
    void SetState(WorkerState state);
    WorkerAnimState AnimState() const { return _animState; }
    void SetAnimState(WorkerAnimState animState) { _animState = animState; }
    bool NewFeature() const { return Dbo()->NewFeature; }
    /// Whether this is the first worker of a sector's first factory.
    bool IsFirstWorker() const { return FactorySlotIndex == 0 && Dbo()->SlotIndex == 0; }

    double GetRequireMineralCountPerSecond(int level) const;
    float GetProductProduceCountPerSecond(int level) const;
    /// From the present level to that one.
    double GetUpgradePrice(int level) const;
    /// The levels that supply and cash allow; negative for a worker who already needs too much.
    int GetMaxUpgradeCount() const;
    double GetProductSoftCurrencyValue(int level) const;
    /// Products per mineral.
    double GetProductProduceRatio() const;

    /// Whether the supply allows one more level. Ask only while the player can pay for it.
    bool CanSustainNextLevel();

private:
    /// All that the answer of CanSustainNextLevel depends on.
    struct Supply {
        int FactoryLevel = 0;
        int TransporterLevel = 0;
        int WorkerLevel = 0;
        double Need = 0;

        bool operator==(const Supply&) const = default;
    };

    void OnSetDbo() override;

    WorkerState _state = WorkerState::Ready;
    WorkerAnimState _animState{};
    Supply _judgedSupply;
    bool _canSustainNextLevel = false;
};

namespace WorkerHelper {

/// What one product would sell for, without boosters, if its worker were at that level.
double GetProductSoftCurrencyValue(const WorkerDbo& workerDbo, int level);

} // namespace WorkerHelper
} // namespace vantrel
