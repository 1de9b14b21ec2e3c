/*
 * Decides whether tutorial parts and steps may start or complete, and finds steps within a part.
 * Each decision needs both an action record whose count has reached its target and a state that
 * permits the move. The step checks change nothing, while AllowStart of a part also sets its
 * state.
 */
#include "data/tutorial/TutorialDbo.h"

#include "data/Lookup.h"
#include "engine/core/Text.h"
#include "framework/log/ZLog.h"

namespace vantrel {

bool TutorialStepDbo::AllowStart() const {
    if (!ActionDataStart->AllowStart())
        return false;
    // Ready is accepted beside Wait, because an interrupted step is left Ready.
    const bool isAllowed = IsState(TutorialStepState::Wait) || IsState(TutorialStepState::Ready);
    ZLog::Log(fmt::format("(TutorialStepDbo - StepId: {}) - AllowStart: {}", Id, ToString(isAllowed)),
              ZLogName::Tutorial);
    return isAllowed;
}

bool TutorialStepDbo::AllowComplete() const {
    if (!ActionDataComplete->AllowComplete())
        return false;
    const bool isAllowed = IsState(TutorialStepState::InProgress);
    ZLog::Log(fmt::format("(TutorialStepDbo - StepId: {}) - AllowComplete: {}", Id, ToString(isAllowed)),
              ZLogName::Tutorial);
    return isAllowed;
}

Shared<TutorialStepDbo> TutorialPartDbo::GetStepDbo(int stepId) const {
    return FindById(StepDboList, stepId);
}

Shared<TutorialStepDbo> TutorialPartDbo::GetCurrentStepDbo() const {
    // Goes by the order of the list and not by Id, so the list must stay in playing order.
    return FirstWhere(StepDboList, [](const auto& step) { return !step.IsState(TutorialStepState::Complete); });
}

bool TutorialPartDbo::AllowStart() {
    if (!ActionDataStart->AllowStart() || IsState(TutorialPartState::Complete))
        return false;
    State = TutorialPartState::Ready;
    ZLog::Log(fmt::format("(TutorialPartDbo - PartId: {}) - AllowStart: True", Id), ZLogName::Tutorial);
    return true;
}

void TutorialPartDbo::Interrupt() {
    if (IsState(TutorialPartState::InProgress))
        State = TutorialPartState::Ready;
    // Steps are reset whatever state the part is in; their action counts stay as they are.
    for (const Shared<TutorialStepDbo>& step : StepDboList)
        if (step->IsState(TutorialStepState::InProgress))
            step->SetState(TutorialStepState::Ready);
}

} // namespace vantrel
