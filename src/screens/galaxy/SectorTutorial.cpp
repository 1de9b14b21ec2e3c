/*
 * Passes what happens on the galaxy screens to the tutorial and to analytics. Report hands an
 * action to the tutorial manager, and SendStepCompleted sends a Firebase event for the part
 * Sector. Some of the public functions do both, with the tutorial first, and others do just one,
 * which lets a caller time the two apart.
 */
#include "screens/galaxy/SectorTutorial.h"

#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"

namespace vantrel {

namespace SectorTutorial {
namespace {

void Report(const TutorialActionData& action) {
    Managers().Tutorial->InvokeStepAction(action);
}

// The step's number and name are fixed by the calling function and not read from the tutorial's
// own state.
void SendStepCompleted(int step, const std::string& name) {
    Analytics().Firebase->TutorialStepComplete({.PartId = "Sector", .StepId = std::to_string(step), .StepName = name});
}

} // namespace

bool IsInProgress() {
    return TutorialHelper::IsPartInProgress(TutorialPartId::Sector);
}

bool IsAtStep(int step) {
    return TutorialHelper::IsStepInProgress(TutorialPartId::Sector, step);
}

void ReportMenuShow() {
    Report(TutorialActionDataMenuShow(GameMenuId::Galaxy));
}

void SendGalaxyScreenOpen() {
    SendStepCompleted(1, "GalaxyScreenOpen");
}

void ReportUnlockStart(const std::string& sectorId) {
    Report(TutorialActionDataSectorUnlockStart(sectorId));
    SendStepCompleted(2, "SectorUnlock");
}

void ReportUnlockComplete(const std::string& sectorId) {
    Report(TutorialActionDataSectorUnlockComplete(sectorId));
    SendStepCompleted(3, "TimerSkip");
}

// Tells only the tutorial. The event for step 4 is sent separately, by SendDiscoveredPopupShow.
void ReportDiscoveredPopupShow() {
    Report(TutorialActionDataPopupShow(PopupName::SectorDiscoveredPopup));
}

void SendDiscoveredPopupShow() {
    SendStepCompleted(4, "SectorDiscoveredPopupShow");
}

void ReportDiscoveredPopupHide() {
    Report(TutorialActionDataPopupHide(PopupName::SectorDiscoveredPopup));
    SendStepCompleted(5, "SectorDiscoveredPopupHide");
}

void ReportDownload(const std::string& sectorId) {
    Report(TutorialActionDataSectorDownload(sectorId));
    SendStepCompleted(7, "Sector2Download");
}

// Sends two analytics events once the tutorial has been told: the planet click and the completion
// of step 8.
void ReportSectorChange(const std::string& sectorId) {
    Report(TutorialActionDataSectorChange(sectorId));
    Analytics().SendEvent(
        TutorialSectorV2AnalyticEvent{.NameParam = ZAnalyticEventNameParam::TutorialSectorV2PlanetClick});
    SendStepCompleted(8, "PlanetClick");
}

} // namespace SectorTutorial

} // namespace vantrel
