/*
 * Applies backend settings to the saved claw machine, adds up its ungranted gems and reads or
 * writes its record. ApplyConfig dereferences TicketData and PrizeData, so both must exist before
 * it runs.
 */
#include "data/minigame/ClawMachineMiniGameData.h"

#include "data/RequiredFields.h"

#include <algorithm>

namespace vantrel {

int ClawMachineMiniGamePrizeData::WaitingGems() const {
    int gems = 0;
    if (WaitingGemPrizeList)
        for (const Shared<WaitingGemPrize>& prize : *WaitingGemPrizeList)
            gems += prize->Gems;
    return gems;
}

void ClawMachineMiniGameData::ApplyConfig(const MiniGameConfigData& config) {
    TicketData->MaxTicket = config.MaxTicketCount;
    TicketData->TicketGain = config.TicketIncreaseCount;
    TicketData->TicketGainTimerDuration = static_cast<float>(config.TicketRefreshDuration);
    // Lowers a count above a reduced limit, since IsTicketMax tests for equality: 8 tickets under
    // a limit of 5 become 5.
    TicketData->RemainingTicket = std::min(TicketData->RemainingTicket, config.MaxTicketCount);
    PrizeData->DropTimerDuration = static_cast<float>(config.PrizePoolRefreshDuration);
    // Multiplying first keeps the integer division from losing the percentage: 30 prizes at 25
    // give 750 / 100 = 7, whereas 25 / 100 would be 0.
    PrizeData->DropThreshold = PrizeData->MaxPrizeCount * config.PrizePoolRefreshThreshold / 100;
}

void ClawMachineMiniGameData::Fields(JsonFields& json) {
    ZMiniGameData::Fields(json);
    Required(json, FIELDS(PrizeData, TicketData, MiniChestData));
    json(FIELDS(LastOnlineTime, IsFirstPlay));
}

} // namespace vantrel
