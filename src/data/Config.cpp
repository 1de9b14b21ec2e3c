/*
 * Keeps values set at run time in the application's store, and the debug switches in the
 * preferences.
 */
#include "data/Config.h"

#include "engine/core/Application.h"
#include "engine/prefs/Preferences.h"

namespace vantrel {
namespace {

struct RunTimeConfig {
    bool IsUfoRocketActive = false;
    float FactoryHeight = 0;
};

} // namespace

// Returns a reference, so callers also write the flag through it.
bool& AnimConfig::IS_UFOROCKET_ACTIVE() {
    return App().Store<RunTimeConfig>().IsUfoRocketActive;
}

float& UIConfig::FACTORY_HEIGHT() {
    return App().Store<RunTimeConfig>().FactoryHeight;
}

FeatureConfig::Switch::operator bool() const {
    return Prefs().GetBool(Key, Default);
}

void FeatureConfig::Switch::Set(bool isOn) const {
    Prefs().SetBool(Key, isOn);
}

} // namespace vantrel
