/*
 * Applies the backend's ad settings and view counters to the ad repository and builds the request
 * that carries the device's own counters. Settings are matched by enum member, counters by
 * placement name, and entries that match no stored ad change nothing. Both counter commands end in
 * StoreCounters, which also teaches the game clock the backend's time.
 */
#include "backend/commands/AdCommands.h"

#include "data/RepositoryManager.h"
#include "engine/core/Application.h"
#include "framework/log/ZLog.h"
#include "framework/util/ZTimeUtil.h"

namespace vantrel {
namespace {

// Overwrites the Counter of the ads that the reply names; an ad that it leaves out keeps its old
// count. Nothing is saved here.
void StoreCounters(const PFCommand_GetAdPlacementDataResponseData& data) {
    AdCollection& ads = Repositories().Ad->DboCollection();
    // The backend answers with its own clock's reading here.
    ads.LastSuccessWatchTime = ZTimeUtil::FromUnixTime(data.LastSuccessWatchTime);
    // A time of 0 is the field's default and says nothing about the present, so the clock must not
    // learn it.
    if (data.LastSuccessWatchTime > 0)
        App().Clock().Learn(ads.LastSuccessWatchTime);
    for (const AdPlacementData& placement : data.AdPlacementList) {
        const auto isNamed = [&placement](const AdDbo& ad) { return ad.PlacementName == placement.PlacementName; };
        if (const Shared<AdDbo> ad = FirstWhere(ads.AdDboList, isNamed))
            ad->Counter = placement.AdCount;
    }
}

} // namespace

PFCommand_AdConfigGet::PFCommand_AdConfigGet()
    : PFCommandApplied(PFCommandFunctionNames::AdConfig_Get, DATA_REQUIRED) {}

void PFCommand_AdConfigGet::Apply(Data& data) {
    for (const AdConfig& config : data.AdConfigData->AdConfigList) {
        // An unknown name costs its own entry alone: it is logged, and the loop goes on with the
        // rest.
        const auto placement = ParseEnum<AdPlacementName>(config.PlacementName);
        if (!placement) {
            ZLog::Log(fmt::format("PFCommand_AdConfigGet.OnDeSerializeResponse: Missing AdPlacementName enum - "
                                  "Message: no member is named '{}' ",
                                  config.PlacementName),
                      ZLogName::AdService);
        } else if (const Shared<AdDbo> ad = Repositories().Ad->GetAdDbo(*placement)) {
            ad->MaxLimit = config.Limit;
            ad->ClaimAdRewardWithHCPrice = config.HCCost;
        }
    }
    // One save after the loop covers all the changed ads.
    Repositories().Ad->Save();
}

AdPlacementDataRequestData AdPlacementDataRequestData::FromRepository() {
    const AdCollection& ads = Repositories().Ad->DboCollection();
    return {ads.LastSuccessWatchTimeMilliSeconds(), ads.AdDboList};
}

PFCommand_GetAdPlacementData::PFCommand_GetAdPlacementData()
    : PFCommandApplied(PFCommandFunctionNames::GetAdPlacementData, DATA_OPTIONAL) {}

void PFCommand_GetAdPlacementData::Apply(Data& data) {
    StoreCounters(data);
}

PFCommand_IncreaseAdCount::PFCommand_IncreaseAdCount()
    : PFCommandApplied(PFCommandFunctionNames::IncreaseAdCount, DATA_OPTIONAL) {}

void PFCommand_IncreaseAdCount::Apply(Data& data) {
    StoreCounters(data);
}

// Without data there is no result to judge the purchase by, hence RequiresData and a message of
// its own.
PFCommand_ClaimAdWithHC::PFCommand_ClaimAdWithHC()
    : PFCommandApplied(PFCommandFunctionNames::ClaimAdWithHC,
                       {.RequiresData = true, .NoDataToUpdate = ".OnDeSerializeResponse: data is null!"}) {}

} // namespace vantrel
