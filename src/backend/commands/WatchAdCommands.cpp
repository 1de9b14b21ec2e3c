/*
 * Applies the backend's replies about rewarded ads to the cool-downs in the reward repository. The
 * list command hands over a whole new list, the restock check removes or moves one entry, and
 * giving a reward updates one. ToCoolDown turns a reply's entry into the stored form for the first
 * and the last of these.
 */
#include "backend/commands/WatchAdCommands.h"

#include "data/RepositoryManager.h"
#include "data/reward/RewardRepository.h"

namespace vantrel {
namespace {

Shared<WatchAdForRewardData> ToCoolDown(const PFWatchAdForRewardData& reward) {
    return Share(WatchAdForRewardData{reward.AdPlacementName, reward.EndDate});
}

} // namespace

PFCommand_GetActiveWatchAdForRewardList::PFCommand_GetActiveWatchAdForRewardList()
    : PFCommandApplied(PFCommandFunctionNames::Reward_GetActiveWatchAdForRewardList, DATA_REQUIRED) {}

void PFCommand_GetActiveWatchAdForRewardList::Apply(Data& data) {
    SharedList<WatchAdForRewardData> coolDowns;
    for (const PFWatchAdForRewardData& reward : data.AdRewardList)
        coolDowns.push_back(ToCoolDown(reward));
    // A reply with no entries still gets here, and passes on an empty list.
    Repositories().Reward->SetWatchAdForRewardDataList(std::move(coolDowns));
}

PFCommand_IsWatchAdForRewardRestocked::PFCommand_IsWatchAdForRewardRestocked()
    : PFCommandApplied(PFCommandFunctionNames::Reward_IsWatchAdForRewardRestocked, DATA_REQUIRED) {}

void PFCommand_IsWatchAdForRewardRestocked::Apply(Data& data) {
    RewardRepository& rewards = *Repositories().Reward;
    // AdReward is not tested for null, which relies on Fields reading it with Required.
    const Shared<WatchAdForRewardData> stored = rewards.GetWatchAdForRewardData(data.AdReward->AdPlacementName);
    // The check never adds a cool-down: a placement without a stored one is left so, whatever the
    // reply says.
    if (!stored)
        return;
    if (data.IsRewardRestocked)
        rewards.RemoveWatchAdForRewardData(stored);
    else
        stored->EndDate = data.AdReward->EndDate;
}

PFCommand_GiveWatchAdReward::PFCommand_GiveWatchAdReward()
    : PFCommandApplied(PFCommandFunctionNames::Reward_GiveWatchAdReward, DATA_REQUIRED) {}

void PFCommand_GiveWatchAdReward::Apply(Data& data) {
    Repositories().Reward->UpdateWatchAdForRewardData(ToCoolDown(*data.AdReward));
}

PFCommand_WatchAdStreakRewardGive::PFCommand_WatchAdStreakRewardGive()
    : PFCommandApplied(PFCommandFunctionNames::Reward_WatchAdStreakGive, DATA_REQUIRED) {}

} // namespace vantrel
