#pragma once

#include "backend/commands/CommandData.h"
#include "data/store/OfferDbo.h"

// The offers as the backend describes them. Configurations come in the shape in which they are stored.
namespace vantrel {

template <class Config>
struct OfferConfigData {
    SharedList<Config> OfferConfigs;

    void Fields(auto& json) { json(FIELDS(OfferConfigs)); }
};

using RemoveAdsOfferConfigData = OfferConfigData<RemoveAdsOfferConfigDbo>;
using OfflineCashManagerOfferConfigData = OfferConfigData<OfflineCashManagerOfferConfigDbo>;

struct StarterOfferConfigData {
    int RequiredSessionsForInitialization = 0;
    std::vector<std::string> OfferSequence;
    SharedList<StarterOfferConfigDbo> OfferConfigs;

    void Fields(auto& json) { json(FIELDS(RequiredSessionsForInitialization, OfferSequence, OfferConfigs)); }
};

struct StarterOfferInfoData {
    std::string Id;
    std::int64_t StartTime = 0; ///< Unix milliseconds, like the next.
    std::int64_t EndTime = 0;
    std::int64_t RemainingMilliseconds = 0;

    void Fields(auto& json) { json(FIELDS(Id, StartTime, EndTime, RemainingMilliseconds)); }
};

struct StarterOfferInfoGroup {
    Shared<StarterOfferInfoData> ActiveOffer; ///< Empty when there is none.

    void Fields(auto& json) { json(FIELDS(ActiveOffer)); }
};

/// The live offers of one kind.
struct OfferInfoGroup {
    std::vector<std::string> Ids;

    void Fields(auto& json) { ReadRequiredList(json, "Ids", Ids); }
};

using RemoveAdsOfferInfoGroup = OfferInfoGroup;
using OfflineCashManagerOfferInfoGroup = OfferInfoGroup;

/// A group that is absent leaves its stored offers alone.
struct OfferInfoGroupData {
    Shared<RemoveAdsOfferInfoGroup> RemoveAds;
    Shared<StarterOfferInfoGroup> Starter;
    Shared<OfflineCashManagerOfferInfoGroup> OfflineCashManager;

    void Fields(auto& json) { json(FIELDS(RemoveAds, Starter, OfflineCashManager)); }
};

using StarterOfferStatusInfoData = StarterOfferStatusInfo;

struct SuperDealOfferGroupStatusInfoData {
    bool Initialized = false;
    bool Purchased = false;
    std::string Id;

    void Fields(auto& json) { json(FIELDS(Initialized, Purchased, Id)); }
};

} // namespace vantrel
