#pragma once

#include "data/booster/BoosterDbo.h"
#include "engine/core/Application.h"

namespace vantrel {

/// A booster that ran out on the device, whose end the backend is yet to be told of.
struct FinishedBooster {
    BoosterCategory Category{};
    BoosterType Type{};
    std::string Multiplier;
};

/// The boosters that the player owns, and what is left to do about those that ran out, which outlast the managers.
struct BoosterDataStore {
    static BoosterDataStore& Instance() { return App().Store<BoosterDataStore>(); }

    /// Absent until the booster manager first begins, and again once another account's progress is restored.
    std::optional<SharedList<BoosterInventory>> BoosterInventoryDboList;
    /// Oldest first. They go one at a time, so some may still wait when the manager is replaced.
    std::vector<FinishedBooster> FinishedBoosters;
    /// A booster ran out in the claw machine, whose screen cannot show the reminder.
    bool IsFinishedReminderWaiting = false;
};

} // namespace vantrel
