#pragma once

#include "data/line/BaseStationDbo.h"
#include "framework/mvc/ZModel.h"

namespace vantrel {

class BaseStationModel final : public ZModel<BaseStationDbo> {
public:
    /// The price that was last worked out; at first that of the next level.
    double InitPrice() const { return _initPrice; }
    double GetUpgradePrice(int level) { return _initPrice = Dbo()->CalculatePlanetUpgradeCost(level); }

private:
    void OnSetDbo() override { GetUpgradePrice(Dbo()->Level + 1); }

    double _initPrice = 0;
};

} // namespace vantrel
