#pragma once

#include "engine/core/Application.h"

namespace vantrel {

/// What the debug tools remember until the game ends.
struct AppDataStore {
    static AppDataStore& Instance() { return App().Store<AppDataStore>(); }

    bool ShowProfilerStats = false;
};

} // namespace vantrel
