/*
 * Describes the configured rewards: those for watching ads, which are common to the game, and
 * those that belong to one sector. RewardConfigTitleData is the root that holds both.
 * GetRewardConfig narrows it to a sector, whose RewardConfig then finds the reward of a level or a
 * tutorial step.
 */
#pragma once

#include "data/line/DepartmentDbo.h"
#include "data/reward/RewardDbo.h"
#include "data/tutorial/TutorialPartId.h"

namespace vantrel {

// Has no Fields of its own, so each derived type must list Reward itself or it would not be read.
struct AdRewardConfig {
    Shared<RewardData> Reward;
};

struct WatchAdStreakConfig : AdRewardConfig {
    int RequiredWatchCount = 0;

    void Fields(auto& json) { json(FIELDS(RequiredWatchCount, Reward)); }
};

struct WatchAdForRewardConfig : AdRewardConfig {
    bool ActiveState = false;
    int ResetDuration = 0; ///< Seconds.

    void Fields(auto& json) { json(FIELDS(ActiveState, ResetDuration, Reward)); }
};

// A level of nesting only: the streak's reward is reached through CommonRewardConfig,
// WatchAdStreak, AdCampaign and then Reward.
struct WatchAdStreakRewardConfigData {
    Shared<WatchAdStreakConfig> AdCampaign;

    void Fields(auto& json) { json(FIELDS(AdCampaign)); }
};

struct WatchAdForRewardConfigData {
    Shared<WatchAdForRewardConfig> StoreFreeSectorCashAd;

    void Fields(auto& json) { json(FIELDS(StoreFreeSectorCashAd)); }
};

struct CommonRewardConfigData {
    Shared<WatchAdStreakRewardConfigData> WatchAdStreak;
    Shared<WatchAdForRewardConfigData> WatchAdForReward;

    void Fields(auto& json) { json(FIELDS(WatchAdStreak, WatchAdForReward)); }
};

/// What reaching one level of a base station gives.
struct RewardConfigBaseStation {
    int Level = 0;
    SharedList<RewardDbo> Rewards;

    std::string GetLog() const;
    void Fields(auto& json) { json(FIELDS(Level, Rewards)); }
};

// PartId and StepId together are the key; a step number alone can occur in several parts.
struct TutorialRewardConfig {
    TutorialPartId PartId{};
    int StepId = 0;
    Shared<RewardDbo> Reward;

    std::string GetLog() const;
    void Fields(auto& json) { json(FIELDS(PartId, StepId, Reward)); }
};

/// The rewards of one sector.
struct RewardConfig {
    std::string SectorId;
    // These three types are qualified because each member has the same name as its type and hides
    // it inside the struct.
    Shared<vantrel::FactoryRewardConfig> FactoryRewardConfig;
    Shared<vantrel::TransporterRewardConfig> TransporterRewardConfig;
    Shared<vantrel::WorkerRewardConfig> WorkerRewardConfig;
    SharedList<RewardConfigBaseStation> BaseStationRewardConfigList;
    SharedList<TutorialRewardConfig> TutorialRewardConfigList;

    // Both lookups return a shared object of this configuration, not a copy, so changing the
    // result changes the configuration.
    Shared<RewardConfigBaseStation> GetBaseStationRewardConfig(int level) const;
    Shared<TutorialRewardConfig> GetTutorialRewardConfig(TutorialPartId partId, int stepId) const;
    std::string GetLog() const;

    void Fields(auto& json) {
        json(FIELDS(SectorId, FactoryRewardConfig, TransporterRewardConfig, WorkerRewardConfig,
                    BaseStationRewardConfigList, TutorialRewardConfigList));
    }
};

/// The title value "Reward_Config".
struct RewardConfigTitleData {
    // Not part of GetLog, which covers the sectors' list alone.
    Shared<CommonRewardConfigData> CommonRewardConfig;
    SharedList<RewardConfig> RewardConfigList;

    Shared<RewardConfig> GetRewardConfig(std::string_view sectorId) const;
    std::string GetLog() const;

    void Fields(auto& json) { json(FIELDS(CommonRewardConfig, RewardConfigList)); }
};

} // namespace vantrel
