#include "economy/rewards/RewardManager.h"

namespace vantrel {

// TODO(#8): the bodies.
void RewardManager::Give(const SharedList<RewardDbo>&, bool) {}
void RewardManager::Give(const RewardDbo&, bool) {}
void RewardManager::Revoke(const RewardDbo&) {}
void RewardManager::GiveRequest_BaseStationReward(const std::string&, int, bool) {}
void RewardManager::GiveRequest_TutorialReward(TutorialPartId, int, bool) {}
void RewardManager::GiveRequest_LevelReward(const std::string&, RewardSource, int, bool) {}
int RewardManager::GetTotalLevelRewardFraction(RewardSource) const {
    return {};
}
void RewardManager::RequestCommand_GetActiveWatchAdForRewardList() {}
void RewardManager::RequestCommand_GiveWatchAdReward(AdPlacementName) {}
void RewardManager::RequestCommand_IsWatchAdForRewardRestocked(AdPlacementName) {}
void RewardManager::RequestCommand_WatchAdStreakRewardGive(AdPlacementName) {}
void RewardManager::ShowPopup_AdCampaignWatchAdStreakReward(const Shared<RewardDbo>&) {}
void RewardManager::InitPastProgressReward() {}
void RewardManager::ShowPopup_PastProgressReward() {}
SharedList<RewardDbo> RewardManager::GetInitialRewardDboList() const {
    return {};
}
void RewardManager::ClearInitialRewardDboList() {}
bool RewardManager::AllowShowPopup_FollowAndEarnGem() const {
    return {};
}
void RewardManager::ShowPopup_FollowAndEarnGem() {}

} // namespace vantrel
