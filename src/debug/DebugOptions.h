#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <vector>

namespace vantrel {

/// One shortcut into the running game.
struct DebugOption {
    std::string Name; ///< As a script gives it.
    std::string Category;
    std::string DisplayName;
    Action Run;
};

/// What the debug panel and `debug OPTION` offer. The game itself never calls these. See docs/debugging.md.
class DebugOptions {
public:
    static const DebugOptions& Current();
    /// The options need the managers, which are missing during the start and while a loading panel is up.
    static bool IsGameReady();

    DebugOptions();

    const std::vector<DebugOption>& All() const { return _options; }
    /// Throws, listing the names, when there is no such option.
    const DebugOption& Get(std::string_view name) const;

private:
    void Add(std::string name, std::string category, std::string displayName, Action run);
    void AddAds();
    void AddApplication();
    void AddPopups();
    void AddPlanet();
    void AddEconomy();
    void AddSwitches();
    void AddOffers();
    void AddRewards();

    std::vector<DebugOption> _options;
};

} // namespace vantrel
