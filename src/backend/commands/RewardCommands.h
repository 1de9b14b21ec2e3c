#pragma once

#include "backend/protocol/PFCommandRequest.h"
#include "economy/rewards/RewardResultData.h"

#include <variant>

namespace vantrel {

struct BaseStationRewardRequestData {
    std::string SectorId;
    RewardSource Source = RewardSource::BaseStation;
    std::string Id;
    int Level = 0;

    void Fields(auto& json) { json(FIELDS(SectorId, Source, Id, Level)); }
};

struct TutorialRewardRequestData {
    std::string SectorId;
    RewardSource Source = RewardSource::Tutorial;
    int PartId = 0;
    int StepId = 0;

    void Fields(auto& json) { json(FIELDS(SectorId, Source, PartId, StepId)); }
};

/// For factories, transporters or workers.
struct LevelRewardRequestData {
    std::string SectorId;
    RewardSource Source{};
    int TotalLevelFraction = 0;

    void Fields(auto& json) { json(FIELDS(SectorId, Source, TotalLevelFraction)); }
};

using RewardRequestData = std::variant<BaseStationRewardRequestData, TutorialRewardRequestData, LevelRewardRequestData>;

struct PFCommand_RewardGiveResponseData {
    RewardSource Source{};
    std::vector<RewardResultData> RewardResultDataList;

    void Fields(auto& json) { json(FIELDS(Source, RewardResultDataList)); }
};

/// Asks for the reward of one achievement. Only a forced update gives it as well.
class PFCommand_RewardGive final : public PFCommandRequest<PFCommand_RewardGiveResponseData, RewardRequestData> {
public:
    PFCommand_RewardGive();

private:
    void OnUpdateData(const Reply& data) override;
};

struct PastProgressLevelRequestData {
    std::string SectorId;
    RewardSource Source = RewardSource::BaseStation;
    int Level = 0;

    void Fields(auto& json) { json(FIELDS(Source, SectorId, Level)); }
};

using PastProgressLevelFractionRequestData = LevelRewardRequestData;

struct PastProgressRewardRequestData {
    /// How far the player has come in the current sector.
    static PastProgressRewardRequestData FromRepository();

    PastProgressLevelRequestData BaseStation;
    PastProgressLevelFractionRequestData Factory;
    PastProgressLevelFractionRequestData Transporter;
    PastProgressLevelFractionRequestData Worker;

    void Fields(auto& json) { json(FIELDS(BaseStation, Factory, Transporter, Worker)); }
};

struct PFCommand_RewardPastProgressGiveResponseData {
    std::optional<std::vector<PFCommand_RewardGiveResponseData>> RewardGiveResponseDataList;

    void Fields(auto& json) { json("resultDataList", RewardGiveResponseDataList); }
};

/// Collects what was earned and not yet paid into the data store's InitialRewardDboList, one entry for each kind, and
/// keeps it in the reward document until its popup gives it. Cash stays in seconds there: earnings are not known during
/// start-up, so whoever shows the list converts it.
class PFCommand_RewardPastProgressGive final
    : public PFCommandRequest<PFCommand_RewardPastProgressGiveResponseData, PastProgressRewardRequestData> {
public:
    PFCommand_RewardPastProgressGive();

private:
    void OnUpdateData(const Reply& data) override;

    Reply _lastBuilt; ///< The reply that the list was last built from.
};

} // namespace vantrel
