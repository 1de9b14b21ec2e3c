#pragma once

#include "data/title/PlayFabTitleDbo.h"
#include "engine/core/Application.h"

namespace vantrel {

/// The title data that this start received, on its way into the title document.
struct PlayFabTitleDataStore : PlayFabTitleDbo {
    static PlayFabTitleDataStore& Instance() { return App().Store<PlayFabTitleDataStore>(); }

    bool UpdateRepository = false; ///< Title data has arrived.
};

} // namespace vantrel
