/*
 * Keeps one collection of offers in step with what the backend sends. Configurations are replaced
 * by id. The sync methods take fresh live offers, copy onto them what the player has seen of the
 * stored ones, add missing status entries, and only then swap the stored set. Changes go straight
 * into DboCollection(), so later reads see them at once, while writing them out is left to whoever
 * calls Save().
 */
#include "data/store/OfferRepository.h"

#include "data/Lookup.h"

namespace vantrel {

// The header declares this instantiation extern, so the template's code is generated here once;
// without this line the files that use it would not link.
template class ZRepository<OfferCollection>;

namespace {

/// By value, since the caller may have named an element of the list itself.
template <class T>
void Remove(SharedList<T>& list, Shared<T> dbo) {
    // Matches the pointer, not the id: a separate object with the same id stays, and a dbo that is
    // not listed changes nothing.
    std::erase(list, dbo);
}

template <class T>
void ReplaceAtEnd(SharedList<T>& list, Shared<T> dbo) {
    // For a new id the lookup gives null, which matches no entry, so the dbo is just appended.
    // With ids A, B, C in the list, a new A leaves B, C, A.
    std::erase(list, FindById(list, dbo->Id));
    list.push_back(std::move(dbo));
}

void KeepWhatWasSeen(const TimedOfferDbo& stored, TimedOfferDbo& incoming) {
    incoming.SeenState = stored.SeenState;
    // Only these two notifications carry over, and `at` needs the stored offer to have an entry
    // for both.
    for (const auto type : {MobileNotificationType::OfferFinishing, MobileNotificationType::OfferShowInstantly})
        incoming.NotificationStateList[type] = stored.NotificationStateList.at(type);
}

void SetStateIfFinishing(TimedOfferDbo& offer, MobileNotificationType type, OfferNotificationState state) {
    // There is no upper bound, so an offer past its EndDate qualifies too. If the duration were
    // 3600, an offer ending at 12:00 would be set from 11:00 on and left alone at 10:59.
    if (DateTime::UtcNow() >= offer.EndDate.AddSeconds(-MobileNotificationConfig::OfferFinishingDuration))
        offer.NotificationStateList[type] = state;
}

} // namespace

template <class T>
void OfferRepository::SyncOffers(SharedList<T>& stored, const std::optional<SharedList<T>>& incoming) {
    // Absent means no news and leaves the stored offers; a present but empty list goes on and
    // clears them.
    if (!incoming)
        return;
    for (const Shared<T>& offer : *incoming) {
        const Shared<T> known = FindById(stored, offer->Id);
        if (known)
            offer->SeenState = known->SeenState;
        // An offer that was stored without a status counts as launched; one that arrives for the
        // first time starts as not launched.
        AddOfferStatusDbo(offer->Id, static_cast<bool>(known));
    }
    // Must come last: swapped before the loop, each offer would find itself and count as known.
    // Stored offers that were not sent again drop out here, but their status entries remain.
    stored = *incoming;
}

Shared<StarterOfferConfigDbo> OfferRepository::GetStarterOfferConfigDbo(std::string_view id) const {
    return FindById(DboCollection().StarterOfferConfigDboList, id);
}

void OfferRepository::AddStarterOfferConfigDbo(const Shared<StarterOfferConfigDbo>& dbo) {
    ReplaceAtEnd(DboCollection().StarterOfferConfigDboList, dbo);
}

void OfferRepository::RemoveStarterOfferConfigDbo(const Shared<StarterOfferConfigDbo>& dbo) {
    Remove(DboCollection().StarterOfferConfigDboList, dbo);
}

Shared<RemoveAdsOfferConfigDbo> OfferRepository::GetRemoveAdsOfferConfigDbo(std::string_view id) const {
    return FindById(DboCollection().RemoveAdsOfferConfigDboList, id);
}

void OfferRepository::AddRemoveAdsOfferConfigDbo(const Shared<RemoveAdsOfferConfigDbo>& dbo) {
    ReplaceAtEnd(DboCollection().RemoveAdsOfferConfigDboList, dbo);
}

void OfferRepository::RemoveRemoveAdsOfferConfigDbo(const Shared<RemoveAdsOfferConfigDbo>& dbo) {
    Remove(DboCollection().RemoveAdsOfferConfigDboList, dbo);
}

Shared<OfflineCashManagerOfferConfigDbo>
OfferRepository::GetOfflineCashManagerOfferConfigDbo(std::string_view id) const {
    return FindById(DboCollection().OfflineCashManagerOfferConfigDboList, id);
}

void OfferRepository::AddOfflineCashManagerOfferConfigDbo(const Shared<OfflineCashManagerOfferConfigDbo>& dbo) {
    ReplaceAtEnd(DboCollection().OfflineCashManagerOfferConfigDboList, dbo);
}

void OfferRepository::RemoveOfflineCashManagerOfferConfigDbo(const Shared<OfflineCashManagerOfferConfigDbo>& dbo) {
    Remove(DboCollection().OfflineCashManagerOfferConfigDboList, dbo);
}

Shared<OfferSequenceData> OfferRepository::GetStarterOfferSequenceData(std::string_view id) const {
    return FindById(DboCollection().StarterOfferSequence, id);
}

Shared<StarterOfferStatusInfo> OfferRepository::GetStarterOfferStatusInfo() const {
    // Relies on OfferStatusInfoDbo being set, which the collection's Fields marks as Required.
    return DboCollection().OfferStatusInfoDbo->StarterOfferStatusInfo;
}

void OfferRepository::SyncStarterOfferDbo(const Shared<StarterOfferDbo>& incoming) {
    if (incoming) {
        const Shared<StarterOfferDbo> stored = GetStarterOfferDbo();
        if (stored)
            KeepWhatWasSeen(*stored, *incoming);
        // Any stored starter offer counts, whatever its id: with none stored, A is added as not
        // launched; when B then follows A, B is added as launched.
        AddOfferStatusDbo(incoming->Id, static_cast<bool>(stored));
    }
    // Stands outside the check, so a null offer clears the stored one, whereas an absent list
    // leaves the other kinds untouched.
    DboCollection().StarterOfferDbo = incoming;
}

// Hands out the stored optional itself, even from a const method, so that adding and syncing can
// create or replace the list through it.
std::optional<SharedList<SuperDealOfferDbo>>& OfferRepository::GetSuperDealOfferDboList() const {
    return DboCollection().SuperDealOfferDboList;
}

Shared<SuperDealOfferDbo> OfferRepository::GetSuperDealOfferDbo(std::string_view id) const {
    const auto& list = GetSuperDealOfferDboList();
    return list ? FindById(*list, id) : nullptr;
}

bool OfferRepository::HasSuperDealOfferDbo(std::string_view id) const {
    return static_cast<bool>(GetSuperDealOfferDbo(id));
}

void OfferRepository::AddSuperDealOfferDbo(const Shared<SuperDealOfferDbo>& offer) {
    auto& list = GetSuperDealOfferDboList();
    if (!list)
        list.emplace();
    // Appends without looking for the id, as the other live lists do, so adding an offer twice
    // lists it twice.
    list->push_back(offer);
}

void OfferRepository::RemoveSuperDealOfferDbo(const Shared<SuperDealOfferDbo>& offer) {
    if (auto& list = GetSuperDealOfferDboList())
        Remove(*list, offer);
}

void OfferRepository::SyncSuperDealOfferDbo(const std::optional<SharedList<SuperDealOfferDbo>>& list) {
    if (!list)
        return;
    for (const Shared<SuperDealOfferDbo>& offer : *list) {
        // Needs the old list still in place. An offer without a stored counterpart gets no status
        // entry here, unlike in SyncOffers.
        if (const Shared<SuperDealOfferDbo> stored = GetSuperDealOfferDbo(offer->Id)) {
            KeepWhatWasSeen(*stored, *offer);
            AddOfferStatusDbo(offer->Id, true);
        }
    }
    GetSuperDealOfferDboList() = list;
}

SharedList<RemoveAdsOfferDbo>& OfferRepository::GetRemoveAdsOfferDboList() const {
    return DboCollection().RemoveAdsOfferDboList;
}

Shared<RemoveAdsOfferDbo> OfferRepository::GetRemoveAdsOfferDbo(std::string_view id) const {
    return FindById(GetRemoveAdsOfferDboList(), id);
}

bool OfferRepository::HasRemoveAdsOfferDbo(std::string_view id) const {
    return static_cast<bool>(GetRemoveAdsOfferDbo(id));
}

void OfferRepository::AddRemoveAdsOfferDbo(const Shared<RemoveAdsOfferDbo>& offer) {
    GetRemoveAdsOfferDboList().push_back(offer);
}

void OfferRepository::RemoveRemoveAdsOfferDbo(const Shared<RemoveAdsOfferDbo>& offer) {
    Remove(GetRemoveAdsOfferDboList(), offer);
}

void OfferRepository::SyncRemoveAdsOfferDbo(const std::optional<SharedList<RemoveAdsOfferDbo>>& list) {
    SyncOffers(GetRemoveAdsOfferDboList(), list);
}

SharedList<OfflineCashManagerOfferDbo>& OfferRepository::GetOfflineCashManagerOfferDboList() const {
    return DboCollection().OfflineCashManagerOfferDboList;
}

Shared<OfflineCashManagerOfferDbo> OfferRepository::GetOfflineCashManagerOfferDbo(std::string_view id) const {
    return FindById(GetOfflineCashManagerOfferDboList(), id);
}

bool OfferRepository::HasOfflineCashManagerOfferDbo(std::string_view id) const {
    return static_cast<bool>(GetOfflineCashManagerOfferDbo(id));
}

void OfferRepository::AddOfflineCashManagerOfferDbo(const Shared<OfflineCashManagerOfferDbo>& offer) {
    GetOfflineCashManagerOfferDboList().push_back(offer);
}

void OfferRepository::RemoveOfflineCashManagerOfferDbo(const Shared<OfflineCashManagerOfferDbo>& offer) {
    Remove(GetOfflineCashManagerOfferDboList(), offer);
}

void OfferRepository::SyncOfflineCashManagerOfferDbo(
    const std::optional<SharedList<OfflineCashManagerOfferDbo>>& list) {
    SyncOffers(GetOfflineCashManagerOfferDboList(), list);
}

Shared<OfferStatusDbo> OfferRepository::GetOfferStatusDbo(std::string_view id) const {
    // FindById does not fit here, because a status is keyed by OfferId.
    return FirstWhere(GetOfferStatusDboList(), [&](const OfferStatusDbo& status) { return status.OfferId == id; });
}

void OfferRepository::AddOfferStatusDbo(const std::string& id, bool isLaunched) {
    if (!GetOfferStatusDbo(id))
        GetOfferStatusDboList().push_back(Share(OfferStatusDbo{id, isLaunched}));
}

void OfferRepository::SetOfferStatus(std::string_view id, bool isLaunched) {
    if (const Shared<OfferStatusDbo> status = GetOfferStatusDbo(id)) {
        status->IsLaunched = isLaunched;
        Save();
    }
}

void OfferRepository::InitStarterOfferNotificationState(MobileNotificationType type, OfferNotificationState state) {
    if (const Shared<StarterOfferDbo> offer = GetStarterOfferDbo())
        SetStateIfFinishing(*offer, type, state);
}

void OfferRepository::InitSuperDealOfferNotificationState(MobileNotificationType type, OfferNotificationState state) {
    // An absent list becomes an empty one. value_or copies the list, but the copied pointers still
    // lead to the stored offers.
    for (const Shared<SuperDealOfferDbo>& offer : GetSuperDealOfferDboList().value_or(SharedList<SuperDealOfferDbo>()))
        SetStateIfFinishing(*offer, type, state);
}

void OfferRepository::InitNotificationStateForAllOffers(MobileNotificationType type, OfferNotificationState state) {
    InitStarterOfferNotificationState(type, state);
}

// Keeps the local collection and drops the user's. The super deals become absent rather than
// empty, which the lookups treat as not found and AddSuperDealOfferDbo answers with a new list.
auto OfferRepository::OnUpdateData(const Collection& local, const Collection& /*user*/) -> Collection {
    // Nothing of the player's survives: the backend sends the offers again.
    local->SuperDealOfferDboList.reset();
    return local;
}

// A starter offer that is already in its last stretch, or over, when the data arrives is marked as
// notified about finishing; one with more time left keeps its state.
void OfferRepository::OnInjectData(const Collection& /*collection*/) {
    InitStarterOfferNotificationState(MobileNotificationType::OfferFinishing, OfferNotificationState::Notified);
}

} // namespace vantrel
