/*
 * Keeps one entry per added booster run and answers questions by summing over the list. The
 * queries for a single booster first filter a copy through Only, then reuse the same sums, so both
 * kinds follow the same rules.
 */
#include "economy/idle/OfflineCashInfoData.h"

namespace vantrel {

void OfflineCashInfoData::AddBoosterInfo(BoosterCategory category, BoosterType type, double multiplier,
                                         double cashGain) {
    _boosterInfoList.push_back({category, type, multiplier, cashGain});
}

// Entries are appended, not combined, so the same booster may appear several times.
void OfflineCashInfoData::Merge(const OfflineCashInfoData& other) {
    TotalGain += other.TotalGain;
    _boosterInfoList.insert(_boosterInfoList.end(), other._boosterInfoList.begin(), other._boosterInfoList.end());
}

double OfflineCashInfoData::BoostGain() const {
    return Sum(&OfflineCashBoosterInfo::CashGain);
}

// Multipliers add up: entries of 1.5 and 2 give 3.5. With no entries the sum is 0, and the floor
// makes it a neutral 1.
double OfflineCashInfoData::Multiplier() const {
    return std::max(1.0, Sum(&OfflineCashBoosterInfo::Multiplier));
}

double OfflineCashInfoData::GetCashGain(BoosterCategory category, BoosterType type) const {
    return Only(category, type).BoostGain();
}

double OfflineCashInfoData::GetMultiplier(BoosterCategory category, BoosterType type) const {
    return Only(category, type).Multiplier();
}

// Filters only the entries; TotalGain in the copy still covers everything.
OfflineCashInfoData OfflineCashInfoData::Only(BoosterCategory category, BoosterType type) const {
    OfflineCashInfoData part = *this;
    std::erase_if(part._boosterInfoList,
                  [&](const auto& info) { return info.Category != category || info.BoosterType != type; });
    return part;
}

double OfflineCashInfoData::Sum(double OfflineCashBoosterInfo::*field) const {
    double sum = 0;
    for (const OfflineCashBoosterInfo& info : _boosterInfoList)
        sum += info.*field;
    return sum;
}

} // namespace vantrel
