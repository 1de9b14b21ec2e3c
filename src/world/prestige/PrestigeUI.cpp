/*
 * Holds the price and multipliers of a sector's next prestige level and carries out its purchase.
 * Each refresh works out the multipliers for the level above the present one and then tells the
 * view. The price lives in the record and is worked out separately, when the row begins and after
 * each purchase.
 */
#include "world/prestige/PrestigeUI.h"

#include "data/RepositoryManager.h"
#include "data/formulas/FeatureCalculator.h"
#include "data/line/FactoryDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/PrestigeDbo.h"
#include "data/line/SectorRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "framework/log/ZEventExtension.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

void PrestigeUI::OnSetDbo() {
    _currentSectorDbo = Repositories().Sector->GetSectorDbo(Dbo()->SectorId);
    Refresh();
}

bool PrestigeUI::IsMaxLevel() const {
    // Equality is enough, as the purchase below raises the level by one and stops here.
    return Dbo()->CurrentPrestigeLevel == Dbo()->NumOfPrestige;
}

void PrestigeUI::Refresh() {
    _multiplier = FeatureCalculator::CalculatePrestigeMultiplier(Dbo()->CurrentPrestigeLevel + 1, *Dbo());
    _visualMultiplier = FeatureCalculator::CalculateVisualPrestigeValue(_multiplier, *Dbo());
    ZEventExtension::Raise(RefreshPrestigeUIViewEvent, this);
}

void PrestigeUI::CalculatePrice() {
    if (!IsMaxLevel())
        Dbo()->Price = FeatureCalculator::CalculatePrestigeCost(Dbo()->CurrentPrestigeLevel + 1, *Dbo(),
                                                                _currentSectorDbo->PlanetDbo->FactoryDboList);
}

void PrestigeUI::OnBtnPurchasePrestigeClick() {
    if (IsMaxLevel())
        return;
    if (Managers().Currency->BuyWithSoftCurrency(Dbo()->Price)) {
        ++Dbo()->CurrentPrestigeLevel;
        // The multiplier was worked out for this level before the level rose: at level 2 it is
        // that of level 3. So the boost must be taken before Refresh moves on to level 4.
        Dbo()->CurrentBoost = _multiplier;
        CalculatePrice();
    }
    Refresh();
    ZEventExtension::Raise(PrestigePurchaseSuccessfulEvent, this);
}

} // namespace vantrel
