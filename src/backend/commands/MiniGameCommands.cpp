/*
 * Applies mini game replies: the config reply updates the stored configs and a live claw machine,
 * and the ticket refill sets the gem balance. Configs are matched by id, and one that the device
 * does not store is skipped. Replies to the reward and timer start commands change nothing here
 * and are just checked for missing data. The remaining commands do no more than name their backend
 * function.
 */
#include "backend/commands/MiniGameCommands.h"

#include "data/RepositoryManager.h"
#include "data/minigame/ClawMachineMiniGameData.h"
#include "data/minigame/MiniGameConfigRepository.h"
#include "data/minigame/MiniGameRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/core/Console.h"
#include "shell/ManagerContainer.h"

namespace vantrel {
namespace {

/// Takes everything over, except that the chest keeps the rows which the backend does not mention.
void UpdateMiniGameConfig(MiniGameConfigDbo& stored, const MiniGameConfigData& config) {
    // Taken before the assignment below, which would drop the rows that the reply leaves out. The
    // pointers are shared, so changing a row here changes the stored row itself.
    SharedList<MiniChestRewardConfigDbo> rows = stored.MiniChestRewardConfigList;
    for (const Shared<MiniChestRewardConfigData>& sent : config.MiniChestRewardConfigList) {
        // Rows are matched by SubType. With A and B stored and B and C sent, the result is the old
        // A, B with the new AmountList, and C added at the end.
        if (const auto row = FirstWhere(rows, [&sent](const auto& known) { return known.SubType == sent->SubType; }))
            row->AmountList = sent->AmountList;
        else
            rows.push_back(Share(*sent));
    }
    stored = config;
    // Must follow the assignment, which has just put the reply's shorter or longer list in this
    // place.
    stored.MiniChestRewardConfigList = std::move(rows);
}

void UpdateClawMachine(const MiniGameConfigData& config) {
    // Does nothing when the game is not stored or when its data is not that of a claw machine.
    if (const Shared<MiniGameDbo> game = Repositories().MiniGame->GetMiniGameDbo(config.Id))
        if (const auto clawMachine = game->MiniGameData.As<ClawMachineMiniGameData>())
            clawMachine->ApplyConfig(config);
}

void SetHardCurrency(const Shared<PFCommand_MiniGameRefillTicketsWithHCResponseData>& data,
                     std::string_view complaint) {
    // Sets the balance to the reply's value instead of adding a difference, so handling the same
    // reply in both hooks does not count the gems twice. Without data the balance stays as it is.
    if (data)
        Managers().Currency->SetHardCurrency(data->HCValue);
    else
        Console::Log(complaint);
}

} // namespace

PFCommand_MiniGameConfigGet::PFCommand_MiniGameConfigGet()
    : PFCommandRequest(PFCommandFunctionNames::MiniGameConfig_Get) {}

void PFCommand_MiniGameConfigGet::OnUpdateData(const Reply& data) {
    if (!data) {
        LogDataIsNull("MiniGameConfigGet");
        return;
    }
    const MiniGameConfigRepository& configs = *Repositories().MiniGameConfig;
    *configs.GetMiniGameRewardConfigDbo() = *data->MiniGameRewardConfig;
    for (const MiniGameConfigData& config : data->MiniGameConfigList) {
        // The claw machine is updated only along with a stored config, so an id unknown here
        // leaves the running game untouched as well.
        if (const Shared<MiniGameConfigDbo> stored = configs.GetMiniGameConfigDbo(config.Id)) {
            UpdateMiniGameConfig(*stored, config);
            UpdateClawMachine(config);
        }
    }
}

PFCommand_MiniGameGiveReward::PFCommand_MiniGameGiveReward()
    : PFCommandRequest(PFCommandFunctionNames::MiniGame_GiveReward) {}

// Stores nothing; the reward data in the reply is left to the sender.
void PFCommand_MiniGameGiveReward::OnUpdateData(const Reply& data) {
    if (!data)
        LogDataIsNull("MiniGameGiveReward");
}

PFCommand_MiniGameRefillTicketsWithHC::PFCommand_MiniGameRefillTicketsWithHC()
    : PFCommandRequest(PFCommandFunctionNames::MiniGame_RefillTicketsWithHC) {}

// Sets the balance as soon as the reply is read. The two hooks pass different complaints, so the
// console shows which of them lacked data.
void PFCommand_MiniGameRefillTicketsWithHC::OnDeSerializeResponse() {
    SetHardCurrency(ResponseData(), "MiniGameRefillTicketsWithHC: OnDeSerializeResponse: _response.Data IS NULL");
}

void PFCommand_MiniGameRefillTicketsWithHC::OnUpdateData(const Reply& data) {
    SetHardCurrency(data, "MiniGameRefillTicketsWithHC: OnUpdateData: DATA IS NULL");
}

PFCommand_MiniGamePrizeRefreshTimerStart::PFCommand_MiniGamePrizeRefreshTimerStart()
    : PFCommandRequest(PFCommandFunctionNames::MiniGamePrizeRefreshTimer_Start) {}

// A reply with data leaves the stored mini games unchanged here, so the sender has to take the
// timer from it.
void PFCommand_MiniGamePrizeRefreshTimerStart::OnUpdateData(const Reply& data) {
    if (!data)
        LogDataIsNull("MiniGamePrizeRefreshTimerStart");
}

PFCommand_MiniGamePrizeRefreshTimerSkipWithAd::PFCommand_MiniGamePrizeRefreshTimerSkipWithAd()
    : PFCommandRequest(PFCommandFunctionNames::MiniGamePrizeRefreshTimer_SkipWithAd) {}

PFCommand_MiniGameTicketCountUpdate::PFCommand_MiniGameTicketCountUpdate()
    : PFCommandRequest(PFCommandFunctionNames::MiniGameTicketCount_Update) {}

PFCommand_MiniGameTicketCountIncrease::PFCommand_MiniGameTicketCountIncrease()
    : PFCommandRequest(PFCommandFunctionNames::MiniGameTicketCount_Increase) {}

PFCommand_MiniGameTicketCountDecrease::PFCommand_MiniGameTicketCountDecrease()
    : PFCommandRequest(PFCommandFunctionNames::MiniGameTicketCount_Decrease) {}

} // namespace vantrel
