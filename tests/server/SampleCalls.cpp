/*
 * Builds a list of backend calls, each a name with its JSON body, for tests to send one after
 * another. The list is written as JSON text in which a few strings that start with a dollar sign
 * stand for values known only at run time. After parsing, those strings are replaced in place from
 * the two tokens and the configuration, and the array is turned into typed pairs. The order of the
 * text is the order of the result, so where a call stands in the list matters as much as its body.
 */
#include "server/SampleCalls.h"

namespace vantrel::server {

// Sends nothing itself and keeps no state, so each use gets a fresh list. The tokens are put in as
// given, without a check. A configuration that lacks the free booster's catalog entry or its gem
// price makes this throw before a list is returned.
std::vector<std::pair<std::string, Json>> SampleCalls(const Config& config, const std::string& facebookToken,
                                                      const std::string& appleToken) {
    // An array of pairs rather than an object, since names repeat: request_Reward_Give_v3 appears
    // three times with different bodies, and an object would keep one. Later calls lean on earlier
    // ones. LinkFacebookAccount stands before LoginWithFacebook, which has CreateAccount false,
    // PurchaseItem stands before UseBooster with the same item, and GetPurchase and RedeemPurchase
    // share the transaction "payment". Add a new call after those it depends on. The raw literal
    // hands backslashes to the JSON parser untouched, which the support message needs because its
    // data is JSON inside a string.
    Json calls = Json::parse(R"json([
["LoginWithCustomID", {"CustomId": "another device", "CreateAccount": true, "TitleId": "T"}],
["SignIn", {"Provider": "Apple", "Name": "someone", "Passphrase": "else"}],
["LinkFacebookAccount", {"AccessToken": "$facebook", "ForceLink": false}],
["LinkApple", {"IdentityToken": "$apple", "ForceLink": false}],
["LoginWithFacebook", {"AccessToken": "$facebook", "CreateAccount": false}],
["LoginWithApple", {"IdentityToken": "$apple", "CreateAccount": false}],
["GetAccountInfo", {}],
["GetPlayerTags", {}],
["UpdateUserData", {"Data": {"Data.Common.Currency": "{}"}}],
["GetUserData", {"Keys": ["Data.Common.Currency"]}],
["GetTitleData", {}],
["GetCatalogItems", {"CatalogVersion": "StoreCatalog_v2"}],
["GetStoreItems", {"CatalogVersion": "StoreCatalog_v2", "StoreId": "store_booster"}],
["GetUserInventory", {}],
["PurchaseItem", {"CatalogVersion": "StoreCatalog_v2", "ItemId": "$booster", "VirtualCurrency": "HC", "Price": "$price"}],
["GetPurchase", {"TransactionId": "payment"}],
["RedeemPurchase", {"ItemId": "iap_offer_removeads_1day", "TransactionId": "payment"}],

["request_PlayFabUserConfigData_Get_v3", {"Version": "1.0.0"}],
["request_GetGameConfigData", {}],
["request_GetMiniGameConfigData", {}],
["request_StartMiniGamePrizeRefreshTimer", {"Id": "ClawMachine"}],
["request_SkipMiniGamePrizeRefreshTimerWithAd", {"Id": "ClawMachine"}],
["request_UpdateMiniGameTicketCount", {"Id": "ClawMachine"}],
["request_IncreaseMiniGameTicketCount", {"Id": "ClawMachine"}],
["request_DecreaseMiniGameTicketCount", {"Id": "ClawMachine"}],
["request_GiveMiniGameReward", {"Id": "ClawMachine", "Type": "Default", "HCSmallCount": 1, "HCMediumCount": 0, "HCLargeCount": 2}],
["request_GiveMiniGameReward", {"Id": "ClawMachine", "Type": "MiniChest", "Index": 0}],
["request_RefillMiniGameTicketsWithHC", {"Id": "ClawMachine"}],
["request_GetSectorConfigData", {}],
["request_GetSectorListData", {}],
["request_StartSectorUnlockProcess", {"SectorId": "2"}],
["request_GetSectorUnlockProcess", {}],
["request_IsSectorUnlockProcessCompleted", {"SectorId": "2"}],
["request_SkipSectorUnlockProcessWithHC", {"SectorId": "2", "IsFree": false}],
["request_ProductConfigData_Get_v2", {}],
["request_ProductListData_Get_v2", {}],
["request_StartResearchProduct_v2", {"SectorId": "1", "ProductId": "$product"}],
["request_GetResearchProduct_v2", {}],
["request_SkipResearchProductWithAd_v2", {"SectorId": "1", "ProductId": "$product"}],
["request_IsResearchProductCompleted_v2", {"SectorId": "1"}],
["request_SkipResearchProductWithHC_v2", {"SectorId": "1", "ProductId": "$product"}],
["request_HardCurrency_Get", {}],
["request_Reward_Give_v3", {"SectorId": "1", "Source": "BaseStation", "Id": "1", "Level": 2}],
["request_Reward_Give_v3", {"SectorId": "1", "Source": "Tutorial", "PartId": 3, "StepId": 2}],
["request_Reward_Give_v3", {"sectorId": "1", "source": "Worker", "totalLevelFraction": 5}],
["request_Reward_PastProgressGive_v3", {
    "baseStation": {"source": "BaseStation", "id": "1", "level": 3},
    "factory": {"source": "Factory", "sectorId": "1", "totalLevelFraction": 1},
    "transporter": {"source": "Transporter", "sectorId": "1", "totalLevelFraction": 0},
    "worker": {"source": "Worker", "sectorId": "1", "totalLevelFraction": 6}}],
["request_GetAdPlacementData", {"LastSuccessWatchTime": -62135596800000.0, "AdPlacementList": [{"PlacementName": "UFO_AD", "Counter": 1}]}],
["request_IncreaseAdCount", {"PlacementName": "AD_CAMPAIGN_X2_CASH", "AdCount": 50}],
["request_WatchAdStreakReward_Give", {"AdPlacementName": "AD_CAMPAIGN_X2_CASH"}],
["request_WatchAdForReward_Give", {"AdPlacementName": "STORE_FREE_SECTORCASH_AD"}],
["request_IsWatchAdForRewardRestocked", {"AdPlacementName": "STORE_FREE_SECTORCASH_AD"}],
["request_GetActiveWatchAdForRewardList", {}],
["request_SupportData_Put_v5", {"data": "{\"State\":1,\"Messages\":[{\"DateMilliSeconds\":5,\"Message\":\"Hello\",\"Source\":0}]}"}],
["request_SupportData_Get_v5", {"NakamaId": "", "PlayFabId": ""}],
["request_GetOfferConfig", {}],
["request_InitializeStarterOffer", {}],
["request_GetOfferStatusInfoData", {}],
["request_GetOfferList", {"StoreId": "store_removeads_offer", "CatalogVersion": "StoreCatalog_v2"}],
["request_UpdateOfferList_v5", {"RemoveAdsStoreId": "store_removeads_offer", "OfflineCashManagerStoreId": "store_offlinecashmanager_offer"}],
["request_UpdateStarterOfferPurchaseStatus", {}],
["request_InitializeRemoveAdsOffers", {"StoreId": "store_removeads_offer"}],
["request_InitializeOfflineCashManagerOffers", {"StoreId": "store_offlinecashmanager_offer"}],
["request_InitializedSuperDealOffer_Get_v3", {}],
["request_SuperDealOfferPurchased_Set_v3", {"offerId": "iap_offer_superdeal_pack_2"}],
["request_GetFreeRemoveAdsConfig", {}],
["request_GiveFreeRemoveAdsReward_v2", {"CatalogVersion": "StoreCatalog_v2"}],
["request_UpdateFreeRemoveAdsReward_v2", {"State": true}],
["request_AddPlayerTag", {"Tag": "RAVariant_1"}],
["request_RemovePlayerTag", {"Tag": "ShowInterstitialAd"}],
["request_GetBoostersConfig", null],
["request_GiveFreeBoosterReward", {"CatalogVersion": "StoreCatalog_v2"}],
["request_UseBooster", {"CatalogVersion": "StoreCatalog_v2", "BoosterId": "$booster", "UseCount": 1}],
["request_UseAdCampaignBoosterWithDuration", {"Duration": 60000.5}],
["request_HasBoosterFinished", {"BoosterCategory": "AdCampaign", "BoosterType": "Cash_Multiplier", "Multiplier": "2"}],
["request_GetBoosters", {"CatalogVersion": "StoreCatalog_v2", "LastOnlineTime": 0}],
["request_ClaimAdWithHC", {"AdPlacement": "ROCKET_AD"}],
["request_GetAdConfig", {}]
])json");

    // The keys must match the placeholders in the text exactly, as one without an entry here would
    // be sent as it stands. The price is read from the same catalog entry as the booster, so
    // PurchaseItem offers what that item costs. The first sector must exist and have a product;
    // the three calls that use $product send SectorId "1" beside it.
    const Json values = {{"$facebook", facebookToken},
                         {"$apple", appleToken},
                         {"$booster", config.FreeBoosterId},
                         {"$price", config.Catalog.at(config.FreeBoosterId).GemPrice.value()},
                         {"$product", config.Sectors[0].Products[0]}};
    // Both loops take references, because a copy would leave the list unchanged. Only direct
    // members of a body are looked at, so a placeholder nested deeper, as inside Data of
    // UpdateUserData, would stay. The string test comes first because get would throw on a number
    // such as "Level": 2. For PurchaseItem, "HC" has no entry and is kept, while "$price" becomes
    // the price with its own JSON type. A null body, as for request_GetBoostersConfig, has no
    // members and passes through.
    for (Json& call : calls)
        for (Json& member : call[1])
            if (member.is_string() && values.contains(member.get<std::string>()))
                member = values[member.get<std::string>()];
    // The JSON library converts the array here: element 0 of each inner array becomes the name and
    // element 1 the body. An entry without a string name or without a body would throw.
    return calls;
}

} // namespace vantrel::server
