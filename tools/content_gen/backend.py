"""The backend's configuration. Most of it is served as it stands, so it is written in the form of the replies."""

import datetime

from . import claw_machine
from .rewards import ad_placements, reward_config
from .source import REQUIRED, Table
from .store import CAMPAIGN_BOOSTER
from .world import find_worker

FEATURES = {"BaseStation": 1, "Store": 2}
CAMPAIGNS = ["Halloween", "BlackFriday", "NewYear"]
TEXTS = [
    "InfoBox_Title", "InfoBox_SubTitle", "RateBox_Title", "ReviewBox_Title", "ReviewBox_SubTitle",
    "ReviewBox_Placeholder", "GemRewardPopup_Title", "StorePurchaseSuccessPopup_Title",
    "StorePurchaseFailPopup_IAP_Reason", "StorePurchaseFailPopup_VCP_Reason",
]

# The game prices a skip correctly only in steps of one minute.
PRICE_STEP_SECONDS = 60
FIRST_PURCHASE_GEMS = 60


def configuration(files, sectors, configs, store):
    host, economy, rewards = files["game"].table("backend"), files["economy"], files["rewards"]
    oldest = host.text("oldest_game_version")
    host.require(oldest.replace(".", "").isdecimal(), "oldest_game_version must be digits and dots")
    skips = {"ProductResearch": skip_prices(economy.table("research")), "Sector": skip_prices(economy.table("travel"))}
    unlocks = [unlock(config["Sector"], skips["Sector"]) for config in configs.values()]
    backend = {
        "TitleId": host.text("title_id"),
        "StartingGems": rewards.integer("starting_gems", low=0),
        "FirstPurchaseGems": rewards.integer("first_purchase_gems", FIRST_PURCHASE_GEMS, FIRST_PURCHASE_GEMS),
        "DefaultTags": host.each("new_player_tags", Table.text),
        "TitleData": title_data(files, sectors, configs, store),
        "PlayFabConfig": {
            "ApiVersion": host.integer("api_version"),
            "MinApiVersion_Android": oldest,
            "MinApiVersion_IOS": oldest,
        },
        "GameConfig": skips,
        "SectorConfig": {"SectorConfigList": unlocks},
        "ProductConfig": {"ProductConfigList": [config["Product"] for config in configs.values()]},
        "Products": {sector.id: sector.products() for sector in sectors},
        "MiniGameConfig": {
            "MiniGameRewardConfig": claw_machine.prize_amounts(files["claw_machine"]),
            "MiniGameConfigList": [claw_machine.settings(files["claw_machine"], sectors[0])],
        },
        "MiniGameLimits": {claw_machine.ID: claw_machine.limits(files["claw_machine"])},
        "AdConfig": {"AdConfigData": {"AdConfigList": ad_placements(rewards)}},
        "BoostersConfig": {
            "BoosterConfigList": list(store.boosters.values()),
            "FreeBoosterConfig": store.free_booster,
            "FreeBoosterPopupConfig": store.free_booster_place,
        },
        "OfferConfig": {
            "RemoveAdsOfferConfigData": {"OfferConfigs": store.ad_free},
            "StarterOfferConfigData": store.starter,
            "OfflineCashManagerOfferConfigData": {"OfferConfigs": store.managers},
        },
        "FreeRemoveAdsConfig": {"FreeRemoveAdsConfigData": {"FreeRemoveAdsReward": store.trial}},
        "SuperDeals": store.super_deals,
        "Catalog": store.catalog,
        "Stores": store.stores,
    }
    check_gem_prices(files, backend, store)
    return backend


def skip_prices(table):
    return {"PriceUpdatePerXSeconds": PRICE_STEP_SECONDS, "HCValueOfMinute": table.integer("skip_gems_per_minute")}


def unlock(record, skip):
    minutes = int(record["UnlockDuration"])
    return {
        "SectorId": record["SectorId"],
        "RequiredSectorCashId": record["RequiredSectorCashId"],
        "BaseSkipCost": skip["HCValueOfMinute"],
        "UnlockDuration": minutes,
        "InitialSkipCost": skip["HCValueOfMinute"] * minutes,
        "PriceUpdatePerXSeconds": PRICE_STEP_SECONDS,
    }


def title_data(files, sectors, configs, store):
    game, rewards = files["game"], files["rewards"]
    support, campaign = game.table("support"), store.boosters[CAMPAIGN_BOOSTER]
    features = [feature(game.table("features"), name, sectors) for name in FEATURES]
    campaign_seconds = int(campaign["Duration"] * 60)
    return {
        "Reward_Config": reward_config(rewards, configs),
        "Campaign_Config": campaigns(game.table("campaigns")),
        "SupportSystem_Config": {
            "Title": support.text("title"),
            "InitialMessage": support.text("greeting"),
            "TimerInterval": support.integer("poll_seconds"),
        },
        "AdCampaign_Multiplier": int(campaign["MultiplierValue"]),
        "AdCampaign_Duration": campaign_seconds,
        "AdCampaign_Duration_Max": campaign_seconds * ad_placements(rewards)[0]["Limit"],
        "ReviewPopup_Reward_Duration": rewards.integer("review_seconds"),
        "GemRewardPopup_Amount": rewards.integer("first_purchase_gems"),
        "ProductResearch_SkipAd_Duration": files["economy"].table("research").integer("skip_seconds_per_ad", low=60),
        "NewFeatureConfig": {"NewFeatureConfigList": features},
        "AdImpressionBasicRevenue": {"Revenue": game.table("backend").number("ad_impression_revenue")},
        **{key: game.table("texts").text(key) for key in TEXTS},
    }


def feature(table, name, sectors):
    sector_id, factory, slot = find_worker(sectors, table, name)
    table.require(factory == 0, f"{name} must name a worker of a first factory")
    return {"SectorId": sector_id, "FeatureName": FEATURES[name], "WorkerIndex": slot}


def campaigns(table):
    sale = table.table("BlackFriday")
    return {
        "CampaignList": [campaign_days(table.table(name), name) for name in CAMPAIGNS],
        "HalloweenCampaignInformation": {},
        "BlackFridayCampaignInformation": {
            "DiscountPercentage": sale.integer("discount_percent", high=99),
            "GalaxyGemIncrease": sale.integer("more_gems_percent"),
            "SectorCashIncrease": sale.integer("more_cash_percent"),
        },
        "NewYearCampaignInformation": {},
    }


def campaign_days(table, name):
    start, end = read_day(table, "from"), read_day(table, "until")
    table.require(start < end, "from must come before until, within one year")
    return {"CampaignId": name, "StartDay": start.day, "StartMonth": start.month, "StartYear": 0,
            "EndDay": end.day, "EndMonth": end.month, "EndYear": 0, "State": table.flag("on", REQUIRED)}


def read_day(table, key):
    try:
        return datetime.date(2001, *table.each(key, Table.integer, 2))
    except ValueError:
        table.require(False, f"{key} is not a day of every year")


def check_gem_prices(files, backend, store):
    gems_per_hour = backend["GameConfig"]["ProductResearch"]["HCValueOfMinute"] * 60
    hours = backend["ProductConfig"]["ProductConfigList"][0]["WaitingTime"]
    files["rewards"].require(files["rewards"].integer("tutorial_gems") >= hours[0] * gems_per_hour,
                             f"tutorial_gems must pay for skipping Product_Cow's research: {hours[0] * gems_per_hour}")
    ways = backend["SectorConfig"]["SectorConfigList"]
    prices = {
        **store.gem_prices,
        **{ad["PlacementName"]: ad["HCCost"] for ad in backend["AdConfig"]["AdConfigData"]["AdConfigList"]},
        **{f"the way to sector {way['SectorId']}": way["InitialSkipCost"] for way in ways},
        "the longest research": max(hours) * gems_per_hour,
        "a refill of claws": backend["MiniGameConfig"]["MiniGameConfigList"][0]["RefillTicketsWithHCPrice"],
    }
    for name, price in prices.items():
        files["store"].require(price <= store.largest_gem_pack, f"no gem pack covers the {price} gems of {name}")
