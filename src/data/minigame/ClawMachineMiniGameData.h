#pragma once

#include "data/minigame/MiniGameConfigDbo.h"
#include "data/minigame/MiniGameData.h"

namespace vantrel {

NAMED_ENUM(PrizeType, SC, HC, MiniChest, Boost = 4);
NAMED_ENUM(PrizeSize, Small, Medium, Large);

struct PrizeItemData {
    PrizeType Type{};
    PrizeSize Size{};
    std::optional<std::string> ImageId{}; ///< The sprite chosen for a mini-chest prize.

    int Amount = 0;
    std::vector<std::string> ImageIdList{}; ///< The sprites to choose from.

    /// Such as "Large_HC".
    std::string Id() const { return fmt::format("{}_{}", Size, Type); }

    void Fields(auto& json) {
        if (std::string id = Id(); !json.IsReading())
            json("Id", id);
        json(FIELDS(Type, Size, ImageId));
    }
};

/// The claws. Times are in seconds.
struct ClawMachineMiniGameTicketData {
    int RemainingTicket = 0;
    int MaxTicket = 0;
    int TicketGain = 0;
    float TicketGainTimerDuration = 0;
    float TicketGainTimerLeft = 0;

    bool IsTicketMax() const { return RemainingTicket == MaxTicket; }
    DateTime TicketGainEndTime() const { return DateTime::UtcNow().AddSeconds(TicketGainTimerLeft); }

    void Fields(auto& json) {
        json(FIELDS(RemainingTicket, MaxTicket, TicketGain, TicketGainTimerDuration, TicketGainTimerLeft));
    }
};

/// Gems that the player has been shown won and the backend has yet to grant: those of one capture, or of one chest.
/// The game asks for them under `CallId` until the backend answers, so that they are granted once.
struct WaitingGemPrize {
    std::string CallId;
    MiniGameRewardRequestType Type{};
    int HCSmallCount = 0;
    int HCMediumCount = 0;
    int HCLargeCount = 0;
    int Index = 0; ///< Into a chest's gem amounts.
    int Gems = 0;  ///< As the player was shown them.

    void Fields(auto& json) { json(FIELDS(CallId, Type, HCSmallCount, HCMediumCount, HCLargeCount, Index, Gems)); }
};

/// The prize pool. Times are in seconds.
struct ClawMachineMiniGamePrizeData {
    bool IsActive = false; ///< The drop timer runs, and a new pool is due when it ends.
    int RemainingPrizeCount = 0;
    int MaxPrizeCount = 0;
    int DropThreshold = 0; ///< Fewer prizes than this start the drop timer.
    float DropTimerDuration = 0;
    float DropTimerLeft = 0;
    SharedList<PrizeItemData> RewardItemDataList; ///< Lying in the machine.
    /// Boosts that are won and not yet given; absent, or empty in older saves, when none is waiting.
    std::optional<SharedList<PrizeItemData>> WaitingPrizeItemDataList;
    std::optional<std::string> WaitingBatchId; ///< By it the backend knows which of them it has given.
    /// Oldest first; absent when none wait.
    std::optional<SharedList<WaitingGemPrize>> WaitingGemPrizeList;

    int WaitingPrizeCount() const {
        return WaitingPrizeItemDataList ? static_cast<int>(WaitingPrizeItemDataList->size()) : 0;
    }
    int WaitingGems() const;

    DateTime DropEndTime;

    void Fields(auto& json) {
        json(FIELDS(IsActive, RemainingPrizeCount, MaxPrizeCount, DropThreshold, DropTimerDuration, DropTimerLeft,
                    RewardItemDataList, WaitingPrizeItemDataList, WaitingBatchId, WaitingGemPrizeList));
    }
};

struct ClawMachineMiniGameMiniChestData {
    int CurrentProgress = 0;
    int MaxProgress = 0;

    void Fields(auto& json) { json(FIELDS(CurrentProgress, MaxProgress)); }
};

struct ClawMachineMiniGameData final : ZMiniGameData {
    static constexpr std::string_view ID = "ClawMachine";

    ClawMachineMiniGameData() : ZMiniGameData(ID) {}

    Shared<ClawMachineMiniGamePrizeData> PrizeData;
    Shared<ClawMachineMiniGameTicketData> TicketData;
    Shared<ClawMachineMiniGameMiniChestData> MiniChestData;
    DateTime LastOnlineTime; ///< When the running machine was last saved; it catches up from here.
    bool IsFirstPlay = false;

    /// Takes the backend's limits and durations.
    void ApplyConfig(const MiniGameConfigData& config);

    void Fields(JsonFields& json) override;
};

} // namespace vantrel
