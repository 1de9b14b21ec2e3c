#pragma once

#include "data/reward/RewardDbo.h"

namespace vantrel {

/// One row of a mini chest. Opening it draws one of the amounts.
struct MiniChestRewardConfigDbo {
    RewardType Type{};
    RewardSubType SubType{};
    std::vector<int> AmountList;

    void Fields(auto& json) { json(FIELDS(Type, SubType, AmountList)); }
};

/// What each prize is worth: gems, or seconds of the sector's idle earnings.
struct MiniGameRewardConfigDbo {
    int HCSmall = 0;
    int HCMedium = 0;
    int HCLarge = 0;
    int SCSmall = 0;
    int SCMedium = 0;
    int SCLarge = 0;
    int BoostLarge = 0;
    int MiniChestLarge = 0;

    void Fields(auto& json) {
        json(FIELDS(HCSmall, HCMedium, HCLarge, SCSmall, SCMedium, SCLarge, BoostLarge, MiniChestLarge));
    }
};

struct MiniGameConfigDbo {
    std::string Id;
    int PrizePoolRefreshDuration = 0;  ///< Seconds.
    int PrizePoolRefreshThreshold = 0; ///< The percentage of a full pool below which a new one falls due.
    int MaxTicketCount = 0;
    int TicketRefreshDuration = 0; ///< Seconds.
    int TicketIncreaseCount = 0;
    int AdTicketIncreaseCount = 0;
    int RefillTicketsWithHCPrice = 0;
    int RefillTicketWithHCCount = 0;
    SharedList<MiniChestRewardConfigDbo> MiniChestRewardConfigList;
    std::vector<std::string> ProductIdList; ///< The first three are the pictures of a mini-chest prize.

    // Each kind's share of a new pool.
    float HCSmallDropRatio = 0;
    float HCMediumDropRatio = 0;
    float HCLargeDropRatio = 0;
    float SCSmallDropRatio = 0;
    float SCMediumDropRatio = 0;
    float SCLargeDropRatio = 0;
    float MiniChestLargeDropRatio = 0;
    float BoostLargeDropRatio = 0;

    void Fields(auto& json) {
        json(FIELDS(Id, PrizePoolRefreshDuration, PrizePoolRefreshThreshold, MaxTicketCount, TicketRefreshDuration,
                    TicketIncreaseCount, AdTicketIncreaseCount, RefillTicketsWithHCPrice, RefillTicketWithHCCount,
                    MiniChestRewardConfigList, ProductIdList, HCSmallDropRatio, HCMediumDropRatio, HCLargeDropRatio,
                    SCSmallDropRatio, SCMediumDropRatio, SCLargeDropRatio, MiniChestLargeDropRatio,
                    BoostLargeDropRatio));
    }
};

// The backend sends its settings in the shape in which they are stored.
using MiniChestRewardConfigData = MiniChestRewardConfigDbo;
using MiniGameRewardConfigData = MiniGameRewardConfigDbo;
using MiniGameConfigData = MiniGameConfigDbo;

} // namespace vantrel
