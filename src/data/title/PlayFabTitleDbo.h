/*
 * Gives the backend's title data a typed form: texts, durations and rewards as plain members,
 * larger settings as nested objects. PlayFabTitleRepository reads it from JSON and keeps it as the
 * last good copy. Since FIELDS takes a member's name as its key, renaming a member also changes
 * the key that is read.
 */
#pragma once

#include "data/RequiredFields.h"
#include "data/player/GameFeatureName.h"
#include "data/reward/RewardConfig.h"
#include "data/title/CampaignDbo.h"

namespace vantrel {

struct SupportConfig {
    std::string Title;
    std::string InitialMessage;
    int TimerInterval = 0; ///< Seconds between two polls of the chat.

    void Fields(auto& json) { json(FIELDS(Title, InitialMessage, TimerInterval)); }
};

/// The worker whose purchase unlocks a feature.
struct WorkerNewFeatureConfigData {
    std::string SectorId;
    GameFeatureName FeatureName{};
    int WorkerIndex = 0; ///< Counted over all the sector's factories.

    void Fields(auto& json) { json(FIELDS(SectorId, FeatureName, WorkerIndex)); }
};

// Wraps the list because the backend's value is an object with the list inside.
struct WorkerNewFeatureTitleData {
    SharedList<WorkerNewFeatureConfigData> NewFeatureConfigList;

    void Fields(auto& json) { json(FIELDS(NewFeatureConfigList)); }
};

struct AdImpressionBasicRevenueTitleData {
    double Revenue = 0;

    void Fields(auto& json) { json(FIELDS(Revenue)); }
};

/// The values that the backend holds for all players, each stored under the backend's key. Durations are in seconds.
struct PlayFabTitleDbo {
    // AttachCampaignSettings is handed Campaign_Config without a null check, so the Required in
    // Fields has to stay.
    Shared<RewardConfigTitleData> Reward_Config;
    Shared<CampaignConfigTitleData> Campaign_Config;
    // Named unlike its key, "SupportSystem_Config", which Fields therefore spells out.
    Shared<SupportConfig> SupportSystemConfig;
    double AdCampaign_Multiplier = 0;
    int AdCampaign_Duration = 0;
    int AdCampaign_Duration_Max = 0;
    std::string InfoBox_Title;
    std::string InfoBox_SubTitle;
    std::string RateBox_Title;
    std::string ReviewBox_Title;
    std::string ReviewBox_SubTitle;
    std::string ReviewBox_Placeholder;
    int ReviewPopup_Reward_Duration = 0;
    std::string GemRewardPopup_Title;
    int GemRewardPopup_Amount = 0;
    int ProductResearch_SkipAd_Duration = 0;
    std::string StorePurchaseSuccessPopup_Title;
    std::string StorePurchaseFailPopup_IAP_Reason;
    std::string StorePurchaseFailPopup_VCP_Reason;
    // Its key is "NewFeatureConfig", also spelled out in Fields.
    Shared<vantrel::WorkerNewFeatureTitleData> WorkerNewFeatureTitleData;
    Shared<AdImpressionBasicRevenueTitleData> AdImpressionBasicRevenue;

    void Fields(auto& json) {
        // The nested objects go through Required, the plain texts and numbers through the ordinary
        // call. A new nested object that is used without a null check belongs with the former.
        Required(json, FIELDS(Reward_Config, Campaign_Config));
        Required(json, {"SupportSystem_Config"}, SupportSystemConfig);
        json(FIELDS(AdCampaign_Multiplier, AdCampaign_Duration, AdCampaign_Duration_Max, InfoBox_Title,
                    InfoBox_SubTitle, RateBox_Title, ReviewBox_Title, ReviewBox_SubTitle, ReviewBox_Placeholder,
                    ReviewPopup_Reward_Duration, GemRewardPopup_Title, GemRewardPopup_Amount,
                    ProductResearch_SkipAd_Duration, StorePurchaseSuccessPopup_Title, StorePurchaseFailPopup_IAP_Reason,
                    StorePurchaseFailPopup_VCP_Reason));
        Required(json, {"NewFeatureConfig"}, WorkerNewFeatureTitleData);
        Required(json, FIELDS(AdImpressionBasicRevenue));
    }
};

} // namespace vantrel
