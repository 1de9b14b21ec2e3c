/*
 * Keeps one flag in the preferences under a single key; the setter writes only true, so nothing
 * here clears it.
 */
#include "tutorial/TutorialDataStore.h"

#include "engine/prefs/Preferences.h"

namespace vantrel::TutorialDataStore {
namespace {

constexpr const char* SECTOR_TUTORIAL_SECTOR_DISCOVERED_POPUP_OPENED = "SectorTutorialSectorDiscoveredPopupOpened";

} // namespace

bool SectorDiscoveredPopupOpened() {
    return Prefs().GetBool(SECTOR_TUTORIAL_SECTOR_DISCOVERED_POPUP_OPENED);
}

void SetSectorDiscoveredPopupOpened() {
    Prefs().SetBool(SECTOR_TUTORIAL_SECTOR_DISCOVERED_POPUP_OPENED, true);
}

} // namespace vantrel::TutorialDataStore
