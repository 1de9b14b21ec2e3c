/*
 * Defines how each kind of offer is stored and answers questions that depend on its configuration.
 * Each Fields override calls its base first and then adds its own members. IsLast and IsPermanent
 * look the offer up by Id in the offer repository on each call, so their answers follow the
 * current configuration and not the saved offer.
 */
#include "data/store/OfferDbo.h"

#include "data/RepositoryManager.h"
#include "data/store/OfferRepository.h"

namespace vantrel {

// Offers to remove ads and for the offline cash manager do not override this, so these six fields
// are all they store.
void OfferDbo::Fields(JsonFields& json) {
    json(FIELDS(Id, Type, SeenState, Name, AssetType, OfferInformation));
}

void TimedOfferDbo::Fields(JsonFields& json) {
    OfferDbo::Fields(json);
    json(FIELDS(StartDate, EndDate));

    // Stored by the notifications' names. What a document holds is laid over the states that are already here.
    std::map<std::string, OfferNotificationState> named;
    // Filled when reading too, so that a type the document leaves out keeps its present state.
    for (const auto& [type, state] : NotificationStateList)
        named[ToString(type)] = state;
    json("NotificationStateList", named);
    if (json.IsReading())
        for (const auto& [name, state] : named)
            NotificationStateList[FromJson<MobileNotificationType>(name)] = state;
}

bool StarterOfferDbo::IsLast() const {
    const Shared<OfferSequenceData> entry = RepositoryManager::Instance().Offer->GetStarterOfferSequenceData(Id);
    return entry && entry->IsLast;
}

void StarterOfferDbo::Fields(JsonFields& json) {
    TimedOfferDbo::Fields(json);
    json(FIELDS(RemainingDurationInMilliSeconds, RemainingDurationInSeconds, RemainingDurationInHours,
                SplashInformation));
}

void SuperDealOfferDbo::Fields(JsonFields& json) {
    TimedOfferDbo::Fields(json);
    json(FIELDS(Duration, StartTime, EndTime, NextTime, MultiplierValue, NextDate));
}

bool RemoveAdsOfferDbo::IsPermanent() const {
    const auto config = RepositoryManager::Instance().Offer->GetRemoveAdsOfferConfigDbo(Id);
    // An offer without a configuration, or with any other use type, counts as not permanent.
    return config && config->UseType == RemoveAdsUseType::Durable;
}

bool OfflineCashManagerOfferDbo::IsPermanent() const {
    const auto config = RepositoryManager::Instance().Offer->GetOfflineCashManagerOfferConfigDbo(Id);
    return config && config->UseType == OfflineCashManagerUseType::Durable;
}

} // namespace vantrel
