#pragma once

#include <string>

namespace vantrel {

/// What the galaxy's screens tell the tutorial's part Sector, each with the analytics event of the step that it ends.
namespace SectorTutorial {

bool IsInProgress();
bool IsAtStep(int step);

void ReportMenuShow();
void SendGalaxyScreenOpen();
void ReportUnlockStart(const std::string& sectorId);
void ReportUnlockComplete(const std::string& sectorId);
void ReportDiscoveredPopupShow();
void SendDiscoveredPopupShow();
void ReportDiscoveredPopupHide();
void ReportDownload(const std::string& sectorId);
void ReportSectorChange(const std::string& sectorId);

} // namespace SectorTutorial

} // namespace vantrel
