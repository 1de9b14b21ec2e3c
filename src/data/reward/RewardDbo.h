#pragma once

#include "engine/core/JsonFields.h"

namespace vantrel {

NAMED_ENUM(RewardType, Currency, Boost, Ads, Manager);
/// SC is a sector's cash and HC is gems.
NAMED_ENUM(RewardSubType, SC = 1, HC, IdleCash);

/// A reward of any origin, as the game hands it around.
struct RewardDbo {
    vantrel::RewardType RewardType{};
    vantrel::RewardSubType RewardSubType{};
    double Amount = 0;

    bool Claimed = false;
    bool IsFree = false;
    bool IsGiveForAllSectors = false;
    std::string TargetSectorId{};

    /// The same reward, without what says how and where it is given.
    Shared<RewardDbo> Clone() const { return Share(RewardDbo{RewardType, RewardSubType, Amount, Claimed}); }

    std::string GetLog() const {
        return fmt::format("(RewardType: {}) (RewardSubType: {}) (Amount: {})", RewardType, RewardSubType, Amount);
    }

    void Fields(auto& json) { json(FIELDS(RewardType, RewardSubType, Amount)); }
};

/// The whole gems among rewards of any kind.
inline int GemsAmong(const SharedList<RewardDbo>& rewards) {
    int gems = 0;
    for (const Shared<RewardDbo>& reward : rewards)
        if (reward->RewardType == RewardType::Currency && reward->RewardSubType == RewardSubType::HC)
            gems += static_cast<int>(reward->Amount);
    return gems;
}

/// A reward as the backend describes it.
struct RewardData {
    vantrel::RewardType RewardType{};
    vantrel::RewardSubType RewardSubType{};
    int Amount = 0;

    void Fields(auto& json) { json(FIELDS(RewardType, RewardSubType, Amount)); }
};

/// The texts of the tutorial's gem gift.
struct FreeTutorialGemRewardData {
    std::string Title;
    std::string DescriptionFirst;
    std::string Amount;
};

} // namespace vantrel
