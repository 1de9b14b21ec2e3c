/*
 * Names the cloud functions as compile-time strings, one constant for each. A PFCommandRequestBase
 * built with one of them keeps only a view of it and uses it as the call name, the timer name and
 * the log name. The literals live as long as the program, so that view stays valid. Each value
 * begins with request_ and is passed on as written, so a changed letter or suffix names a
 * different function. The values are all distinct, which keeps the timer names of different
 * commands apart.
 */
#pragma once

#include <string_view>

/// The backend's cloud functions. docs/backend.md says what each decides.
namespace vantrel::PFCommandFunctionNames {

// The _v3 is part of the name that is requested. Suffixes differ between constants and many values
// have none, so the version of one can't be worked out from its neighbours.
constexpr std::string_view PlayFabConfig_Get = "request_PlayFabUserConfigData_Get_v3";
constexpr std::string_view GameConfig_Get = "request_GetGameConfigData";
constexpr std::string_view MiniGameConfig_Get = "request_GetMiniGameConfigData";
constexpr std::string_view MiniGamePrizeRefreshTimer_Start = "request_StartMiniGamePrizeRefreshTimer";
constexpr std::string_view MiniGamePrizeRefreshTimer_SkipWithAd = "request_SkipMiniGamePrizeRefreshTimerWithAd";
constexpr std::string_view MiniGameTicketCount_Update = "request_UpdateMiniGameTicketCount";
constexpr std::string_view MiniGameTicketCount_Increase = "request_IncreaseMiniGameTicketCount";
constexpr std::string_view MiniGameTicketCount_Decrease = "request_DecreaseMiniGameTicketCount";
constexpr std::string_view MiniGame_GiveReward = "request_GiveMiniGameReward";
constexpr std::string_view MiniGame_RefillTicketsWithHC = "request_RefillMiniGameTicketsWithHC";
constexpr std::string_view SectorConfig_Get = "request_GetSectorConfigData";
constexpr std::string_view SectorList_Get = "request_GetSectorListData";
constexpr std::string_view SectorUnlockProcess_Get = "request_GetSectorUnlockProcess";
constexpr std::string_view SectorUnlockProcess_Start = "request_StartSectorUnlockProcess";
constexpr std::string_view SectorUnlockProcess_SkipWithHC = "request_SkipSectorUnlockProcessWithHC";
constexpr std::string_view SectorUnlockProcess_IsCompleted = "request_IsSectorUnlockProcessCompleted";
constexpr std::string_view ProductConfig_Get = "request_ProductConfigData_Get_v2";
constexpr std::string_view ProductList_Get = "request_ProductListData_Get_v2";
// The five research functions all end in _v2, while the four sector unlock functions above have no
// suffix, though the constants of both groups follow the same pattern.
constexpr std::string_view ProductResearch_Get = "request_GetResearchProduct_v2";
constexpr std::string_view ProductResearch_Start = "request_StartResearchProduct_v2";
constexpr std::string_view ProductResearch_SkipWithAd = "request_SkipResearchProductWithAd_v2";
constexpr std::string_view ProductResearch_SkipWithHC = "request_SkipResearchProductWithHC_v2";
constexpr std::string_view ProductResearch_IsCompleted = "request_IsResearchProductCompleted_v2";
constexpr std::string_view HardCurrency_Get = "request_HardCurrency_Get";
// This value and the next end in _v3; the four reward functions after them have no suffix.
constexpr std::string_view Reward_Give = "request_Reward_Give_v3";
constexpr std::string_view Reward_PastProgressGive = "request_Reward_PastProgressGive_v3";
constexpr std::string_view Reward_WatchAdStreakGive = "request_WatchAdStreakReward_Give";
constexpr std::string_view Reward_GiveWatchAdReward = "request_WatchAdForReward_Give";
constexpr std::string_view Reward_IsWatchAdForRewardRestocked = "request_IsWatchAdForRewardRestocked";
constexpr std::string_view Reward_GetActiveWatchAdForRewardList = "request_GetActiveWatchAdForRewardList";
// The value says SupportData where the constant says SupportMessage. Commands log under the value,
// so that is the word to search a log for.
constexpr std::string_view SupportMessage_Get = "request_SupportData_Get_v5";
constexpr std::string_view SupportMessage_Put = "request_SupportData_Put_v5";
constexpr std::string_view GetOfferConfig = "request_GetOfferConfig";
constexpr std::string_view GetOfferStatusInfoData = "request_GetOfferStatusInfoData";
constexpr std::string_view OfferList_Get = "request_GetOfferList";
// The update ends in _v5, while OfferList_Get, which names the read of the list, has no suffix.
constexpr std::string_view UpdateOfferList = "request_UpdateOfferList_v5";
constexpr std::string_view InitializeStarterOffer = "request_InitializeStarterOffer";
constexpr std::string_view UpdateStarterOfferPurchaseStatus = "request_UpdateStarterOfferPurchaseStatus";
constexpr std::string_view RemoveAdsOfferListInit = "request_InitializeRemoveAdsOffers";
// The value reads Initialized, not Initialize as in the two Initialize functions above, and must
// keep that spelling to name the same function.
constexpr std::string_view InitialSuperDealOfferGet = "request_InitializedSuperDealOffer_Get_v3";
constexpr std::string_view SuperDealOfferPurchasedSet = "request_SuperDealOfferPurchased_Set_v3";
// The read of the configuration has no suffix, while the two calls below it both end in _v2.
constexpr std::string_view GetFreeRemoveAdsConfig = "request_GetFreeRemoveAdsConfig";
constexpr std::string_view GiveFreeRemoveAdsReward = "request_GiveFreeRemoveAdsReward_v2";
constexpr std::string_view UpdateFreeRemoveAdsReward = "request_UpdateFreeRemoveAdsReward_v2";
constexpr std::string_view GetAdPlacementData = "request_GetAdPlacementData";
constexpr std::string_view IncreaseAdCount = "request_IncreaseAdCount";
constexpr std::string_view PlayerTag_Add = "request_AddPlayerTag";
constexpr std::string_view PlayerTag_Remove = "request_RemovePlayerTag";
constexpr std::string_view GetBoostersConfig = "request_GetBoostersConfig";
constexpr std::string_view GetBoosters = "request_GetBoosters";
constexpr std::string_view UseBooster = "request_UseBooster";
constexpr std::string_view UseAdCampaignBoosterWithDuration = "request_UseAdCampaignBoosterWithDuration";
constexpr std::string_view HasBoosterFinished = "request_HasBoosterFinished";
constexpr std::string_view GiveFreeBoosterReward = "request_GiveFreeBoosterReward";
constexpr std::string_view ClaimAdWithHC = "request_ClaimAdWithHC";
constexpr std::string_view AdConfig_Get = "request_GetAdConfig";
// The value ends in the plural Offers, like that of RemoveAdsOfferListInit, where the constant has
// the singular.
constexpr std::string_view OfflineCashManagerOfferInit = "request_InitializeOfflineCashManagerOffers";

} // namespace vantrel::PFCommandFunctionNames
