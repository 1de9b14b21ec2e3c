#include "backend/commands/RewardCommands.h"

#include "backend/PlayFabDataStore.h"
#include "data/line/BaseStationDbo.h"
#include "data/line/PlanetDataHelper.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorDataHelper.h"
#include "economy/rewards/RewardManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {
namespace {

void AddToItsKind(SharedList<RewardDbo>& sums, const RewardResultData& reward) {
    Shared<RewardDbo> sum = FirstWhere(sums, [&reward](const RewardDbo& kind) {
        return kind.RewardType == reward.RewardType && kind.RewardSubType == reward.RewardSubType;
    });
    if (!sum)
        sum =
            sums.emplace_back(Share(RewardDbo{.RewardType = reward.RewardType, .RewardSubType = reward.RewardSubType}));
    sum->Amount += reward.Amount;
}

} // namespace

PFCommand_RewardGive::PFCommand_RewardGive() : PFCommandRequest(PFCommandFunctionNames::Reward_Give) {}

void PFCommand_RewardGive::OnUpdateData(const Reply& data) {
    if (!data)
        return;
    SharedList<RewardDbo> rewards;
    for (const RewardResultData& result : data->RewardResultDataList)
        if (result.AllowGive)
            rewards.push_back(result.GetRewardDbo());
    Managers().Reward->Give(rewards);
}

PastProgressRewardRequestData PastProgressRewardRequestData::FromRepository() {
    const Shared<SectorDbo> sector = SectorDataHelper::GetCurrentSector();
    return {
        .BaseStation = {sector->Id, RewardSource::BaseStation, sector->PlanetDbo->BaseStationDbo->Level},
        .Factory = {sector->Id, RewardSource::Factory, PlanetDataHelper::GetTotalLevelFraction_Factory(*sector)},
        .Transporter = {sector->Id, RewardSource::Transporter,
                        PlanetDataHelper::GetTotalLevelFraction_Transporter(*sector)},
        .Worker = {sector->Id, RewardSource::Worker, PlanetDataHelper::GetTotalLevelFraction_Worker(*sector)},
    };
}

PFCommand_RewardPastProgressGive::PFCommand_RewardPastProgressGive()
    : PFCommandRequest(PFCommandFunctionNames::Reward_PastProgressGive) {}

void PFCommand_RewardPastProgressGive::OnUpdateData(const Reply& data) {
    std::optional<SharedList<RewardDbo>>& owed = PlayFabDataStore::Instance().InitialRewardDboList;
    if (!owed)
        owed.emplace();
    if (!data || !data->RewardGiveResponseDataList)
        return;
    owed->clear();
    for (const PFCommand_RewardGiveResponseData& source : *data->RewardGiveResponseDataList)
        for (const RewardResultData& result : source.RewardResultDataList)
            if (result.AllowGive)
                AddToItsKind(*owed, result);
}

} // namespace vantrel
