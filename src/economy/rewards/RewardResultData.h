#pragma once

#include "data/reward/RewardDbo.h"

namespace vantrel {

NAMED_ENUM(RewardSource, Tutorial = 1, BaseStation, Factory, Transporter, Worker);

/// One entry of the backend's reply to a request for a reward.
class RewardResultData {
public:
    bool AllowGive = false; ///< The backend granted it.
    vantrel::RewardType RewardType{};
    vantrel::RewardSubType RewardSubType{};
    int Amount = 0; ///< For cash, seconds of the sector's earnings.

    /// Valued for the current sector at the first call, so that what is shown is what is given.
    Shared<RewardDbo> GetRewardDbo() const;
    std::string GetLog() const;

    void Fields(auto& json) { json(FIELDS(AllowGive, RewardType, RewardSubType, Amount)); }

private:
    mutable Shared<RewardDbo> _rewardDbo;
};

} // namespace vantrel
