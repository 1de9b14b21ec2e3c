/*
 * Gives the steps of five tutorial parts one-based ids that convert to int without a cast, so they
 * compare directly with a stored step's Id. TutorialPartProcessor::MoveTo subtracts one to index
 * its processors, so the numbering has to stay gapless and in stored order.
 */
#pragma once

// A step's id is its place in its part. docs/tutorial.md says what each step does.
namespace vantrel {

struct CoreTutorialStepId {
    enum : int {
        Step_1 = 1,
        Step_2,
        Step_3,
        Step_4,
        Step_5,
        Step_6,
        Step_7,
        Step_8,
        Step_9,
        Step_10,
        Step_11,
        Step_12,
        Step_13,
        Step_14,
        Step_15,
        Step_16,
        Step_17,
        Step_18,
        Step_19,
        Step_20,
        Step_21,
        Step_22
    };
};

struct StoreTutorialStepId {
    enum : int { Step_1 = 1, Step_2, Step_3, Step_4 };
};

struct ProductTutorialStepId {
    enum : int { Step_1 = 1, Step_2, Step_3, Step_4, Step_5, Step_6, Step_7 };
};

struct BaseStationTutorialStepId {
    enum : int { Step_1 = 1, Step_2, Step_3, Step_4, Step_5 };
};

struct SectorTutorialStepId {
    enum : int { Step_1 = 1, Step_2, Step_3, Step_4, Step_5, Step_6, Step_7, Step_8, Step_9 };
};

} // namespace vantrel
