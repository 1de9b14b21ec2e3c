"""Spreads the few numbers of economy.toml into the six configuration records of each sector."""

from .source import Table
from .world import FACTORIES, PRODUCT_LEVELS, SECTOR_IDS, STATION_LEVELS_PER_FACTORY, WORKERS

MAX_WORKER_LEVEL = 800
MAX_PRODUCTS_PER_SECOND = 4
MAX_RESEARCH_HOURS = 23


def sector_config(economy, sector_id):
    pace = economy.table("sectors").table(sector_id)
    payback = [spread(*ends) for ends in pace.each("payback", read_pair, FACTORIES)]
    records = {
        "Worker": worker_config(economy, payback),
        "Transporter": transporter_config(economy, payback),
        "Factory": factory_config(economy.table("factories"), payback),
        "BaseStation": station_config(economy.table("base_station"), pace),
        "Product": product_config(economy.table("research")),
        "Sector": unlock_config(pace, sector_id),
    }
    return {kind: {"SectorId": sector_id, **record} for kind, record in records.items()}


def read_pair(table, key):
    return table.each(key, Table.number, 2)


def spread(first, last):
    return [round(first * (last / first) ** (slot / (WORKERS - 1)), 3) for slot in range(WORKERS)]


def stepped(table, name, high=1e6):
    every = table.integer("every")
    return {
        f"Pattern{name}": every,
        f"Max{name}Level": table.integer("until", low=every),
        f"Base{name}": table.number("from", high=high),
        f"Max{name}": table.number("to", high=high),
    }


def per_worker(name, value):
    return [{name: [value] * WORKERS}] * FACTORIES


def first_costs(table, payback):
    """The game prices level 1 in seconds of the first worker's earnings, which is a share of its payback time."""
    return [round(table.number("first_cost") * seconds[0], 3) for seconds in payback]


def worker_config(economy, payback):
    table = economy.table("workers")
    handover = table.integer("handover_level", 2, MAX_WORKER_LEVEL)
    minerals_rate = table.number("minerals_rate", above=1, high=2)
    return {
        "MaxLevel": table.integer("max_level", 2, MAX_WORKER_LEVEL),
        "BaseMineralRequirement": table.number("first_minerals"),
        "BaseCost": float(table.integer("first_price", high=100)),
        "FeatureUpgradeRate": minerals_rate,
        # A new worker eats what the one before eats at the handover level, so minerals keep pace with costs.
        "FeatureBuildRate": [round(minerals_rate ** (handover - 1), 3)] * FACTORIES,
        **stepped(table.table("products_per_second"), "ProductionSpeed", MAX_PRODUCTS_PER_SECOND),
        "RateUpgradeCostList": per_worker("RateUpgradeCost", table.number("cost_rate", above=1)),
        "WorkerLevelForShip": economy.table("transporters").integer("last_cost"),
        "WorkerLevelForFactory": economy.table("factories").integer("last_cost"),
        "WorkerLevelForPurchaseList": per_worker("LevelForPurchase", handover),
        "NextBuildTimeList": per_worker("NextBuildTime", table.number("hiring_fee")),
        "AmortisingRate": table.number("payback_rate"),
        "AmortisingDurationsList": [{"AmortisingDurations": seconds} for seconds in payback],
        "NextFactoryWorkerMultiplierList": [1.0] + [table.number("factory_jump")] * (FACTORIES - 1),
    }


def transporter_config(economy, payback):
    table = economy.table("transporters")
    return {
        "MaxLevel": table.integer("max_level", low=2),
        "WorkerIndex": 0,
        "WorkerLevel": table.integer("first_load"),
        "WorkerMaxLevel": table.integer("last_load"),
        "VisitCount": [economy.table("factories").integer("loads_stored")] * FACTORIES,
        "FS_Multiplier": first_costs(table, payback),
        **stepped(table.table("trips_per_second"), "LoopSpeed"),
        **stepped(table.table("unloading_seconds"), "LoadingTime"),
    }


def factory_config(table, payback):
    return {
        "MaxLevel": table.integer("max_level", low=2),
        "FS_Multiplier": first_costs(table, payback),
        **stepped(table.table("line_speed"), "ProductionLineSpeed"),
    }


def station_config(table, pace):
    first = table.table("first_cost")
    return {
        "UpgradeCountPerFactory": STATION_LEVELS_PER_FACTORY,
        "WorkerLevelForPlanet": pace.each("station", Table.integer, FACTORIES),
        "WorkerIndex": first.integer("worker", 0, WORKERS - 1),
        "WorkerLevel": first.integer("level"),
        "PlanetMultiplier": first.number("seconds"),
        "MaxPlanetLevel": [STATION_LEVELS_PER_FACTORY] * FACTORIES,
    }


def product_config(table):
    steps = PRODUCT_LEVELS - 1
    bonus = table.table("bonus_percent")
    return {
        "LevelRequirements": table.each("worker_levels", Table.integer, steps),
        "ProductBaseIncrementMax": bonus.integer("last", low=bonus.integer("first") + 1),
        "ProductBaseIncrementMin": bonus.integer("first"),
        "NumberOfProduct": steps,
        "ProductDivider": bonus.integer("rounded_to"),
        "WaitingTime": table.each("hours", Table.integer, steps, high=MAX_RESEARCH_HOURS),
    }


def unlock_config(pace, sector_id):
    earlier = SECTOR_IDS[:SECTOR_IDS.index(sector_id)]
    if not earlier:
        return {"FactoryIndex": 0, "WorkerIndex": 0, "WorkerLevel": 1, "Multiplier": 1.0,
                "RequiredSectorCashId": "", "UnlockDuration": 0.0}
    unlock = pace.table("unlock")
    return {
        "FactoryIndex": unlock.integer("factory", 0, FACTORIES - 1),
        "WorkerIndex": unlock.integer("worker", 0, WORKERS - 1),
        "WorkerLevel": unlock.integer("level", high=MAX_WORKER_LEVEL),
        "Multiplier": unlock.number("times"),
        "RequiredSectorCashId": unlock.choice("paid_by", earlier[-1:]),
        "UnlockDuration": float(unlock.integer("minutes")),
    }
