#pragma once

#include "engine/core/Application.h"

namespace vantrel {

/// The chance behind what only decorates. Drawing from it cannot change a save.
inline Random& DecorationRandom() {
    struct Store {
        Random Generator{~App().Settings().Seed};
    };
    return App().Store<Store>().Generator;
}

} // namespace vantrel
