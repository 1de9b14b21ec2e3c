"""Works out what the game will derive from a sector's configuration, and refuses tuning that it could not play."""

from .world import WORKERS

FLOAT_MAX = 3.4e38
AMOUNT_MAX = 1e305
MINERALS_PER_FACTORY = 1e14

# The game fixes level 1 of the very first factory and transporter at these values.
FIRST_STORAGE, FIRST_LOAD, FIRST_UNLOADING = 50, 25, 12.5

# The tutorial buys three upgrades to this level from its gift and, at most, this many seconds of first sales.
TUTORIAL_LEVEL, TUTORIAL_CASH, TUTORIAL_SALES_SECONDS = 11, 100, 60


def stepped(record, name, level):
    pattern, until = record[f"Pattern{name}"], record[f"Max{name}Level"]
    first, last = record[f"Base{name}"], record[f"Max{name}"]
    steps = min(until, level - 1 if pattern == 1 else level) // pattern
    return first + steps * (last - first) / (until // pattern)


class Curve:
    """A value that grows by one factor with every level."""

    def __init__(self, first, rate):
        self.first = first
        self.rate = rate

    @classmethod
    def between(cls, first, last, levels):
        return cls(first, (last / first) ** (1 / (levels - 1)))

    def __call__(self, level):
        return self.first * self.rate ** (level - 1)

    def total(self, from_level, to_level):
        return sum(self(level) for level in range(from_level + 1, to_level + 1))


class WorkerCurves:
    """One worker, priced from the worker before."""

    def __init__(self, config, factory, slot, before):
        if slot:
            level = config["WorkerLevelForPurchaseList"][factory]["LevelForPurchase"][slot]
            first_cost = before.cost(level)
            self.price = first_cost * config["NextBuildTimeList"][factory]["NextBuildTime"][slot - 1]
        elif factory:
            self.price = first_cost = before.cost(1) * config["NextFactoryWorkerMultiplierList"][factory]
        else:
            self.price = first_cost = config["BaseCost"]
        self.cost = Curve(first_cost, config["RateUpgradeCostList"][factory]["RateUpgradeCost"][slot])
        seconds = config["AmortisingDurationsList"][factory]["AmortisingDurations"][slot]
        self.payback = Curve(seconds, config["AmortisingRate"])
        self.earning = Curve(first_cost / self.payback.first, self.cost.rate / self.payback.rate)
        minerals = config["BaseMineralRequirement"] * MINERALS_PER_FACTORY**factory
        self.minerals = Curve(minerals * config["FeatureBuildRate"][factory] ** slot, config["FeatureUpgradeRate"])


class FactoryCurves:
    """One factory, with its workers, its transporter and the base-station levels that follow it."""

    def __init__(self, config, factory, before):
        worker, ship, station = config["Worker"], config["Transporter"], config["BaseStation"]
        self._ship = ship
        self.workers = []
        for slot in range(WORKERS):
            before = WorkerCurves(worker, factory, slot, before)
            self.workers.append(before)
        self.ship_cost = self._cost(ship, factory, worker["WorkerLevelForShip"])
        self.factory_cost = self._cost(config["Factory"], factory, worker["WorkerLevelForFactory"])
        first_load = self.workers[ship["WorkerIndex"]].minerals(ship["WorkerLevel"])
        self.load = Curve.between(first_load, self.minerals(ship["WorkerMaxLevel"]), ship["MaxLevel"])
        self.storage = Curve(first_load * ship["VisitCount"][factory], self.load.rate)
        self.station_cost = Curve.between(
            self.workers[station["WorkerIndex"]].earning(station["WorkerLevel"]) * station["PlanetMultiplier"],
            self.earning(station["WorkerLevelForPlanet"][factory]), station["MaxPlanetLevel"][factory])

    def earning(self, level):
        return sum(worker.earning(level) for worker in self.workers)

    def minerals(self, level):
        return sum(worker.minerals(level) for worker in self.workers)

    def unloading(self, ship_level):
        return self.load(ship_level) / stepped(self._ship, "LoadingTime", ship_level)

    def supply(self, ship_level, factory_level):
        trip = 1 / stepped(self._ship, "LoopSpeed", ship_level) + stepped(self._ship, "LoadingTime", ship_level)
        return min(self.load(ship_level), self.storage(factory_level)) / trip

    def _cost(self, record, factory, worker_level):
        first = self.workers[0].earning(1) * record["FS_Multiplier"][factory]
        return Curve.between(first, self.earning(worker_level), record["MaxLevel"])


def derive(config):
    lines = []
    for factory in range(len(config["Factory"]["FS_Multiplier"])):
        lines.append(FactoryCurves(config, factory, lines[-1].workers[-1] if lines else None))
    return lines


def check_sector(economy, sector, config):
    try:
        lines = derive(config)
        for factory, line in zip(sector.factories, lines):
            for worker, curves in zip(factory.workers, line.workers):
                check_worker(economy, worker.id, curves, config)
            check_factory(economy, factory.id, line, config)
    except (OverflowError, ZeroDivisionError):
        economy.require(False, f"the amounts of sector {sector.id} leave the range of a number")
    economy.require(max(config["Product"]["LevelRequirements"]) <= config["Worker"]["MaxLevel"],
                    "research: worker_levels pass the workers' max_level")
    if sector.id == "1":
        check_tutorial(economy, sector.factories[0].id, lines[0], config)


def check_worker(economy, name, worker, config):
    record = config["Worker"]
    top = record["MaxLevel"]
    farthest = max(top, record["WorkerLevelForShip"], record["WorkerLevelForFactory"],
                   config["BaseStation"]["WorkerLevel"], *config["BaseStation"]["WorkerLevelForPlanet"])
    economy.require(worker.payback(farthest) < FLOAT_MAX,
                    f"{name}: its payback time outgrows a float by level {farthest}")
    largest = max(worker.cost.total(1, farthest + 1), worker.minerals(top))
    economy.require(largest < AMOUNT_MAX, f"{name}: its amounts pass {AMOUNT_MAX}")
    prices = [worker.earning(level) / stepped(record, "ProductionSpeed", level) for level in range(1, top + 1)]
    for level, (before, price) in enumerate(zip(prices, prices[1:]), start=2):
        economy.require(price > before, f"{name}: its product's price does not rise at level {level}")


def check_factory(economy, name, line, config):
    ship_top, factory_top = config["Transporter"]["MaxLevel"], config["Factory"]["MaxLevel"]
    for what, curve, top in [
        ("cost", line.factory_cost, factory_top),
        ("storage", line.storage, factory_top),
        ("transporter's cost", line.ship_cost, ship_top),
        ("base-station cost", line.station_cost, config["BaseStation"]["UpgradeCountPerFactory"]),
    ]:
        economy.require(curve.rate > 1, f"{name}: its {what} does not rise with the level")
        economy.require(curve.total(0, top + 1) < AMOUNT_MAX, f"{name}: its {what} passes {AMOUNT_MAX}")
    economy.require(line.supply(ship_top, factory_top) >= line.minerals(config["Worker"]["MaxLevel"]),
                    f"{name}: its transporter can never feed all its workers at their last level")


def check_tutorial(economy, name, line, config):
    rises = line.storage(2) > FIRST_STORAGE and line.load(2) > FIRST_LOAD and line.unloading(2) > FIRST_UNLOADING
    economy.require(rises,
                    f"{name}: level 2 must beat the fixed level 1, which stores {FIRST_STORAGE}, "
                    f"carries {FIRST_LOAD} and unloads {FIRST_UNLOADING} a second")
    first = line.workers[0]
    price = sum(cost.total(1, TUTORIAL_LEVEL) for cost in [line.ship_cost, line.factory_cost, first.cost])
    purse = first.price + TUTORIAL_CASH + first.earning(1) * TUTORIAL_SALES_SECONDS
    economy.require(price <= purse, f"{name}: the tutorial's upgrades cost {price:.0f}, but only {purse:.0f} is there")
    economy.require(config["Product"]["LevelRequirements"][0] <= TUTORIAL_LEVEL,
                    f"research: the tutorial researches Product_Cow with a worker of level {TUTORIAL_LEVEL}")
