#pragma once

#include "data/reward/RewardDbo.h"

namespace vantrel {

NAMED_ENUM(MiniGameRewardSize, Small, Medium, Large);
NAMED_ENUM(MiniGameRewardRequestType, Default, MiniChest);

/// What a mini-game saves. Each has a kind of its own.
struct ZMiniGameData {
    /// An empty record of the kind that the object's "Id" names; a plain one for an unknown game.
    static Shared<ZMiniGameData> Create(const Json& json);

    explicit ZMiniGameData(std::string_view id = {}) : Id(id) {}
    virtual ~ZMiniGameData() = default;

    std::string Id;

    virtual void Fields(JsonFields& json) { json(FIELDS(Id)); }
};

/// The backend's own record of a mini-game. Its times are Unix milliseconds; their twins are set on arrival.
struct MiniGameData {
    std::string Id;
    int TicketCount = 0;
    int PrizePoolPercentage = 0;
    std::int64_t StartDatePrizePoolRefresh = 0;
    std::int64_t EndDatePrizePoolRefresh = 0;
    std::int64_t LastTicketRefreshDate = 0;

    DateTime StartDatePrizePoolRefreshUTC;
    DateTime EndDatePrizePoolRefreshUTC;
    DateTime LastTicketRefreshDateUTC;

    void Fields(auto& json) {
        json(FIELDS(Id, TicketCount, PrizePoolPercentage, StartDatePrizePoolRefresh, EndDatePrizePoolRefresh,
                    LastTicketRefreshDate));
    }
};

/// A collected prize.
struct MiniGameRewardData {
    RewardType Type{};
    RewardSubType SubType{};
    MiniGameRewardSize Size{};
    int Amount = 0;
};

/// A row of the mini chest's rewards.
struct MiniGameMiniChestRewardData {
    RewardType Type{};
    RewardSubType SubType{};
    std::vector<int> AmountList;
};

/// A reward drawn from a mini chest.
struct MiniChestRewardData {
    RewardType Type{};
    RewardSubType SubType{};
    int Index = 0; ///< Into its row's amounts.
};

} // namespace vantrel
