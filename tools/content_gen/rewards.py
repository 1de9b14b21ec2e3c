"""The reward settings of the title data, and the ad placements."""

from .source import Table
from .world import FACTORIES, STATION_LEVELS_PER_FACTORY, WORKERS

CURRENCY, BOOST, ADS, MANAGER = range(4)
CASH, GEMS = 1, 2

STORE_PART, GIFT_STEP = 3, 2
STORE_GIFT_SECONDS = 600

PLACEMENTS = [
    "AD_CAMPAIGN_X2_CASH", "IDLE_CASH_AD", "ROCKET_AD", "UFO_AD", "PRODUCT_RESEARCH_AD", "NAVIGATION_ADS",
    "MINI_GAME_PRIZE_RESET_AD", "MINI_GAME_REFILL_TICKET_AD", "WORLDCLICK_AD", "STORE_FREE_SECTORCASH_AD",
]


def reward(currency, amount):
    return {"RewardType": CURRENCY, "RewardSubType": currency, "Amount": amount}


def ad_placements(table):
    ads = {name: table.table("ads").table(name) for name in PLACEMENTS}
    return [
        {"PlacementName": name, "Limit": ad.integer("limit"), "HCCost": ad.integer("gems", low=0)}
        for name, ad in ads.items()
    ]


def reward_config(table, configs):
    gift = table.table("store_gift")
    return {
        "CommonRewardConfig": {
            "WatchAdStreak": {"AdCampaign": {
                "Reward": reward(GEMS, table.table("ad_streak").integer("gems")),
                "RequiredWatchCount": ad_placements(table)[0]["Limit"],
            }},
            "WatchAdForReward": {"StoreFreeSectorCashAd": {
                "Reward": reward(CASH, gift.integer("seconds", STORE_GIFT_SECONDS, STORE_GIFT_SECONDS)),
                "ActiveState": True,
                "ResetDuration": gift.integer("cooldown_seconds"),
            }},
        },
        "RewardConfigList": [sector_rewards(table, sector_id, config) for sector_id, config in configs.items()],
    }


def sector_rewards(table, sector_id, config):
    levels = table.table("levels")
    station = table.each("base_station_gems", Table.integer, STATION_LEVELS_PER_FACTORY) * (FACTORIES - 1)
    gift = {"PartId": STORE_PART, "StepId": GIFT_STEP, "Reward": reward(GEMS, table.integer("tutorial_gems"))}
    return {
        "SectorId": sector_id,
        "FactoryRewardConfig": level_reward(levels.table("factories"), config["Factory"], FACTORIES),
        "TransporterRewardConfig": level_reward(levels.table("transporters"), config["Transporter"], FACTORIES),
        "WorkerRewardConfig": level_reward(levels.table("workers"), config["Worker"], FACTORIES * WORKERS),
        "BaseStationRewardConfigList": [
            {"Level": level, "Rewards": [reward(GEMS, gems)]} for level, gems in enumerate(station, start=1)
        ],
        "TutorialRewardConfigList": [gift] if sector_id == "1" else [],
    }


def level_reward(table, record, departments):
    """`MaxLevelFraction` is how often the whole sector can earn this reward."""
    every = table.integer("every", 2, record["MaxLevel"])
    return {
        "LevelInterval": every,
        "MaxLevelFraction": departments * (record["MaxLevel"] // every),
        "Reward": reward(GEMS, table.integer("gems")),
    }
