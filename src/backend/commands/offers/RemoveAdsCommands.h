/*
 * Declares three backend calls about the free ad-free reward, with the JSON that each one sends or
 * reads. A struct's Fields method names its JSON fields for the reader or writer passed in. Two of
 * the commands get their parsed data in Apply, while the third builds on PFCommandRequest and
 * overrides the response hooks itself.
 */
#pragma once

#include "backend/BackendItems.h"
#include "backend/commands/CommandData.h"
#include "backend/commands/PFCommandApplied.h"
#include "data/RequiredFields.h"
#include "data/ads/RemoveAdsRepository.h"

// The one free ad-free period.
namespace vantrel {

using FreeRemoveAdsRewardConfigData = FreeRemoveAdsConfigDbo;

struct FreeRemoveAdsConfigData {
    Shared<FreeRemoveAdsRewardConfigData> FreeRemoveAdsReward;

    void Fields(auto& json) { Required(json, FIELDS(FreeRemoveAdsReward)); }
};

struct PFCommand_FreeRemoveAdsConfigGetResponseData {
    // The type is written with its namespace because the member has the same name, and a name may
    // not change its meaning within a class.
    Shared<vantrel::FreeRemoveAdsConfigData> FreeRemoveAdsConfigData;

    void Fields(auto& json) { Required(json, FIELDS(FreeRemoveAdsConfigData)); }
};

class PFCommand_FreeRemoveAdsConfigGet final : public PFCommandApplied<PFCommand_FreeRemoveAdsConfigGetResponseData> {
public:
    PFCommand_FreeRemoveAdsConfigGet();

private:
    void Apply(Data& data) override;
};

struct PFCommand_RemoveAdsOfferGiveFreeRewardsResponseData {
    std::vector<ItemInstance> Inventory;
    bool FreeRewardGranted = false;

    void Fields(auto& json) {
        // Apply overwrites the whole local inventory with this list, so a missing one must not
        // pass for an empty one.
        ReadRequiredList(json, "Inventory", Inventory);
        json(FIELDS(FreeRewardGranted));
    }
};

/// Claims it, and applies the inventory that results.
class PFCommand_RemoveAdsOfferGiveFreeRewards final
    : public PFCommandApplied<PFCommand_RemoveAdsOfferGiveFreeRewardsResponseData, CatalogVersionRequestData> {
public:
    PFCommand_RemoveAdsOfferGiveFreeRewards();

private:
    void Apply(Data& data) override;
};

struct RemoveAdsFreeRewardStateRequestData {
    // A request made without arguments therefore sends true.
    bool State = true;

    void Fields(auto& json) { json(FIELDS(State)); }
};

struct PFCommand_RemoveAdsUpdateFreeRewardResponseData {
    bool FreeRewardGranted = false;

    void Fields(auto& json) { json(FIELDS(FreeRewardGranted)); }
};

/// Waives it, for a player who is ad-free for good.
class PFCommand_RemoveAdsUpdateFreeReward final
    : public PFCommandRequest<PFCommand_RemoveAdsUpdateFreeRewardResponseData, RemoveAdsFreeRewardStateRequestData> {
public:
    PFCommand_RemoveAdsUpdateFreeReward();

private:
    void OnDeSerializeResponse() override;
    void OnUpdateData(const Reply& data) override;
};

} // namespace vantrel
