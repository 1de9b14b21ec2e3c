#pragma once

#include "data/tutorial/TutorialPartId.h"

namespace vantrel::TutorialHelper {

bool IsTutorialActive();
bool IsPartActive(TutorialPartId part);
bool IsPartWait(TutorialPartId part);
bool IsPartReady(TutorialPartId part);
bool IsPartInProgress(TutorialPartId part);
bool IsPartComplete(TutorialPartId part);
bool IsStepWait(TutorialPartId part, int step);
bool IsStepReady(TutorialPartId part, int step);
bool IsStepInProgress(TutorialPartId part, int step);
bool IsStepComplete(TutorialPartId part, int step);

} // namespace vantrel::TutorialHelper
