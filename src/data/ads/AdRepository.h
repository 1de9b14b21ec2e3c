#pragma once

#include "data/CommonRepository.h"
#include "data/ads/AdPlacementName.h"

namespace vantrel {

/// One placement's count of today's advertisements.
struct AdDbo {
    std::string PlacementName;
    int MaxLimit = 0;
    int Counter = 0;
    int ClaimAdRewardWithHCPrice = 0; ///< Gems that buy the reward without watching.

    void Fields(auto& json) { json(FIELDS(PlacementName, MaxLimit, Counter, ClaimAdRewardWithHCPrice)); }
};

struct AdCollection : EntityCollection {
    DateTime LastSuccessWatchTime;
    SharedList<AdDbo> AdDboList;

    /// Since 1970, taking the clock reading as it stands whatever its time zone.
    double LastSuccessWatchTimeMilliSeconds() const;

    void Fields(auto& json) { json(FIELDS(LastSuccessWatchTime, AdDboList)); }
};

extern template class ZRepository<AdCollection>;

class AdRepository final : public CommonRepository<AdCollection> {
public:
    Shared<AdDbo> GetAdDbo(AdPlacementName placement) const;

private:
    Collection OnUpdateData(const Collection& local, const Collection& user) override;
    void OnMergeData(const Collection& local, const Collection& user) override;
};

} // namespace vantrel
