#pragma once

namespace vantrel::TutorialDataStore {

/// Whether the popup that announces the second sector has ever been opened on this device.
bool SectorDiscoveredPopupOpened();
void SetSectorDiscoveredPopupOpened();

} // namespace vantrel::TutorialDataStore
