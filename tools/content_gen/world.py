"""The sectors with their factories, workers and products, and the documents of a player who has built nothing yet."""

from dataclasses import dataclass

from .source import Table, claim_id

SECTOR_IDS = ["1", "2", "3"]
FACTORIES = 5
WORKERS = 8
PRODUCT_LEVELS = 6
STATION_LEVELS_PER_FACTORY = 8

FACTORY_AVAILABLE, FACTORY_LOCKED = 1, 2

# Ids that the game's code names, with the slot that it counts on, if any.
FIXED_WORKERS = {
    "1": {
        "Factory_Meat": {
            "Meat_Worker_Chicken": 1, "Meat_Worker_Pork": 2, "Meat_Worker_Sheep": 6, "Meat_Worker_Goat": None,
        },
        "Factory_Vegetable": dict.fromkeys(f"Vegetable_Worker_{name}" for name in ["Cacao", "Carrot", "Lemon"]),
    },
    "2": {
        "Factory_Electronics": dict.fromkeys(f"Electronics_Worker_{name}" for name in ["TV", "Gaming", "Camera"]),
        "Factory_Mall": dict.fromkeys(f"Mall_Worker_{name}" for name in ["Flower", "Hair", "Alcohol"]),
    },
}


@dataclass
class Worker:
    id: str
    name: str
    product: str
    level_names: list


@dataclass
class Factory:
    id: str
    name: str
    transporter: str
    workers: list


@dataclass
class Sector:
    id: str
    name: str
    planet: str
    factories: list

    def products(self):
        return [worker.product for factory in self.factories for worker in factory.workers]


def read_sectors(tables):
    ids = set()
    return [read_sector(table, index, ids) for index, table in enumerate(tables)]


def read_sector(table, index, ids):
    factories = []
    for slot, factory in enumerate(table.tables("factories", FACTORIES)):
        workers = [
            Worker(claim_id(ids, worker), worker.text("name"), claim_id(ids, worker, "product"),
                   worker.each("levels", Table.text, PRODUCT_LEVELS))
            for worker in factory.tables("workers", WORKERS)
        ]
        transporter = str(index * FACTORIES + slot + 1)
        factories.append(Factory(claim_id(ids, factory), factory.text("name"), transporter, workers))
    sector_id = table.choice("id", [SECTOR_IDS[index]])
    sector = Sector(sector_id, table.text("name"), claim_id(ids, table, "planet"), factories)
    check_fixed_ids(table, sector)
    return sector


def check_fixed_ids(table, sector):
    staff = {factory.id: [worker.id for worker in factory.workers] for factory in sector.factories}
    for factory, workers in FIXED_WORKERS.get(sector.id, {}).items():
        for worker, slot in workers.items():
            table.require(worker in staff.get(factory, []), f"the game needs {worker} in {factory}")
            table.require(slot in (None, staff[factory].index(worker)), f"the game needs {worker} in slot {slot}")
    if sector.id == "1":
        first = sector.factories[0]
        table.require(first.id == "Factory_Meat", "the game needs Factory_Meat first")
        table.require(first.workers[0].product == "Product_Cow", "the game needs Product_Cow first")


def find_worker(sectors, table, key):
    """The sector id, factory slot and worker slot of the worker whom an entry names."""
    places = {
        worker.id: (sector.id, factory_slot, slot)
        for sector in sectors
        for factory_slot, factory in enumerate(sector.factories)
        for slot, worker in enumerate(factory.workers)
    }
    return places[table.choice(key, places)]


def sector_documents(sector):
    """Prices, capacities and speeds are left out: the game derives them from the configuration at every start."""
    staff = [(slot, worker) for factory in sector.factories for slot, worker in enumerate(factory.workers)]
    lists = {
        "Planet": [{
            "Id": sector.planet,
            "Name": sector.name,
            "BaseStationBuildingId": sector.id,
            "FactoryDboIdList": [factory.id for factory in sector.factories],
        }],
        "BaseStation": [{"Id": sector.id, "Level": 0, "Rewards": {}}],
        "Factory": [{
            "Id": factory.id,
            "LockedState": FACTORY_LOCKED if slot else FACTORY_AVAILABLE,
            "Name": factory.name,
            "Level": 1,
            "SlotIndex": slot,
            "TransporterId": factory.transporter,
            "WorkerIdList": [worker.id for worker in factory.workers],
        } for slot, factory in enumerate(sector.factories)],
        "Transporter": [{"Id": factory.transporter, "Level": 1} for factory in sector.factories],
        "Worker": [{
            "Id": worker.id,
            "Locked": True,
            "PurchaseState": int(slot == 0),
            "Name": worker.name,
            "SlotIndex": slot,
            "Type": 1,
            "ProductId": worker.product,
            "Level": 1,
            "CreatedProductList": [],
        } for slot, worker in staff],
        "Product": [{"Id": worker.product, "Level": 1, "NameList": worker.level_names} for _, worker in staff],
    }
    return {name: {f"{name}DboList": records} for name, records in lists.items()}


def galaxy_documents(name, sectors, configs):
    return {
        "Galaxy": {
            "CurrentGalaxyId": "1",
            "GalaxyDboList": [{"Id": "1", "Locked": False, "Name": name, "SectorIdList": SECTOR_IDS}],
        },
        "Sector": {
            "CurrentSectorId": SECTOR_IDS[0],
            "SectorDboList": [sector_record(sector, configs[sector.id]) for sector in sectors],
        },
    }


def sector_record(sector, config):
    payer = config["Sector"]["RequiredSectorCashId"]
    return {
        "Id": sector.id,
        "Name": sector.name,
        "PlanetId": sector.planet,
        # The first worker is free, but the tutorial only hears of a hire that the player could have paid for.
        "SoftCurrency": config["Worker"]["BaseCost"],
        # Nothing in the game makes a locked sector available: its price is the only gate.
        "State": "Available" if payer else "UnLocked",
        "UnLockDuration": config["Sector"]["UnlockDuration"],
        "UnLockSectorId": payer,
    }
