#pragma once

#include "data/RequiredFields.h"
#include "data/tutorial/TutorialActionData.h"
#include "data/tutorial/TutorialPartId.h"
#include "data/tutorial/TutorialUIData.h"

namespace vantrel {

NAMED_ENUM(TutorialPartState, Wait, Ready, InProgress, Complete);
NAMED_ENUM(TutorialStepState, Wait, Ready, InProgress, Complete);

/// What stays lit while the screen is dimmed.
struct TutorialDimmingData {
    std::vector<std::string> MaskableObjects; ///< Names of nodes.
    bool IsWaitingAnimation = false;          ///< The target is still moving when the step starts.

    void Fields(auto& json) { json(FIELDS(MaskableObjects, IsWaitingAnimation)); }
};

struct TutorialStepDbo {
    int Id = 0;               ///< Its place in the part, from 1.
    bool IsSavePoint = false; ///< Progress may be saved while it runs, and a rollback stops here.
    Shared<TutorialUIData> UIData;
    TutorialStepState State{};
    Shared<TutorialDimmingData> MaskData;
    Shared<TutorialActionData> ActionDataStart;
    Shared<TutorialActionData> ActionDataComplete;

    void SetState(TutorialStepState state) { State = state; }
    bool IsState(TutorialStepState state) const { return State == state; }
    bool AllowStart() const;
    bool AllowComplete() const;
    bool AllowShowMask() const { return MaskData && !MaskData->MaskableObjects.empty(); }
    bool IsEqualActionStart(const TutorialActionData& action) const { return ActionDataStart->IsEqual(action); }
    bool IsEqualActionComplete(const TutorialActionData& action) const { return ActionDataComplete->IsEqual(action); }
    void IncreaseStartActionCount(int value) { ActionDataStart->IncreaseActionCount(value); }
    void IncreaseCompleteActionCount(int value) { ActionDataComplete->IncreaseActionCount(value); }

    void Fields(auto& json) {
        json(FIELDS(Id, IsSavePoint, UIData)).ByName("State", State)(FIELDS(MaskData));
        Required(json, FIELDS(ActionDataStart, ActionDataComplete));
    }
};

struct TutorialPartDbo {
    TutorialPartId Id{};
    TutorialPartState State{};
    SharedList<TutorialStepDbo> StepDboList;
    Shared<TutorialActionData> ActionDataStart;

    bool IsState(TutorialPartState state) const { return State == state; }
    Shared<TutorialStepDbo> GetStepDbo(int stepId) const;
    /// The first step that is not complete.
    Shared<TutorialStepDbo> GetCurrentStepDbo() const;
    /// A part that may start also becomes Ready.
    bool AllowStart();
    /// The part and its steps go from InProgress back to Ready.
    void Interrupt();
    bool IsEqualActionStart(const TutorialActionData& action) const { return ActionDataStart->IsEqual(action); }
    void IncreaseStartActionCount(int value) { ActionDataStart->IncreaseActionCount(value); }

    void Fields(auto& json) {
        json(FIELDS(Id)).ByName("State", State)(FIELDS(StepDboList));
        Required(json, FIELDS(ActionDataStart));
    }
};

struct TutorialOrderDbo {
    std::vector<TutorialPartId> TutorialPartOrderList;

    void Fields(auto& json) { json(FIELDS(TutorialPartOrderList)); }
};

} // namespace vantrel
