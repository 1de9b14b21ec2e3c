#pragma once

#include "data/minigame/ClawMachineMiniGameData.h"

namespace vantrel {

/// The kinds of prize and the mini chest's rewards, as the settings were when it was first asked.
class ClawMachineMiniGamePrizeDataConfig {
public:
    static const ClawMachineMiniGamePrizeDataConfig& Instance();

    /// Throws when the settings lack the chest's pictures or one of its rows.
    ClawMachineMiniGamePrizeDataConfig();

    /// Cash and gems in three sizes each, the mini-chest prize, the boost.
    std::vector<PrizeItemData> PrizeItemDataList;
    /// Cash, then gems.
    std::vector<MiniGameMiniChestRewardData> MiniChestRewardItemDataList;

    /// Null when there is no such kind.
    const PrizeItemData* GetPrizeItemData(PrizeType type, PrizeSize size) const;
    /// What was drawn: gems, or seconds of earnings.
    int GetMiniChestAmount(const MiniChestRewardData& reward) const;
};

namespace MiniGameRewardHelper {

/// In seconds of earnings.
double CalculateSCValue(MiniGameRewardSize size, int amount);

} // namespace MiniGameRewardHelper
} // namespace vantrel
