/*
 * Stores the ad-free entitlement and the state of the free reward, and rebuilds both from the
 * user's collection on an update.
 */
#include "data/ads/RemoveAdsRepository.h"

namespace vantrel {

template class ZRepository<RemoveAdsCollection>;

void RemoveAdsRepository::UpdateRemoveAdsDbo(const Shared<RemoveAdsDbo>& dbo) {
    DboCollection().RemoveAdsDbo = dbo;
    // This only ever sets the flag, so clearing the entitlement later does not reopen the free
    // reward.
    if (IsRemoveAdsActive())
        DboCollection().IsFreeRewardGranted = true;
}

void RemoveAdsRepository::SetFreeRemoveAdsConfigDbo(const Shared<FreeRemoveAdsConfigDbo>& dbo) {
    if (dbo)
        DboCollection().FreeRemoveAdsConfigDbo = dbo;
}

auto RemoveAdsRepository::OnUpdateData(const Collection& local, const Collection& user) -> Collection {
    Collection updated = Share<RemoveAdsCollection>();
    updated->Version = local->Version;
    // An empty record stands in for a missing one, because IsActive is read through the pointer
    // below.
    updated->RemoveAdsDbo = user->RemoveAdsDbo ? user->RemoveAdsDbo : Share<RemoveAdsDbo>();
    updated->IsFreeRewardExpired = user->IsFreeRewardExpired;
    updated->IsFreeRewardGranted = updated->RemoveAdsDbo->IsActive || updated->IsFreeRewardExpired;
    return updated;
}

} // namespace vantrel
