/*
 * Turns a reward's type, subtype and raw amount into something that can be given or shown. Cash
 * and gems are told apart once, by two small predicates, and the amount, text and icon all branch
 * on them. Whatever needs a sector and is not given one uses the current sector, so one must be
 * loaded by then.
 */
#include "economy/rewards/RewardHelper.h"

#include "backend/ServiceContainer.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "data/reward/RewardConfig.h"
#include "data/title/PlayFabTitleRepository.h"
#include "economy/idle/IdleCashManager.h"
#include "framework/util/ZDoubleExtension.h"
#include "services/resources/ResourceService.h"
#include "shell/ManagerContainer.h"

namespace vantrel::RewardHelper {
namespace {

bool IsCash(RewardType type, RewardSubType subType) {
    return type == RewardType::Currency && subType == RewardSubType::SC;
}

bool IsGems(RewardType type, RewardSubType subType) {
    return type == RewardType::Currency && subType == RewardSubType::HC;
}

const std::string& CurrentSectorId() {
    return Repositories().Sector->CurrentSector()->Id;
}

} // namespace

Shared<RewardDbo> CreateRewardDbo(RewardType type, RewardSubType subType, double amount, const std::string& sectorId) {
    RewardDbo reward{.RewardType = type, .RewardSubType = subType, .TargetSectorId = sectorId};
    // Cash is worked out from the sector's earnings at this moment: if the first two factors come
    // to 50, an amount of 120 becomes 6000. Calling again with the result would multiply it a
    // second time.
    if (IsCash(type, subType))
        reward.Amount = Managers().IdleCash->GetIdleCash(sectorId, true) * Config::IDLE_CASH_DEC_VALUE_RATIO * amount;
    else if (IsGems(type, subType) || type == RewardType::Boost)
        reward.Amount = amount;
    // A type that matched neither branch still yields a reward, with Amount left at its default.
    return Share(std::move(reward));
}

Shared<RewardDbo> CreateRewardDbo(RewardType type, RewardSubType subType, double amount) {
    return CreateRewardDbo(type, subType, amount, CurrentSectorId());
}

std::string GetRewardAmountText(RewardType type, RewardSubType subType, double amount) {
    if (IsGems(type, subType))
        return fmt::format("x{}", amount);
    if (IsCash(type, subType))
        return "x" + ZDoubleExtension::FormatDouble(amount);
    return "";
}

// The cash icon is that of the current sector, even for a reward that targets another, because no
// sector is passed in.
Sprite GetRewardSprite(RewardType type, RewardSubType subType) {
    if (IsGems(type, subType))
        return Services().Resource->GetSprite(ResourceUtil::GetHardCurrencySpriteInfo(), MainKey::Common);
    if (IsCash(type, subType))
        return Services().Resource->GetSprite("Icon_SoftCurrency_Sector_" + CurrentSectorId(), MainKey::Common);
    return {};
}

Shared<RewardConfig> GetRewardConfig(std::string_view sectorId) {
    return Repositories().PlayFabTitle->DboCollection().Title->Reward_Config->GetRewardConfig(sectorId);
}

} // namespace vantrel::RewardHelper
