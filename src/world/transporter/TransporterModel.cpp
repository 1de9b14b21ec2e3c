/*
 * Prices upgrades from the ship's record through FeatureCalculator. Both methods count from the
 * present level.
 */
#include "world/transporter/TransporterModel.h"

#include "data/formulas/FeatureCalculator.h"
#include "economy/currency/CurrencyManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

double TransporterModel::GetUpgradePrice(int targetLevel) const {
    return FeatureCalculator::CalculateNthMultiUpgradeCost(Dbo()->BaseCost, Dbo()->UpgradeCostRate, Dbo()->Level,
                                                           targetLevel);
}

int TransporterModel::GetMaxUpgradeCount() const {
    const int level = Dbo()->Level;
    const double cash = Managers().Currency->SoftCurrencyValue();
    // The calculator returns the level that the cash would reach, not a count: 8 reached from
    // level 5 gives 3.
    return FeatureCalculator::CalculateMaxPurchasableLevel(Dbo()->UpgradeCostRate, Dbo()->BaseCost, cash, level) -
           level;
}

} // namespace vantrel
