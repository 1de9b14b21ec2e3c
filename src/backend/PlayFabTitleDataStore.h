#pragma once

#include "data/title/PlayFabTitleDbo.h"
#include "engine/core/Application.h"

namespace vantrel {

/// The title data that this start received, on its way into the title document.
struct PlayFabTitleDataStore : PlayFabTitleDbo {
    static PlayFabTitleDataStore& Instance() { return App().Store<PlayFabTitleDataStore>(); }

    /// Takes the backend's texts in. A key that is missing or unreadable is logged and keeps its value.
    void Save(const std::optional<std::map<std::string, std::string>>& titleData);

    bool UpdateRepository = false; ///< Title data has arrived.
    /// The keys for which the last Save had no value. The title document keeps its own.
    std::vector<std::string> SkippedKeys;
};

} // namespace vantrel
