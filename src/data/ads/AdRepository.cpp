/*
 * Finds an advertisement's record by its placement's name, and reconciles the player's saved
 * records with the local collection. An update starts from a copy of the local list and puts the
 * saved records in its places; a merge only checks that no local placement is missing from the
 * user's list.
 */
#include "data/ads/AdRepository.h"

namespace vantrel {

template class ZRepository<AdCollection>;

namespace {

Shared<AdDbo> FindPlacement(const AdCollection& collection, std::string_view name) {
    return FirstWhere(collection.AdDboList, [&](const AdDbo& ad) { return ad.PlacementName == name; });
}

} // namespace

double AdCollection::LastSuccessWatchTimeMilliSeconds() const {
    return TimeSpan{LastSuccessWatchTime.Ticks - DateTime::FromUnixMilliseconds(0).Ticks}.TotalMilliseconds();
}

Shared<AdDbo> AdRepository::GetAdDbo(AdPlacementName placement) const {
    return FindPlacement(DboCollection(), ToString(placement));
}

auto AdRepository::OnUpdateData(const Collection& local, const Collection& user) -> Collection {
    Collection updated = Share(*local);
    updated->LastSuccessWatchTime = user->LastSuccessWatchTime;
    // A saved record keeps its Counter and price and takes only the local limit: 3 of 5 against a
    // local 8 becomes 3 of 8. A placement that only the user has is dropped.
    for (Shared<AdDbo>& ad : updated->AdDboList) {
        if (const Shared<AdDbo> saved = FindPlacement(*user, ad->PlacementName)) {
            saved->MaxLimit = ad->MaxLimit;
            ad = saved;
        }
    }
    return updated;
}

void AdRepository::OnMergeData(const Collection& local, const Collection& user) {
    for (const Shared<AdDbo>& ad : local->AdDboList)
        if (!FindPlacement(*user, ad->PlacementName))
            throw Error(fmt::format("The placement {} is missing", ad->PlacementName));
}

} // namespace vantrel
