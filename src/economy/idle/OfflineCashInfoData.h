#pragma once

#include "data/booster/BoosterData.h"

namespace vantrel {

/// What one booster earned in one factory.
struct OfflineCashBoosterInfo {
    BoosterCategory Category{};
    vantrel::BoosterType BoosterType{};
    double Multiplier = 0;
    double CashGain = 0; ///< All that was earned while it ran.
};

/// The breakdown of a sector's offline earnings. Each factory has its own entries, and the sums run over them all.
struct OfflineCashInfoData {
    double TotalGain = 0;

    void AddBoosterInfo(BoosterCategory category, BoosterType type, double multiplier, double cashGain);
    void Merge(const OfflineCashInfoData& other);

    double BoostGain() const;
    /// At least 1.
    double Multiplier() const;
    double GetCashGain(BoosterCategory category, BoosterType type) const;
    double GetMultiplier(BoosterCategory category, BoosterType type) const;
    const std::vector<OfflineCashBoosterInfo>& GetBoosterInfoList() const { return _boosterInfoList; }

private:
    OfflineCashInfoData Only(BoosterCategory category, BoosterType type) const;
    double Sum(double OfflineCashBoosterInfo::*field) const;

    std::vector<OfflineCashBoosterInfo> _boosterInfoList;
};

} // namespace vantrel
