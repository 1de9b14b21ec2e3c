#include "backend/commands/RewardCommands.h"

#include "backend/PlayFabDataStore.h"
#include "data/RepositoryManager.h"
#include "data/line/BaseStationDbo.h"
#include "data/line/PlanetDataHelper.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorDataHelper.h"
#include "data/reward/RewardRepository.h"
#include "economy/rewards/RewardManager.h"
#include "shell/ManagerContainer.h"

#include <utility>

namespace vantrel {
namespace {

void AddToItsKind(SharedList<RewardDbo>& sums, RewardType type, RewardSubType subType, double amount) {
    Shared<RewardDbo> sum = FirstWhere(
        sums, [&](const RewardDbo& kind) { return kind.RewardType == type && kind.RewardSubType == subType; });
    if (!sum)
        sum = sums.emplace_back(Share(RewardDbo{.RewardType = type, .RewardSubType = subType}));
    sum->Amount += amount;
}

/// Takes out of a source's past progress the level gems that the device showed before the start, which the backend
/// pays now, and returns how many it took. They stay unpaid on the device until the game has begun.
int TakeShownLevelGems(SharedList<RewardDbo>& paid, const PastProgressLevelFractionRequestData& reached) {
    const Shared<RewardDbo> gems = FirstWhere(paid, [](const RewardDbo& kind) {
        return kind.RewardType == RewardType::Currency && kind.RewardSubType == RewardSubType::HC;
    });
    if (!gems)
        return 0;
    // More were shown than paid when an earlier report's reply was lost: the balance holds those already.
    const double taken =
        std::min(gems->Amount, static_cast<double>(Repositories().Reward->UnpaidLevelGems(
                                   reached.SectorId, ToString(reached.Source), reached.TotalLevelFraction)));
    gems->Amount -= taken;
    return static_cast<int>(taken);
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
    // It may be answered more than once a start, each time alike: the levels stay unpaid until the game has begun.
    int& shownAndPaid = PlayFabDataStore::Instance().ShownLevelGemsPaidAtStart;
    if (!owed)
        owed.emplace();
    if (!data || !data->RewardGiveResponseDataList)
        return;
    // What it pays is on the disk before its popup shows it, beside what earlier replies paid and no popup has given
    // yet. A second build of the same reply replaces the first there too.
    SharedList<RewardDbo> waiting;
    for (const Shared<RewardDbo>& reward : Repositories().Reward->PastProgressRewards())
        AddToItsKind(waiting, reward->RewardType, reward->RewardSubType, reward->Amount);
    if (data == std::exchange(_lastBuilt, data))
        for (const Shared<RewardDbo>& reward : *owed)
            AddToItsKind(waiting, reward->RewardType, reward->RewardSubType, -reward->Amount);
    owed->clear();
    shownAndPaid = 0;
    const PastProgressRewardRequestData reached = PastProgressRewardRequestData::FromRepository();
    for (const PFCommand_RewardGiveResponseData& source : *data->RewardGiveResponseDataList) {
        SharedList<RewardDbo> paid;
        for (const RewardResultData& result : source.RewardResultDataList)
            if (result.AllowGive)
                AddToItsKind(paid, result.RewardType, result.RewardSubType, result.Amount);
        for (const PastProgressLevelFractionRequestData* level :
             {&reached.Factory, &reached.Transporter, &reached.Worker})
            if (level->Source == source.Source)
                shownAndPaid += TakeShownLevelGems(paid, *level);
        for (const Shared<RewardDbo>& reward : paid)
            if (reward->Amount > 0)
                AddToItsKind(*owed, reward->RewardType, reward->RewardSubType, reward->Amount);
    }
    for (const Shared<RewardDbo>& reward : *owed)
        AddToItsKind(waiting, reward->RewardType, reward->RewardSubType, reward->Amount);
    std::erase_if(waiting, [](const Shared<RewardDbo>& reward) { return reward->Amount <= 0; });
    Repositories().Reward->SetPastProgressRewards(std::move(waiting));
    Repositories().Reward->Save();
}

} // namespace vantrel
