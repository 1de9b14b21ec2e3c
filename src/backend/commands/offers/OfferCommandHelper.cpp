/*
 * Turns the backend's offer replies into entries of the offer repository. A live offer arrives as
 * little more than an id, and is built by finding the stored configuration with that id and
 * copying from it. Configurations therefore have to be stored before the offers that refer to
 * them. Finished offers go to the repository's Sync calls, while status changes are written
 * straight into its status object.
 */
#include "backend/commands/offers/OfferCommandHelper.h"

#include "backend/commands/CommandData.h"
#include "data/Lookup.h"
#include "data/RepositoryManager.h"
#include "data/store/OfferRepository.h"
#include "framework/log/ZLog.h"
#include "framework/util/ZTimeUtil.h"

namespace vantrel {
namespace {

OfferRepository& Offers() {
    return *Repositories().Offer;
}

// Gives null, after a warning, when no configuration has this id. Callers then drop that offer and
// carry on.
template <class Config>
Shared<Config> FindConfig(const SharedList<Config>& configs, const std::string& id) {
    Shared<Config> config = FindById(configs, id);
    if (!config)
        ZLog::Warning(fmt::format("OfferCommandHelper: {} is skipped: it has no configuration", id),
                      ZLogName::OfferService);
    return config;
}

// Copies only what every kind of configuration has in its OfferConfigDbo part. Anything special to
// one kind is set by the caller, as CreateStarterOffer does.
template <class Offer>
Shared<Offer> CreateOffer(const OfferConfigDbo& config) {
    Shared<Offer> offer = Share<Offer>();
    offer->Id = config.Id;
    offer->Name = config.Name;
    offer->Type = config.OfferType;
    offer->AssetType = config.AssetType;
    offer->OfferInformation = config.OfferInformation;
    return offer;
}

// Keeps the order of the group's ids and leaves out the unknown ones: for ids a, b, c with
// configurations for a and c, the result is a, then c. An id listed twice gives two offers.
template <class Offer, class Config>
SharedList<Offer> CreateOffers(const OfferInfoGroup& group, const SharedList<Config>& configs) {
    SharedList<Offer> offers;
    for (const std::string& id : group.Ids)
        if (const Shared<Config> config = FindConfig(configs, id))
            offers.push_back(CreateOffer<Offer>(*config));
    return offers;
}

Shared<StarterOfferDbo> CreateStarterOffer(const StarterOfferInfoData& info) {
    const auto config = FindConfig(Offers().DboCollection().StarterOfferConfigDboList, info.Id);
    if (!config)
        return {};
    auto offer = CreateOffer<StarterOfferDbo>(*config);
    offer->StartDate = ZTimeUtil::FromUnixTime(info.StartTime);
    offer->EndDate = ZTimeUtil::FromUnixTime(info.EndTime);
    // An end date and the time left until it together tell what the backend's clock reads now. The
    // cast comes before the division to keep fractions of a second: 1500 ms gives 1.5, where
    // integer division would give 1.
    LearnBackendClock(offer->EndDate, static_cast<double>(info.RemainingMilliseconds) / 1000);
    offer->RemainingDurationInSeconds = ZTimeUtil::ConvertMillisecondsToSeconds(info.RemainingMilliseconds);
    offer->RemainingDurationInHours = ZTimeUtil::ConvertMillisecondsToHours(info.RemainingMilliseconds);
    offer->RemainingDurationInMilliSeconds = static_cast<float>(config->Duration);
    offer->SplashInformation = config->SplashInformation;
    return offer;
}

} // namespace

void OfferCommandHelper::UpdateRemoveAdsOfferConfig(const RemoveAdsOfferConfigData& data) {
    // The repository gets a copy of each configuration, not the reply's own object.
    for (const auto& config : data.OfferConfigs)
        Offers().AddRemoveAdsOfferConfigDbo(Share(*config));
}

void OfferCommandHelper::UpdateOfflineCashManagerOfferConfig(const OfflineCashManagerOfferConfigData& data) {
    for (const auto& config : data.OfferConfigs)
        Offers().AddOfflineCashManagerOfferConfigDbo(Share(*config));
}

void OfferCommandHelper::UpdateStarterOfferConfig(const StarterOfferConfigData& data) {
    for (const auto& config : data.OfferConfigs)
        Offers().AddStarterOfferConfigDbo(Share(*config));

    OfferCollection& collection = Offers().DboCollection();
    collection.StarterOfferRequiredSessionsForInitialization = data.RequiredSessionsForInitialization;
    // The reply carries the whole sequence. Without the clearing, a second reply would append its
    // ids to the first one's.
    collection.StarterOfferSequence.clear();
    for (const std::string& id : data.OfferSequence)
        collection.StarterOfferSequence.push_back(Share(OfferSequenceData{.Id = id}));
    // Calling back() on an empty list is undefined, hence the test. For the sequence a, b, c the
    // mark goes on c.
    if (!collection.StarterOfferSequence.empty())
        collection.StarterOfferSequence.back()->IsLast = true;
}

void OfferCommandHelper::UpdateRemoveAdsOfferData(const RemoveAdsOfferInfoGroup& data) {
    const auto& configs = Offers().DboCollection().RemoveAdsOfferConfigDboList;
    // A group without ids is synced too, as an empty list.
    Offers().SyncRemoveAdsOfferDbo(CreateOffers<RemoveAdsOfferDbo>(data, configs));
}

void OfferCommandHelper::UpdateOfflineCashManagerOfferData(const OfflineCashManagerOfferInfoGroup& data) {
    const auto& configs = Offers().DboCollection().OfflineCashManagerOfferConfigDboList;
    Offers().SyncOfflineCashManagerOfferDbo(CreateOffers<OfflineCashManagerOfferDbo>(data, configs));
}

void OfferCommandHelper::UpdateStarterOfferData(const Shared<StarterOfferInfoData>& data) {
    // Null reaches the repository in two cases: the reply has no offer, or the offer's
    // configuration is not stored. Either way the starter offer is cleared.
    Offers().SyncStarterOfferDbo(data ? CreateStarterOffer(*data) : nullptr);
}

// Replaces the whole status within the repository's object, while the two functions below change
// one flag each.
void OfferCommandHelper::UpdateStarterOfferStatusInfo(const StarterOfferStatusInfoData& info) {
    *Offers().GetStarterOfferStatusInfo() = info;
}

void OfferCommandHelper::UpdateStarterOfferInitializedStatusInfo() {
    Offers().GetStarterOfferStatusInfo()->Initialized = true;
}

void OfferCommandHelper::UpdateStarterOfferPurchasedStatusInfo(bool value) {
    Offers().GetStarterOfferStatusInfo()->Purchased = value;
}

} // namespace vantrel
