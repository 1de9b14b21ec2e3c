/*
 * Works out a product's selling price from its base price, its level's increment and, where
 * wanted, the booster multiplier.
 */
#include "world/product/ProductHelper.h"

#include "economy/boosters/BoosterHelper.h"

namespace vantrel::ProductHelper {

double GetUnitPrice(const ProductDbo& productDbo, bool withBoost) {
    const double increment = productDbo.GetLevelData(productDbo.Level).IncrementRatio;
    // The increment is a percentage: 200 with 15 gives 230, and a booster multiplier of 2 makes
    // that 460.
    const double price = productDbo.UnitPrice + productDbo.UnitPrice * increment / 100;
    return withBoost ? price * BoosterHelper::GetTotal_Multiplier() : price;
}

double GetUnitPrice(const ProductDbo& productDbo, BoosterType boosterType) {
    return BoosterHelper::GetTotal_Multiplier(boosterType) * GetUnitPrice(productDbo, false);
}

double GetUnitPrice_Diff(const ProductDbo& productDbo, BoosterType boosterType) {
    // A multiplier of 1 gives a difference of 0.
    return GetUnitPrice(productDbo, boosterType) - GetUnitPrice(productDbo, false);
}

} // namespace vantrel::ProductHelper
