/*
 * Answers questions about the Core part by passing them to TutorialHelper, and sends its
 * analytics. It keeps no state of its own.
 */
#include "world/CoreTutorial.h"

#include "services/analytics/AnalyticService.h"
#include "tutorial/TutorialHelper.h"

namespace vantrel::CoreTutorial {

bool IsActive() {
    return TutorialHelper::IsPartActive(TutorialPartId::Core);
}

bool IsStepInProgress(int step) {
    return TutorialHelper::IsStepInProgress(TutorialPartId::Core, step);
}

bool IsStepComplete(int step) {
    return TutorialHelper::IsStepComplete(TutorialPartId::Core, step);
}

// The step number goes out as text, so step 3 is sent as "3".
void SendStepCompleted(int step, std::string stepName) {
    Analytics().Firebase->TutorialStepComplete(
        {.PartId = "Core", .StepId = std::to_string(step), .StepName = std::move(stepName)});
}

void SendMainEvent(const char* nameParam) {
    Analytics().SendEvent(TutorialMainV2AnalyticEvent{.NameParam = nameParam});
}

} // namespace vantrel::CoreTutorial
