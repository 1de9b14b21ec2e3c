/*
 * Plans purchases on paper, without touching the game: For copies the present levels into lines,
 * then adds one purchase at a time against a running balance. AddOptions prices each possible step
 * of a factory together with the ship and factory levels it needs, and Income tells what the step
 * would gain. The best option also sets the yardstick for whether a sector, a factory or a worker
 * is worth saving for. The list ends at the first thing the cash does not cover, so what remains
 * is saved.
 */
#include "ShoppingList.h"

#include "data/formulas/FeatureCalculator.h"
#include "data/line/BaseStationDbo.h"
#include "data/line/FactoryDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/ProductDbo.h"
#include "data/line/SectorDbo.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"
#include "tutorial/TutorialHelper.h"
#include "world/worker/WorkerModel.h"

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

using Line = ShoppingList::Line;

// The player saves for something new once its price is this share of the time that the best upgrade takes to pay back.
constexpr double PATIENCE_FOR_A_WORKER = 0.6;
constexpr double PATIENCE_FOR_A_FACTORY = 1;
constexpr double PATIENCE_FOR_A_SECTOR = 1.5;
/// Levels that are bought in one round of the factories.
constexpr int LONGEST_LIST = 100;

double PriceOfLevels(const auto& department, int from, int to) {
    return FeatureCalculator::CalculateNthMultiUpgradeCost(department.BaseCost, department.UpgradeCostRate, from, to);
}

// Minerals per second: the smaller of the two capacities, over the time of one loop and its
// loading. A load of 100 at 0.25 loops a second with 1 second of loading gives 100 / 5 = 20.
double Supply(const FactoryDbo& factory, const Line& line) {
    const TransporterDbo& ship = *factory.TransporterDbo;
    const double load = std::min(ship.CalculateNthLevelMineralCapacity(line.Transporter),
                                 factory.CalculateNthLevelMineralCapacity(line.Factory));
    return load / (1 / ship.CalculateNthLevelLoopSpeed(line.Transporter) +
                   ship.CalculateNthLevelLoadingTime(line.Transporter));
}

double Need(const FactoryDbo& factory, const Line& line) {
    double need = 0;
    for (size_t slot = 0; slot < line.Workers.size(); ++slot)
        need += factory.WorkerDboList[slot]->CalculateNthLevelMineralRequirement(line.Workers[slot]);
    return need;
}

/// Per second, without boosters: they scale every choice alike.
double Income(const FactoryDbo& factory, const Line& line) {
    double income = 0;
    for (size_t slot = 0; slot < line.Workers.size(); ++slot) {
        const WorkerDbo& worker = *factory.WorkerDboList[slot];
        const int level = line.Workers[slot];
        income +=
            WorkerHelper::GetProductSoftCurrencyValue(worker, level) * worker.CalculateNthLevelProductionSpeed(level);
    }
    // Short supply cuts earnings in proportion: 100 with a supply of 30 for a need of 40 gives 75,
    // while a surplus adds nothing. The test for income keeps a factory without workers from
    // dividing by a need of 0.
    return income > 0 ? income * std::min(1.0, Supply(factory, line) / Need(factory, line)) : 0;
}

/// One purchase in one factory, with the supply that it needs.
struct Option {
    size_t Slot = 0;
    Line After;
    double Price = 0;
    double Gain = 0;
    bool IsHire = false;

    // AddOptions keeps only options with a gain above 0, so the division holds.
    double PaybackSeconds() const { return Price / Gain; }
};

void AddOptions(const FactoryDbo& factory, const Line& line, std::vector<Option>& options) {
    const TransporterDbo& ship = *factory.TransporterDbo;
    const double income = Income(factory, line);
    const auto add = [&](Line after, double price) {
        const double need = Need(factory, after);
        // Each pass raises one level, the factory's if its capacity is the smaller and can still
        // grow, otherwise the ship's. It ends when the need is met or the ship is at its maximum,
        // so an option may still be short of supply.
        while (Supply(factory, after) < need && after.Transporter < ship.MaxLevel) {
            const bool isCramped = factory.CalculateNthLevelMineralCapacity(after.Factory) <
                                   ship.CalculateNthLevelMineralCapacity(after.Transporter);
            ++(isCramped && after.Factory < factory.MaxLevel ? after.Factory : after.Transporter);
        }
        // Counted from the line as it stands, so the price covers all the supply levels added
        // above.
        price += PriceOfLevels(ship, line.Transporter, after.Transporter) +
                 PriceOfLevels(factory, line.Factory, after.Factory);
        if (const double gain = Income(factory, after) - income; gain > 0)
            options.push_back({static_cast<size_t>(factory.SlotIndex), after, price, gain,
                               after.Workers.size() > line.Workers.size()});
    };

    // The line with no new worker level: an option to raise supply alone. When supply is already
    // enough nothing changes, the gain is 0 and it is dropped.
    add(line, 0);
    for (size_t slot = 0; slot < line.Workers.size(); ++slot) {
        const WorkerDbo& worker = *factory.WorkerDboList[slot];
        Line after = line;
        if (++after.Workers[slot] <= worker.MaxLevel)
            add(after, PriceOfLevels(worker, line.Workers[slot], after.Workers[slot]));
    }
    // Only the next worker in order is offered, which keeps positions in the line equal to those
    // in the factory's list.
    if (line.Workers.size() < factory.WorkerDboList.size()) {
        const WorkerDbo& worker = *factory.WorkerDboList[line.Workers.size()];
        Line after = line;
        after.Workers.push_back(1);
        add(after, worker.IsFree ? 0 : worker.Price);
    }
}

Line LineOf(const FactoryDbo& factory) {
    Line line{factory.Level, factory.TransporterDbo->Level, {}};
    for (const Shared<WorkerDbo>& worker : factory.WorkerDboList)
        if (!worker->Locked)
            line.Workers.push_back(worker->Level);
    return line;
}

/// What the station's levels up to the next factory cost; infinite while they cannot be bought.
double PriceOfNextFactory(BaseStationDbo& station, const ShoppingList& list) {
    // With 2 factories built and 10 levels per factory the goal is level 20. Once it is reached
    // the price is infinite, until the new factory is built and has a line of its own.
    const int goal = static_cast<int>(list.Lines.size()) * station.UpgradeCountPerFactory;
    if (!TutorialHelper::IsPartComplete(TutorialPartId::Product) || list.Lines.back().Workers.size() < 2 ||
        list.StationLevel >= goal || goal > station.GetMaxLevel())
        return INFINITY;
    double price = 0;
    for (int level = list.StationLevel + 1; level <= goal; ++level)
        price += station.CalculatePlanetUpgradeCost(level);
    return price;
}

} // namespace

ShoppingList ShoppingList::For(const SectorDbo& sector, double nextSectorPrice) {
    const SharedList<FactoryDbo>& factories = sector.PlanetDbo->FactoryDboList;
    BaseStationDbo& station = *sector.PlanetDbo->BaseStationDbo;
    ShoppingList list{.Lines = {}, .StationLevel = station.Level};
    for (const Shared<FactoryDbo>& factory : factories)
        if (factory->IsUnlocked())
            list.Lines.push_back(LineOf(*factory));

    double cash = sector.SoftCurrency;
    // The price is taken off even when the cash falls short, so a false answer must end the list.
    // The list stops being empty with the first price that is covered.
    const auto pay = [&](double price) {
        cash -= price;
        list.IsEmpty = list.IsEmpty && cash < 0;
        return cash >= 0;
    };
    for (int count = 0; count < LONGEST_LIST; ++count) {
        double income = 0;
        std::vector<Option> options;
        for (size_t slot = 0; slot < list.Lines.size(); ++slot) {
            income += Income(*factories[slot], list.Lines[slot]);
            AddOptions(*factories[slot], list.Lines[slot], options);
        }
        if (options.empty())
            break;
        // Has to be settled before the divisions by income below.
        if (income == 0) {
            // A sector's first worker is hired before there is cash for the supply.
            list.Lines.front().Workers = {1};
            list.IsEmpty = false;
            break;
        }

        const auto wait = [&](double price) { return std::max(price - cash, 0.0) / income; };
        // Waiting time plus payback, so a dear option can win. With 200 in cash and an income of
        // 10, a price of 500 for a gain of 5 takes 30 + 100 seconds and beats a price of 150 for a
        // gain of 1, which takes 150.
        const Option* choice = &*std::ranges::min_element(
            options, {}, [&](const Option& option) { return wait(option.Price) + option.PaybackSeconds(); });
        // The payback is copied here, so a later change of choice does not move the yardstick. At
        // a payback of 1000 seconds and an income of 50, a worker is near below 30000, a factory
        // below 50000 and a sector below 75000.
        const auto isNear = [&, payback = choice->PaybackSeconds()](double price, double patience) {
            return price / income < payback * patience;
        };
        if (nextSectorPrice <= cash || isNear(nextSectorPrice, PATIENCE_FOR_A_SECTOR)) {
            list.UnlocksNextSector = pay(nextSectorPrice);
            break;
        }
        if (isNear(PriceOfNextFactory(station, list), PATIENCE_FOR_A_FACTORY)) {
            // Nearness is judged by all the levels up to the goal, but one is bought per pass and
            // the rest is weighed again.
            if (!pay(station.CalculatePlanetUpgradeCost(list.StationLevel + 1)))
                break;
            ++list.StationLevel;
            continue;
        }
        // A near hire replaces the best upgrade even if there is no cash for it yet; the payment
        // below then fails and the player saves.
        for (const Option& option : options)
            if (option.IsHire && isNear(option.Price, PATIENCE_FOR_A_WORKER))
                choice = &option;
        if (!pay(choice->Price))
            break;
        // Later passes reckon from these planned levels, not from those in the game.
        list.Lines[choice->Slot] = choice->After;
        // A new worker can bring a popup, the tutorial or the claw machine.
        if (choice->IsHire)
            break;
    }
    return list;
}

} // namespace vantrel
