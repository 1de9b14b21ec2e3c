#pragma once

#include <string>

/// The first part of the tutorial, whose numbered steps the production line plays along with.
namespace vantrel::CoreTutorial {

bool IsActive();
bool IsStepInProgress(int step);
bool IsStepComplete(int step);
/// Tells analytics, not the tutorial.
void SendStepCompleted(int step, std::string stepName);
void SendMainEvent(const char* nameParam);

} // namespace vantrel::CoreTutorial
