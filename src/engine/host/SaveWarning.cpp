/*
 * Keeps the names of the stores that fail to save and shows one banner while there are any.
 * Failures of the preferences arrive by events, those of other stores by calls to Report.
 */
#include "engine/host/SaveWarning.h"

#include "engine/prefs/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace vantrel {

SaveWarning::SaveWarning() {
    Prefs().OnWriteFailed.Add(this, [this](const std::string&) { Report("preferences", true); });
    Prefs().OnWriteRecovered.Add(this, [this] { Report("preferences", false); });
}

void SaveWarning::Report(std::string_view store, bool isFailing) {
    const bool wasFailing = !_failing.empty();
    if (isFailing)
        _failing.emplace(store);
    else if (const auto found = _failing.find(store); found != _failing.end())
        _failing.erase(found);
    // Compares empty now with empty before, so the banner changes with the first failure and the
    // last recovery. A second store that fails, or a repeated report, leaves it alone.
    if (_failing.empty() != !wasFailing)
        _failing.empty() ? Hide() : Show();
}

void SaveWarning::Show() {
    Hide();
    _banner = Instantiate("SaveWarning", App().Scene().Root());
    // The failure can outlast the scene, so the banner has to survive a scene load.
    App().Scene().KeepOnLoad(*_banner);
}

void SaveWarning::Hide() {
    if (_banner)
        _banner->Destroy();
}

} // namespace vantrel
