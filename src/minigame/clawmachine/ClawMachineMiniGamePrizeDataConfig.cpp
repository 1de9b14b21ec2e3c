/*
 * Turns the mini-game's settings into tables of prize kinds and chest amounts, and looks up in
 * them what a prize or a drawn reward is worth. The constructor reads the settings through the
 * mini-game manager, so they must be loaded before the first call of Instance. It checks them as
 * it builds, which lets the lookups rely on a non-empty row for each chest currency.
 */
#include "minigame/clawmachine/ClawMachineMiniGamePrizeDataConfig.h"

#include "engine/core/Application.h"
#include "minigame/MiniGameManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {
namespace {

constexpr int MINI_CHEST_PICTURES = 3;

MiniGameMiniChestRewardData MiniChestRow(const MiniGameConfigDbo& config, RewardSubType currency) {
    const auto row =
        FirstWhere(config.MiniChestRewardConfigList, [currency](const auto& each) { return each.SubType == currency; });
    if (!row || row->AmountList.empty())
        throw Error(fmt::format("The claw machine's chest has no amounts of {}", currency));
    return {RewardType::Currency, currency, row->AmountList};
}

} // namespace

const ClawMachineMiniGamePrizeDataConfig& ClawMachineMiniGamePrizeDataConfig::Instance() {
    return App().Store<ClawMachineMiniGamePrizeDataConfig>();
}

ClawMachineMiniGamePrizeDataConfig::ClawMachineMiniGamePrizeDataConfig() {
    const MiniGameRewardConfigDbo& worth = Managers().MiniGame->MiniGameRewardConfigDbo();
    const MiniGameConfigDbo& config = Managers().MiniGame->ClawMachineMiniGameConfigDbo();
    // The mini-chest prize below takes the first three ids, and a shorter list would be read past
    // its end.
    if (std::ssize(config.ProductIdList) < MINI_CHEST_PICTURES)
        throw Error("The claw machine has too few pictures for its mini-chest prizes");

    using enum PrizeType;
    using enum PrizeSize;
    PrizeItemDataList = {
        {.Type = SC, .Size = Small, .Amount = worth.SCSmall},
        {.Type = SC, .Size = Medium, .Amount = worth.SCMedium},
        {.Type = SC, .Size = Large, .Amount = worth.SCLarge},
        {.Type = HC, .Size = Small, .Amount = worth.HCSmall},
        {.Type = HC, .Size = Medium, .Amount = worth.HCMedium},
        {.Type = HC, .Size = Large, .Amount = worth.HCLarge},
        {.Type = MiniChest,
         .Size = Large,
         .Amount = worth.MiniChestLarge,
         .ImageIdList = {config.ProductIdList.begin(), config.ProductIdList.begin() + MINI_CHEST_PICTURES}},
        {.Type = Boost, .Size = Large, .Amount = worth.BoostLarge},
    };
    MiniChestRewardItemDataList = {MiniChestRow(config, RewardSubType::SC), MiniChestRow(config, RewardSubType::HC)};
}

// Mini-chest and boost prizes exist in Large only, so another size of them gives null. The pointer
// leads into the config's own list and must not outlive it.
const PrizeItemData* ClawMachineMiniGamePrizeDataConfig::GetPrizeItemData(PrizeType type, PrizeSize size) const {
    const auto kind = std::ranges::find_if(
        PrizeItemDataList, [=](const PrizeItemData& each) { return each.Type == type && each.Size == size; });
    return kind == PrizeItemDataList.end() ? nullptr : &*kind;
}

int ClawMachineMiniGamePrizeDataConfig::GetMiniChestAmount(const MiniChestRewardData& reward) const {
    // Index picks the amount within its currency's row: of 60, 120 and 300, index 1 gives 120. An
    // index outside the row makes at() throw.
    for (const MiniGameMiniChestRewardData& row : MiniChestRewardItemDataList)
        if (row.Type == reward.Type && row.SubType == reward.SubType)
            return row.AmountList.at(static_cast<size_t>(reward.Index));
    throw Error(fmt::format("The claw machine's chest holds no {}", reward.SubType));
}

double MiniGameRewardHelper::CalculateSCValue(MiniGameRewardSize size, int amount) {
    const auto& kinds = ClawMachineMiniGamePrizeDataConfig::Instance();
    // With 300 set for the size and an amount of 2, the result is 600. SC has a row for each of
    // the three sizes.
    return static_cast<double>(kinds.GetPrizeItemData(PrizeType::SC, static_cast<PrizeSize>(size))->Amount) * amount;
}

} // namespace vantrel
