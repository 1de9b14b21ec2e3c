#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantrel {

using AppsFlyerParameters = std::vector<std::pair<std::string, std::string>>;

/// The marketing service. This stand-in writes its events to the journal.
class AppsFlyerTracker {
public:
    /// The stand-in has nobody to show the key to, and does not keep it.
    void Init(const std::string& devKey, const std::string& /*appId*/) { _hasKey = !devKey.empty(); }
    void Start() { _isStarted = _hasKey; }
    /// Does nothing before the start. Of two parameters with one name the later counts.
    void SendEvent(const std::string& name, const AppsFlyerParameters& parameters) const;

private:
    bool _hasKey = false;
    bool _isStarted = false;
};

} // namespace vantrel
