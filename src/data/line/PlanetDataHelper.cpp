/*
 * Counts level rewards for the factories, transporters or workers of a sector. Each total walks
 * the sector's planet and adds what CountRewards finds for one department at a time, so PlanetDbo
 * and the links below it must be set.
 */
#include "data/line/PlanetDataHelper.h"

#include "data/RepositoryManager.h"
#include "data/line/PlanetDbo.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"
#include "data/title/PlayFabTitleRepository.h"

namespace vantrel::PlanetDataHelper {
namespace {

// The member pointer picks which of the sector's reward settings applies. With an interval of 25,
// level 57 gives 2. Missing settings or an interval of zero give 0, which also avoids dividing by
// zero.
int CountRewards(const SectorDbo& sector, Shared<LevelRewardConfig> RewardConfig::*kind, int level) {
    const auto rewards = Repositories().PlayFabTitle->DboCollection().Title->Reward_Config->GetRewardConfig(sector.Id);
    const Shared<LevelRewardConfig> config = rewards ? (*rewards).*kind : nullptr;
    return config && config->LevelInterval != 0 ? level / config->LevelInterval : 0;
}

} // namespace

// Levels are divided before they are added: two factories at level 20 with an interval of 25 give
// 0, not 1.
int GetTotalLevelFraction_Factory(const SectorDbo& sectorDbo) {
    int total = 0;
    for (const auto& factory : sectorDbo.PlanetDbo->FactoryDboList)
        if (factory->IsUnlocked())
            total += CountRewards(sectorDbo, &RewardConfig::FactoryRewardConfig, factory->Level);
    return total;
}

int GetTotalLevelFraction_Transporter(const SectorDbo& sectorDbo) {
    int total = 0;
    for (const auto& factory : sectorDbo.PlanetDbo->FactoryDboList)
        if (factory->IsUnlocked())
            total += CountRewards(sectorDbo, &RewardConfig::TransporterRewardConfig, factory->TransporterDbo->Level);
    return total;
}

// The worker's own lock decides here, not the factory's state.
int GetTotalLevelFraction_Worker(const SectorDbo& sectorDbo) {
    int total = 0;
    for (const auto& factory : sectorDbo.PlanetDbo->FactoryDboList)
        for (const auto& worker : factory->WorkerDboList)
            if (!worker->Locked)
                total += CountRewards(sectorDbo, &RewardConfig::WorkerRewardConfig, worker->Level);
    return total;
}

} // namespace vantrel::PlanetDataHelper
