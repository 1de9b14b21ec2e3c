/*
 * Answers what a worker costs, makes and earns at a given level by handing its WorkerDbo's figures
 * to the shared formulas. The level-based getters compute afresh on each call, while
 * CanSustainNextLevel keeps its last answer until the supply it was judged on changes.
 * WorkerHelper's function needs just the Dbo, so a product's price can be had without a model.
 */
#include "world/worker/WorkerModel.h"

#include "data/Config.h"
#include "data/formulas/FeatureCalculator.h"
#include "data/line/FactoryDbo.h"
#include "data/line/ProductDbo.h"
#include "data/line/TransporterDbo.h"

namespace vantrel {

void WorkerModel::OnSetDbo() {
    // A locked worker's price is left untouched, and a balance of 0 already meets its initial 0,
    // so a comparison with cash must check Locked as well.
    if (!Dbo()->Locked)
        MinUpgradePrice = GetUpgradePrice(Dbo()->Level + 1);
}

void WorkerModel::SetState(WorkerState state) {
    _state = state;
    const bool isAwake = state == WorkerState::Ready || state == WorkerState::Running;
    SetAnimState(isAwake ? WorkerAnimState::Normal : WorkerAnimState::Sleep);
}

double WorkerModel::GetRequireMineralCountPerSecond(int level) const {
    return Dbo()->CalculateNthLevelMineralRequirement(level);
}

float WorkerModel::GetProductProduceCountPerSecond(int level) const {
    const WorkerDbo& dbo = *Dbo();
    return FeatureCalculator::CalculateNthValue(level, dbo.PatternProductionSpeed, dbo.BaseProductionSpeed,
                                                dbo.MaxProductionSpeed, dbo.MaxProductionSpeedLevel);
}

double WorkerModel::GetUpgradePrice(int level) const {
    const WorkerDbo& dbo = *Dbo();
    return FeatureCalculator::CalculateNthMultiUpgradeCost(dbo.BaseCost, dbo.UpgradeCostRate, dbo.Level, level);
}

int WorkerModel::GetMaxUpgradeCount() const {
    const WarningData warning = FeatureCalculator::GetWarningData(Config::WARNINGBAR_DURATION_RECOVER, Dbo()->SlotIndex,
                                                                  *FactoryDbo, WarningBarType::Factory);
    // With a MaxWorkerLevel of 12, a worker at level 15 gets -3.
    return warning.MaxWorkerLevel - Dbo()->Level;
}

double WorkerModel::GetProductSoftCurrencyValue(int level) const {
    return WorkerHelper::GetProductSoftCurrencyValue(*Dbo(), level);
}

double WorkerModel::GetProductProduceRatio() const {
    return Dbo()->ProductProducePerSecond / Dbo()->MineralRequirementPerSecond;
}

bool WorkerModel::CanSustainNextLevel() {
    // Every worker asks at every sale, and the answer takes a search over the levels.
    const Supply supply{.FactoryLevel = FactoryDbo->Level,
                        .TransporterLevel = FactoryDbo->TransporterDbo->Level,
                        .WorkerLevel = Dbo()->Level,
                        .Need = FactoryDbo->GetTotalMineralRequirementPerSecond()};
    // The exchange stores the new supply while the old one is compared, so a repeat call with
    // equal levels and need skips the search. Cash is not part of the key.
    if (std::exchange(_judgedSupply, supply) != supply)
        _canSustainNextLevel = GetMaxUpgradeCount() > 0;
    return _canSustainNextLevel;
}

double WorkerHelper::GetProductSoftCurrencyValue(const WorkerDbo& workerDbo, int level) {
    const ProductDbo& product = *workerDbo.ProductDbo;
    const double price = workerDbo.CalculateNthLevelWorkersProductPrice(level);
    // A price of 200 with an IncrementRatio of 50 gives 300. The ratio follows the product's own
    // level, not the `level` passed in.
    return price + price * product.GetLevelData(product.Level).IncrementRatio / 100;
}

} // namespace vantrel
