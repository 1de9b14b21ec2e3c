#include "tutorial/TutorialHelper.h"

#include "data/RepositoryManager.h"
#include "data/tutorial/TutorialRepository.h"

// TODO(#8): ask the manager.
namespace vantrel::TutorialHelper {

bool IsTutorialActive() {
    return false;
}

bool IsPartActive(TutorialPartId /*part*/) {
    return false;
}

bool IsPartWait(TutorialPartId part) {
    return Repositories().Tutorial->GetPartDbo(part)->IsState(TutorialPartState::Wait);
}

bool IsPartReady(TutorialPartId part) {
    return Repositories().Tutorial->GetPartDbo(part)->IsState(TutorialPartState::Ready);
}

bool IsPartInProgress(TutorialPartId part) {
    return Repositories().Tutorial->GetPartDbo(part)->IsState(TutorialPartState::InProgress);
}

bool IsPartComplete(TutorialPartId part) {
    return Repositories().Tutorial->GetPartDbo(part)->IsState(TutorialPartState::Complete);
}

bool IsStepWait(TutorialPartId part, int step) {
    return Repositories().Tutorial->GetPartDbo(part)->GetStepDbo(step)->IsState(TutorialStepState::Wait);
}

bool IsStepReady(TutorialPartId part, int step) {
    return Repositories().Tutorial->GetPartDbo(part)->GetStepDbo(step)->IsState(TutorialStepState::Ready);
}

bool IsStepInProgress(TutorialPartId part, int step) {
    return Repositories().Tutorial->GetPartDbo(part)->GetStepDbo(step)->IsState(TutorialStepState::InProgress);
}

bool IsStepComplete(TutorialPartId part, int step) {
    return Repositories().Tutorial->GetPartDbo(part)->GetStepDbo(step)->IsState(TutorialStepState::Complete);
}

} // namespace vantrel::TutorialHelper
