#pragma once

#include "backend/PlayFabPlayerTag.h"
#include "engine/core/Application.h"

#include <optional>

namespace vantrel {

/// What the backend has told this run of the game.
struct PlayFabDataStore {
    static PlayFabDataStore& Instance() { return App().Store<PlayFabDataStore>(); }

    std::optional<std::vector<std::string>> Tags; ///< Absent until they have been read.
    int ApiVersion = 0;
    std::string MinApiVersion_Android;
    std::string MinApiVersion_IOS;
    // TODO(#5): the login state, and the lists that are fetched at start.
};

} // namespace vantrel
