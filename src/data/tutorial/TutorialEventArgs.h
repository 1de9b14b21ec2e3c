#pragma once

#include "data/tutorial/TutorialDbo.h"

namespace vantrel {

// The tutorial's manager, its processors and its overlay share these.

struct TutorialPartStartEventArgs {
    TutorialPartId PartId{};
};

struct TutorialPartPausedEventArgs {
    TutorialPartId PartId{};
};

struct TutorialPartCompleteEventArgs {
    TutorialPartId PartId{};
};

struct TutorialStepStartEventArgs {
    Shared<TutorialStepDbo> StepDbo;
};

/// The processors give the step alone, and leave the two ids 0.
struct TutorialStepCompleteEventArgs {
    TutorialPartId PartId{};
    int StepId = 0;
    Shared<TutorialStepDbo> StepDbo;
};

struct RefreshTutorialUIRequestedEventArgs {
    Shared<TutorialStepDbo> StepDbo; ///< May be empty.
};

struct TutorialContentShowRequestedEventArgs {
    bool WithEase = false;
};

struct TutorialContentHideRequestedEventArgs {
    bool WithEase = false;
};

} // namespace vantrel
