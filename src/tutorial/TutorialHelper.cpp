/*
 * Answers questions about tutorial progress by asking the tutorial manager and its part processors
 * afresh on each call, keeping nothing itself.
 */
#include "tutorial/TutorialHelper.h"

#include "shell/ManagerContainer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/flow/TutorialPartProcessor.h"

namespace vantrel::TutorialHelper {
namespace {

const TutorialPartProcessor& Part(TutorialPartId part) {
    return Managers().Tutorial->GetPartProcessor(part);
}

} // namespace

bool IsActive() {
    return Managers().Tutorial->IsActive();
}

// Narrower than IsActive: a current part that is waiting or paused gives false here, although the
// tutorial still has parts to play.
bool IsTutorialActive() {
    const Ref<TutorialPartProcessor>& part = Managers().Tutorial->CurrentPartProcessor();
    return part && !part->Paused && (part->IsReady() || part->IsInProgress());
}

// Also false for an incomplete part when the tutorial as a whole is inactive.
bool IsPartActive(TutorialPartId part) {
    return IsActive() && !IsPartComplete(part);
}

bool IsPartWait(TutorialPartId part) {
    return Part(part).IsWait();
}

bool IsPartReady(TutorialPartId part) {
    return Part(part).IsReady();
}

bool IsPartInProgress(TutorialPartId part) {
    return Part(part).IsInProgress();
}

bool IsPartComplete(TutorialPartId part) {
    return Part(part).IsComplete();
}

bool IsStepWait(TutorialPartId part, int step) {
    return Part(part).GetStepDbo(step)->IsState(TutorialStepState::Wait);
}

bool IsStepReady(TutorialPartId part, int step) {
    return Part(part).GetStepDbo(step)->IsState(TutorialStepState::Ready);
}

bool IsStepInProgress(TutorialPartId part, int step) {
    return Part(part).GetStepDbo(step)->IsState(TutorialStepState::InProgress);
}

bool IsStepComplete(TutorialPartId part, int step) {
    return Part(part).GetStepDbo(step)->IsState(TutorialStepState::Complete);
}

// A result of Core is ambiguous, as it also stands for none; IsPartInProgress(Core) tells the two
// apart.
TutorialPartId InProgressPart() {
    for (const Shared<TutorialPartProcessor>& part : Managers().Tutorial->PartProcessorList())
        if (part->IsInProgress())
            return part->GetPartId();
    return TutorialPartId::Core;
}

std::optional<std::string> InProgressStep(TutorialPartId part) {
    // Steps count from 1 without gaps, and the first missing one ends the search. With steps 1 to
    // 3 and step 2 in progress the result is "2"; with none in progress the loop stops at 4 and
    // the result is empty.
    for (int step = 1; Part(part).GetStepDbo(step); ++step)
        if (IsStepInProgress(part, step))
            return std::to_string(step);
    return std::nullopt;
}

} // namespace vantrel::TutorialHelper
