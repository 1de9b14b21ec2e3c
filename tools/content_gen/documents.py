"""The built-in documents that copy the backend's settings or hold a new player's blank state."""

import json
import zlib

from .backend import CAMPAIGNS, FEATURES

# Times that travel to the backend as Unix times start here, so that they are never negative.
NEVER = "1970-01-01T00:00:00Z"


def as_progress(document, version="1.0"):
    """A new version wipes most saved progress, so these versions never follow the content."""
    return document | {"Version": version}


def as_settings(document):
    """A saved copy of the same version beats the built-in one, so the version must change with the content."""
    digest = zlib.crc32(json.dumps(document, sort_keys=True).encode())
    return document | {"Version": f"1.{digest % 10**8:08}"}


def cached_settings(backend):
    """What the game goes by until the backend has answered."""
    mini_games, boosters = backend["MiniGameConfig"], backend["BoostersConfig"]
    return {
        "PlayFabTitle": {"Title": with_campaign_details(backend["TitleData"])},
        "PlayFabConfig": {"Config": backend["PlayFabConfig"]},
        "GameConfig": {"GameConfigDbo": backend["GameConfig"]},
        "MiniGameConfig": {
            "MiniGameRewardConfigDbo": mini_games["MiniGameRewardConfig"],
            "MiniGameConfigDboList": mini_games["MiniGameConfigList"],
        },
        "BoosterConfig": {
            "BoosterConfigDboList": boosters["BoosterConfigList"],
            "FreeBoosterConfigDbo": boosters["FreeBoosterConfig"],
        },
        "Store": {"IAPItemList": [], "VCPItemList": [], "StoreItemList": [], "OfferItemList": []},
    }


def with_campaign_details(title):
    """The game attaches each campaign's details to it only when title data arrives."""
    config = title["Campaign_Config"]
    campaigns = [
        campaign | {f"{name}CampaignTitleData": config[f"{name}CampaignInformation"]}
        for name, campaign in zip(CAMPAIGNS, config["CampaignList"])
    ]
    return title | {"Campaign_Config": config | {"CampaignList": campaigns}}


def new_player(backend):
    inactive = {"IsActive": False, "Type": 0}
    features = backend["TitleData"]["NewFeatureConfig"]["NewFeatureConfigList"]
    starter = backend["OfferConfig"]["StarterOfferConfigData"]
    offer_lists = ["StarterOfferSequence", "StarterOfferConfigDboList", "RemoveAdsOfferConfigDboList",
                   "OfflineCashManagerOfferConfigDboList", "RemoveAdsOfferDboList", "OfflineCashManagerOfferDboList",
                   "SuperDealOfferDboList", "OfferStatusDboList"]
    return {
        "Currency": {"HardCurrencyDbo": {"Value": backend["StartingGems"]}},
        "Player": {"Player": {"LastOnlineTimeUTC": NEVER, "GameOpenCount": 0}},
        "Review": {"Review": {"IsReviewPopupShow": False}},
        "Reward": {"WatchAdForRewardDataList": []},
        "Click": {"ClickDboList": [{"Id": "WorldClick", "State": "Waiting"}, {"Id": "WorkerMalfunction"}]},
        "OfflineCashManager": {"OfflineCashManagerDbo": inactive},
        "RemoveAds": {
            "RemoveAdsDbo": inactive,
            "FreeRemoveAdsConfigDbo": backend["FreeRemoveAdsConfig"]["FreeRemoveAdsConfigData"]["FreeRemoveAdsReward"],
        },
        "Ad": {
            "LastSuccessWatchTime": NEVER,
            "AdDboList": [{
                "PlacementName": ad["PlacementName"],
                "MaxLimit": ad["Limit"],
                "Counter": 0,
                "ClaimAdRewardWithHCPrice": ad["HCCost"],
            } for ad in backend["AdConfig"]["AdConfigData"]["AdConfigList"]],
        },
        "GameFeature": {"GameFeatureDboList": [
            feature | {"FeatureName": name, "Unlocked": False} for name, feature in zip(FEATURES, features)
        ]},
        "Offer": {
            "OfferStatusInfoDbo": {"StarterOfferStatusInfo": {"Initialized": False, "Purchased": False}},
            "StarterOfferRequiredSessionsForInitialization": starter["RequiredSessionsForInitialization"],
            **{name: [] for name in offer_lists},
        },
    }


def no_boosters():
    lists = {"ActiveBoosterGroupList": [], "ExpiredBoosterList": [], "ExpiredOfflineBoosterList": []}
    return as_progress(lists | {"IsFreeExpired": False}, version="3.0")
