/*
 * Takes over the title data that the backend store received, or keeps the last copy when there is
 * nothing new or it cannot be read. New data is merged, parsed, linked to its campaign settings
 * and then saved, in that order.
 */
#include "data/title/PlayFabTitleRepository.h"

#include "backend/PlayFabTitleDataStore.h"
#include "engine/core/Console.h"

namespace vantrel {

template class ZRepository<PlayFabTitleCollection>;

namespace {

void AttachCampaignSettings(const CampaignConfigTitleData& config) {
    for (const Shared<CampaignDbo>& campaign : config.CampaignList) {
        const std::optional<CampaignType> type = campaign->CampaignType();
        // An unknown campaign has an empty type, which equals none of these, so it gets no
        // settings.
        if (type == CampaignType::Halloween)
            campaign->HalloweenCampaignTitleData = config.HalloweenCampaignInformation;
        else if (type == CampaignType::BlackFriday)
            campaign->BlackFridayCampaignTitleData = config.BlackFridayCampaignInformation;
        else if (type == CampaignType::NewYear)
            campaign->NewYearCampaignTitleData = config.NewYearCampaignInformation;
    }
}

} // namespace

void PlayFabTitleRepository::OnInjectData(const Collection& collection) {
    const PlayFabTitleDataStore& store = PlayFabTitleDataStore::Instance();
    if (!store.UpdateRepository)
        return;

    Json title = ToJson(store);
    const Json previous = ToJson(collection->Title);
    // A skipped key takes its value from the last copy, so it does not replace good data.
    for (const std::string& key : store.SkippedKeys)
        title.Set(key, previous[key]);
    try {
        // Through JSON, so that nothing is saved which the next start could not read.
        *collection->Title = FromJson<PlayFabTitleDbo>(title);
    } catch (const JsonError& error) {
        Console::Error(fmt::format("The title data is incomplete, so the last copy stays in use: {}", error.what()));
        return;
    }
    // Parsing made new objects, so the links are set again, and before Save so that the stored
    // copy has them.
    AttachCampaignSettings(*collection->Title->Campaign_Config);
    Save();
}

} // namespace vantrel
