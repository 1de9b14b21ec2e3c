/*
 * Declares the commands that list, configure, use and finish boosters, with their requests and
 * replies. Requests start from usable defaults, such as the configured catalog version, so a
 * sender sets just what differs. Lists in the replies are optional, which lets the handlers tell a
 * list that was left out from an empty one. Most commands apply their reply in a single Apply;
 * fetching the boosters uses two hooks, one for the repository and one for the data store.
 */
#pragma once

#include "backend/BackendItems.h"
#include "backend/commands/CommandData.h"
#include "backend/commands/PFCommandApplied.h"
#include "data/booster/BoosterData.h"

// Every EndDateUTC of a reply is filled in before its success event.
namespace vantrel {

struct GetBoostersRequestData {
    std::string CatalogVersion = PlayFabConfig::CatalogVersion;
    std::int64_t LastOnlineTime = 0; ///< Unix milliseconds.

    void Fields(auto& json) { json(FIELDS(CatalogVersion, LastOnlineTime)); }
};

// An absent list reaches the repository and the data store as absent, not as "no boosters".
struct PFCommand_GetBoostersResponseData {
    std::optional<std::vector<ItemInstance>> InventoryBoosterList;
    std::optional<std::vector<BoosterGroupData>> ActiveBoosterGroupList;
    std::optional<std::vector<BoosterData>> ExpiredBoosterList;

    void Fields(auto& json) { json(FIELDS(InventoryBoosterList, ActiveBoosterGroupList, ExpiredBoosterList)); }
};

/// Mirrors the running and the expired boosters into their repository, and the stock into the data store.
class PFCommand_GetBoosters final : public PFCommandRequest<PFCommand_GetBoostersResponseData, GetBoostersRequestData> {
public:
    PFCommand_GetBoosters();

private:
    // Runs on ResponseData(), the command's own reply, and syncs the repository's running and
    // expired boosters before it stores the stock.
    void OnDeSerializeResponse() override;
    // Gets the reply as an argument and writes to the data store alone, leaving the repository as
    // it is. A null reply changes nothing.
    void OnUpdateData(const Reply& data) override;
};

struct PFCommand_GetBoostersConfigResponseData {
    std::optional<SharedList<BoosterConfigData>> BoosterConfigList;
    Shared<BoosterConfigData> FreeBoosterConfig;
    Shared<FreeBoosterPopupConfigData> FreeBoosterPopupConfig;

    void Fields(auto& json) { json(FIELDS(BoosterConfigList, FreeBoosterConfig, FreeBoosterPopupConfig)); }
};

/// Reads the definitions into the data store. Its payload is null: `Request(Json())`.
class PFCommand_GetBoostersConfig final : public PFCommandApplied<PFCommand_GetBoostersConfigResponseData, Json> {
public:
    PFCommand_GetBoostersConfig();

private:
    void Apply(Data& data) override;
};

struct UseBoosterRequestData {
    std::string CatalogVersion = PlayFabConfig::CatalogVersion;
    std::string BoosterId;
    // One request can use several boosters of the same id; left alone, it uses one.
    int UseCount = 1;
    std::optional<std::string> BatchId{}; ///< Uses that were asked for under this id before are not made again.

    void Fields(auto& json) {
        json(FIELDS(CatalogVersion, BoosterId, UseCount));
        // Without a batch id the key is left out of the body altogether, rather than sent as null.
        if (BatchId)
            json(FIELDS(BatchId));
    }
};

struct PFCommand_UseBoosterResponseData {
    std::optional<std::vector<ItemInstance>> InventoryBoosters;
    std::optional<std::vector<BoosterGroupData>> ActiveBoosterGroupList;
    // Can be null even when IsUsed is true; Apply then logs that and carries on, so whoever reads
    // it after the command must check it.
    Shared<BoosterData> UsedBooster;
    bool IsUsed = false;
    bool IsBatchOver = false; ///< All of the batch was used earlier, and has run out since.

    void Fields(auto& json) {
        json(FIELDS(InventoryBoosters, ActiveBoosterGroupList, UsedBooster, IsUsed, IsBatchOver));
    }
};

class PFCommand_UseBooster final : public PFCommandApplied<PFCommand_UseBoosterResponseData, UseBoosterRequestData> {
public:
    PFCommand_UseBooster();

private:
    void Apply(Data& data) override;
};

struct UseAdCampaignBoosterWithDurationRequestData {
    // A campaign with 90 seconds left is sent as 90000. Timed processes count their TimeLeft in
    // seconds instead, so a value must not be passed from one to the other unconverted.
    double Duration = 0; ///< Milliseconds.

    void Fields(auto& json) { json(FIELDS(Duration)); }
};

struct PFCommand_UseAdCampaignBoosterWithDurationResponseData {
    std::optional<std::vector<BoosterGroupData>> ActiveBoosterGroupList;

    void Fields(auto& json) { json(FIELDS(ActiveBoosterGroupList)); }
};

/// Hands over what is left of an ad campaign that was started without the backend.
class PFCommand_UseAdCampaignBoosterWithDuration final
    : public PFCommandApplied<PFCommand_UseAdCampaignBoosterWithDurationResponseData,
                              UseAdCampaignBoosterWithDurationRequestData> {
public:
    PFCommand_UseAdCampaignBoosterWithDuration();

private:
    void Apply(Data& data) override;
};

struct HasBoosterFinishedRequestData {
    // The type is qualified because the member has the same name, which would otherwise hide it
    // within the struct. The same holds for the next member.
    vantrel::BoosterCategory BoosterCategory{};
    vantrel::BoosterType BoosterType{};
    std::string Multiplier;

    void Fields(auto& json) { json(FIELDS(BoosterCategory, BoosterType, Multiplier)); }
};

struct PFCommand_HasBoosterFinishedResponseData {
    // May be null, so check it separately from HasFinished.
    Shared<BoosterData> Booster;
    std::optional<std::vector<BoosterGroupData>> ActiveBoosterGroupList;
    bool HasFinished = false;

    void Fields(auto& json) { json(FIELDS(Booster, ActiveBoosterGroupList, HasFinished)); }
};

class PFCommand_HasBoosterFinished final
    : public PFCommandApplied<PFCommand_HasBoosterFinishedResponseData, HasBoosterFinishedRequestData> {
public:
    PFCommand_HasBoosterFinished();

private:
    void Apply(Data& data) override;
};

struct PFCommand_GiveFreeBoosterRewardResponseData {
    std::optional<std::vector<ItemInstance>> InventoryBoosterList;
    // Apply does not look at this flag: the stock in the data store is replaced by the reply's
    // list either way, and the sender has to read the flag to learn whether a reward was given.
    bool FreeRewardGranted = false;

    void Fields(auto& json) { json(FIELDS(InventoryBoosterList, FreeRewardGranted)); }
};

class PFCommand_GiveFreeBoosterReward final
    : public PFCommandApplied<PFCommand_GiveFreeBoosterRewardResponseData, CatalogVersionRequestData> {
public:
    PFCommand_GiveFreeBoosterReward();

private:
    void Apply(Data& data) override;
};

} // namespace vantrel
