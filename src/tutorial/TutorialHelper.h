#pragma once

#include "data/tutorial/TutorialPartId.h"
#include "tutorial/TutorialStepId.h"

#include <optional>
#include <string>

/// Where the player stands in the tutorial. A step that is asked about must exist.
namespace vantrel::TutorialHelper {

/// Some part is still to be played.
bool IsActive();
/// The player is being led right now: the current part is ready or in progress, and not paused.
bool IsTutorialActive();

/// The part is not complete. It may be far from starting.
bool IsPartActive(TutorialPartId part);
bool IsPartWait(TutorialPartId part);
bool IsPartReady(TutorialPartId part);
bool IsPartInProgress(TutorialPartId part);
bool IsPartComplete(TutorialPartId part);

bool IsStepWait(TutorialPartId part, int step);
bool IsStepReady(TutorialPartId part, int step);
bool IsStepInProgress(TutorialPartId part, int step);
bool IsStepComplete(TutorialPartId part, int step);

/// Core when no part is in progress.
TutorialPartId InProgressPart();
/// The step's id as text.
std::optional<std::string> InProgressStep(TutorialPartId part);

} // namespace vantrel::TutorialHelper
