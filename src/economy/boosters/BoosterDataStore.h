#pragma once

#include "data/booster/BoosterDbo.h"
#include "engine/core/Application.h"

namespace vantrel {

/// The boosters that the player owns, which outlast the managers.
struct BoosterDataStore {
    static BoosterDataStore& Instance() { return App().Store<BoosterDataStore>(); }

    /// Absent until the booster manager first begins, and again once another account's progress is restored.
    std::optional<SharedList<BoosterInventory>> BoosterInventoryDboList;
};

} // namespace vantrel
