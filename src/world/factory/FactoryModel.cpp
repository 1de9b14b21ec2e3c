/*
 * Works out a factory's prices, mineral need and last bought worker from its saved data each time
 * they are asked for; only the next level's price and the alert data are stored when that data is
 * set.
 */
#include "world/factory/FactoryModel.h"

#include "data/formulas/FeatureCalculator.h"
#include "data/line/WorkerDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "shell/ManagerContainer.h"
#include "world/Department.h"

namespace vantrel {

void FactoryModel::OnSetDbo() {
    MinUpgradePrice = GetUpgradePrice(Dbo()->Level + 1);
    AlertData = Managers().Alert->GetInsufficiencyAlertData(Dbo());
}

bool FactoryModel::IsStorageEmpty() const {
    return Mode != FactoryMode::UnlimitedMineral && IsUsedUp(Dbo()->MineralStorage);
}

double FactoryModel::GetUpgradePrice(int targetLevel) const {
    const FactoryDbo& dbo = *Dbo();
    return FeatureCalculator::CalculateNthMultiUpgradeCost(dbo.BaseCost, dbo.UpgradeCostRate, dbo.Level, targetLevel);
}

int FactoryModel::GetMaxPurchasableUpgradeCount() const {
    const FactoryDbo& dbo = *Dbo();
    const double cash = Managers().Currency->SoftCurrencyValue();
    // The helper gives a level, not a count: at level 10, a result of 14 means four upgrades.
    return FeatureCalculator::CalculateMaxPurchasableLevel(dbo.UpgradeCostRate, dbo.BaseCost, cash, dbo.Level) -
           dbo.Level;
}

double FactoryModel::GetRequiredTotalMineralCountPerSecond() const {
    double total = 0;
    for (const Shared<WorkerDbo>& worker : Dbo()->WorkerDboList)
        if (!worker->Locked)
            total += worker->CalculateNthLevelMineralRequirement(worker->Level);
    return total;
}

int FactoryModel::GetLastUnlockedWorkerIndex() const {
    const SharedList<WorkerDbo>& workers = Dbo()->WorkerDboList;
    int index = static_cast<int>(workers.size()) - 1;
    // Searches from the end, so a locked worker in between goes unnoticed: with 0, 1 and 3 bought
    // out of five, the result is 3.
    while (index >= 0 && workers[index]->Locked)
        --index;
    return index;
}

} // namespace vantrel
