/*
 * Declares the commands for rewarded ads together with the data they send and receive. A command's
 * Request carries the request struct, the reply is read through the Fields of the response struct,
 * and an Apply override then moves the result into the ad repository. Fetching the counters and
 * increasing one share a response type, so both replies are applied alike. The claim command
 * declares no Apply, which leaves its result to the sender.
 */
#pragma once

#include "backend/commands/CommandData.h"
#include "backend/commands/PFCommandApplied.h"
#include "data/RequiredFields.h"
#include "data/ads/AdRepository.h"

namespace vantrel {

struct AdConfig {
    // Kept as text rather than as the enum, so that a name which the enum lacks still reaches
    // Apply, where that single entry is skipped.
    std::string PlacementName;
    int Limit = 0;  ///< Views a day.
    int HCCost = 0; ///< Gems that buy the reward without watching.

    void Fields(auto& json) { json(FIELDS(PlacementName, Limit, HCCost)); }
};

struct AdConfigData {
    std::vector<AdConfig> AdConfigList;

    void Fields(auto& json) { json(FIELDS(AdConfigList)); }
};

struct PFCommand_AdConfigGetResponseData {
    Shared<vantrel::AdConfigData> AdConfigData;

    // Apply follows this pointer without a null check, so the field goes through Required and not
    // through the plain json call.
    void Fields(auto& json) { Required(json, FIELDS(AdConfigData)); }
};

class PFCommand_AdConfigGet final : public PFCommandApplied<PFCommand_AdConfigGetResponseData> {
public:
    PFCommand_AdConfigGet();

private:
    void Apply(Data& data) override;
};

struct AdPlacementData {
    std::string PlacementName;
    int AdCount = 0;

    void Fields(auto& json) { json(FIELDS(PlacementName, AdCount)); }
};

struct AdPlacementDataRequestData {
    /// The counters as the device holds them.
    static AdPlacementDataRequestData FromRepository();

    // A present-day reading such as 1,700,000,000,000 is far below 2^53, so a double holds it to
    // the millisecond.
    double LastSuccessWatchTime = 0; ///< Unix milliseconds.
    SharedList<AdDbo> AdPlacementList;

    void Fields(auto& json) { json(FIELDS(LastSuccessWatchTime, AdPlacementList)); }
};

struct PFCommand_GetAdPlacementDataResponseData {
    std::int64_t LastSuccessWatchTime = 0; ///< Unix milliseconds.
    std::vector<AdPlacementData> AdPlacementList;

    void Fields(auto& json) { json(FIELDS(LastSuccessWatchTime, AdPlacementList)); }
};

/// Trades the device's counters for the backend's. Like the next command, it leaves saving to its sender.
class PFCommand_GetAdPlacementData final
    : public PFCommandApplied<PFCommand_GetAdPlacementDataResponseData, AdPlacementDataRequestData> {
public:
    PFCommand_GetAdPlacementData();

private:
    void Apply(Data& data) override;
};

using IncreaseAdCountRequestData = AdPlacementData;
using PFCommand_IncreaseAdCountResponseData = PFCommand_GetAdPlacementDataResponseData;

class PFCommand_IncreaseAdCount final
    : public PFCommandApplied<PFCommand_IncreaseAdCountResponseData, IncreaseAdCountRequestData> {
public:
    PFCommand_IncreaseAdCount();

private:
    void Apply(Data& data) override;
};

struct ClaimAdWithHCRequestData {
    AdPlacementName AdPlacement{};

    void Fields(auto& json) { json(FIELDS(AdPlacement)); }
};

struct PFCommand_ClaimAdWithHCResponseData {
    int TotalHCAmount = 0; ///< The balance afterwards.
    bool IsSuccess = false;

    void Fields(auto& json) {
        // A negative balance throws a JsonError at this point, so such a reply is not taken as a
        // result at all.
        ReadBalance(json, "TotalHCAmount", TotalHCAmount);
        json(FIELDS(IsSuccess));
    }
};

/// Pays gems for a placement's reward.
class PFCommand_ClaimAdWithHC final
    : public PFCommandApplied<PFCommand_ClaimAdWithHCResponseData, ClaimAdWithHCRequestData> {
public:
    PFCommand_ClaimAdWithHC();
};

} // namespace vantrel
