#pragma once

#include "data/booster/BoosterDbo.h"
#include "data/line/ProductDbo.h"

namespace vantrel::ProductHelper {

/// What one product sells for, with its research and, if asked, all running cash boosters.
double GetUnitPrice(const ProductDbo& productDbo, bool withBoost);
/// The same with the boosters of one type only.
double GetUnitPrice(const ProductDbo& productDbo, BoosterType boosterType);
/// What the boosters of one type add to the price.
double GetUnitPrice_Diff(const ProductDbo& productDbo, BoosterType boosterType);

} // namespace vantrel::ProductHelper
