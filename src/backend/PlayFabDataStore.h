#pragma once

#include "backend/BackendItems.h"
#include "backend/PlayFabPlayerTag.h"
#include "engine/core/Application.h"

namespace vantrel {

struct BoosterConfigData;
struct BoosterData;
struct BoosterGroupData;
struct FreeBoosterPopupConfigData;
struct RewardDbo;
struct SuperDealOfferDbo;

/// What the backend has told this run of the game. An absent list has not been fetched.
struct PlayFabDataStore {
    /// The backend's stores, in the order in which they are read.
    static constexpr std::array StoreIds = {"store_currency_hard", "store_currency_soft",
                                            "store_offer",         "store_removeads_offer",
                                            "store_booster",       "store_offlinecashmanager_offer"};

    static PlayFabDataStore& Instance() { return App().Store<PlayFabDataStore>(); }

    // These three are kept on the device. The login id is the account's credential: never log or show it.
    static std::string PlayerLoginGuid();
    static void SetPlayerLoginGuid(std::string guid);
    static std::string PlayFabId();
    static void SetPlayFabId(std::string id);
    /// The name of a PlayFabLoginTypes member.
    static std::string PlayFabLinkedAccountType();
    static void SetPlayFabLinkedAccountType(std::string type);

    /// A tag as the backend lists it in Tags.
    static std::string GetPlayFabPlayerTag(PlayFabPlayerTag tag);

    const std::string& MinApiVersion() const { return MinApiVersion_Android; }

    bool LoggedIn = false;
    std::string LastPlayerLoginGuid; ///< A login id of the account that the last login reached.
    std::string AppleIdentityToken;
    std::optional<std::vector<std::string>> Tags;

    int ApiVersion = 0;
    std::string MinApiVersion_Android;
    std::string MinApiVersion_IOS;

    std::optional<SharedList<RewardDbo>> InitialRewardDboList;
    /// Level gems that the device showed before the start and the past progress of the start paid, which the first
    /// balance after it leaves out like the rest of the past progress.
    int ShownLevelGemsPaidAtStart = 0;
    std::map<std::string, std::vector<StoreListing>> Stores; ///< By store id.
    std::optional<SharedList<SuperDealOfferDbo>> ExpiredSuperDealOfferList;
    std::optional<std::vector<ItemInstance>> Inventory;

    std::optional<SharedList<BoosterGroupData>> ActiveBoosters;
    std::optional<SharedList<BoosterData>> ExpiredBoosters;
    std::optional<std::vector<ItemInstance>> InventoryBoosters;
    std::optional<SharedList<BoosterConfigData>> BoosterConfigs;
    Shared<BoosterConfigData> FreeBoosterConfig;
    Shared<FreeBoosterPopupConfigData> FreeBoosterPopupConfig;
};

namespace PlayFabHelper {

/// Whether the player has the tag; false while the tags have not been read.
bool PlayFabTagCheck(PlayFabPlayerTag tag);

} // namespace PlayFabHelper
} // namespace vantrel
