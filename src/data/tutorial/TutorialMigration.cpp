/*
 * Carries tutorial progress from a saved document over to the built-in one, choosing part by part
 * which record to keep. For parts with a replay rule, the rule redoes the player's position on the
 * built-in part and answers whether to use it. Other parts come from the saved document, or from
 * the built-in one where the saved one lacks them. The rules meet only Wait, Ready and Complete,
 * because a running saved part is interrupted first, which changes the saved document in place.
 */
#include "data/tutorial/TutorialMigration.h"

#include "data/Lookup.h"

#include <algorithm>

namespace vantrel {

namespace {

/// Where a step of the earlier Core part lies in the present one.
struct CoreStepMove {
    int Saved;
    int Present;
};

// Ascending order matters: ReplayCore lets the last Ready entry win, which is then the furthest
// step. A saved step that is not listed, such as 1, leaves the part at step 1.
constexpr CoreStepMove CORE_STEP_MOVES[] = {{2, 3},  {3, 5},   {4, 7},   {5, 8},   {6, 9},
                                            {7, 10}, {10, 13}, {13, 16}, {16, 19}, {19, 22}};

TutorialStepDbo& Step(const TutorialPartDbo& part, int id) {
    return *RequireById(part.StepDboList, id);
}

// The counts move along with the state. An ordinary record adds the number, an upgrade takes it as
// its level, and a wait fills up to its target.
void CompleteStep(TutorialStepDbo& step, int count) {
    step.SetState(TutorialStepState::Complete);
    step.IncreaseStartActionCount(count);
    step.IncreaseCompleteActionCount(count);
}

void CompletePart(TutorialPartDbo& part, int stepCount) {
    part.State = TutorialPartState::Complete;
    part.IncreaseStartActionCount(1);
    for (const Shared<TutorialStepDbo>& step : part.StepDboList)
        CompleteStep(*step, stepCount);
}

// Each of the next three brings the built-in part to where the player was, and answers whether it replaces theirs.

bool ReplayStore(const TutorialPartDbo& saved, TutorialPartDbo& part) {
    if (saved.IsState(TutorialPartState::Complete)) {
        CompletePart(part, 1);
    } else if (saved.IsState(TutorialPartState::Ready)) {
        part.State = TutorialPartState::Ready;
        // A player who stood at saved step 3 goes on at built-in step 4.
        if (Step(saved, 3).IsState(TutorialStepState::Ready)) {
            CompleteStep(Step(part, 3), 1);
            Step(part, 4).SetState(TutorialStepState::Ready);
        }
    }
    return true;
}

bool ReplayCore(const TutorialPartDbo& saved, TutorialPartDbo& part) {
    // A part not yet begun has nothing to replay, so the saved record is kept.
    if (saved.IsState(TutorialPartState::Wait))
        return false;
    if (saved.IsState(TutorialPartState::Complete)) {
        CompletePart(part, 10);
        return true;
    }

    part.State = TutorialPartState::Ready;
    int current = 1;
    for (const CoreStepMove& move : CORE_STEP_MOVES) {
        if (!Step(saved, move.Saved).IsState(TutorialStepState::Ready))
            continue;
        current = move.Present;
        // If saved step 4 is Ready, current is 7: steps 1 to 6 are completed and step 7 becomes
        // Ready.
        for (int id = 1; id < current; ++id)
            CompleteStep(Step(part, id), 1);
        Step(part, current).SetState(TutorialStepState::Ready);
    }

    // What would have started the step has already happened.
    if (TutorialStepDbo& step = Step(part, current); step.IsState(TutorialStepState::Ready))
        step.IncreaseStartActionCount(step.ActionDataStart->ActionCountTarget);
    return true;
}

bool ReplaySector(const TutorialPartDbo& saved, TutorialPartDbo& part) {
    // Only completion is carried over; in any other state the saved part is kept as it is.
    if (!saved.IsState(TutorialPartState::Complete))
        return false;
    CompletePart(part, 1);
    return true;
}

Shared<TutorialPartDbo> MigratePart(const Shared<TutorialPartDbo>& builtIn, const TutorialCollection& saved) {
    const auto replay = [&](auto rule) {
        const Shared<TutorialPartDbo> savedPart = RequireById(saved.TutorialPartDboList, builtIn->Id);
        if (savedPart->IsState(TutorialPartState::InProgress))
            savedPart->Interrupt();
        return rule(*savedPart, *builtIn) ? builtIn : savedPart;
    };

    // A document from before the order was stored keeps its parts as they are.
    if (saved.TutorialOrderDbo) {
        switch (builtIn->Id) {
        case TutorialPartId::Store: return replay(ReplayStore);
        case TutorialPartId::Core: return replay(ReplayCore);
        case TutorialPartId::Sector: return replay(ReplaySector);
        default: break;
        }
    }
    // A part the saved document does not know comes in as built.
    const Shared<TutorialPartDbo> savedPart = FindById(saved.TutorialPartDboList, builtIn->Id);
    return savedPart ? savedPart : builtIn;
}

} // namespace

TutorialCollection MigrateTutorial(const TutorialCollection& builtIn, const TutorialCollection& saved) {
    TutorialCollection updated;
    updated.Version = builtIn.Version;
    for (const Shared<TutorialPartDbo>& part : builtIn.TutorialPartDboList)
        updated.TutorialPartDboList.push_back(MigratePart(part, saved));

    if (saved.TutorialOrderDbo) {
        // Copied so that appending leaves the saved order alone. Parts it lacks go to the end:
        // Core, Store against a built-in Core, Sector, Store becomes Core, Store, Sector.
        updated.TutorialOrderDbo = Share(*saved.TutorialOrderDbo);
        std::vector<TutorialPartId>& order = updated.TutorialOrderDbo->TutorialPartOrderList;
        for (const TutorialPartId id : builtIn.TutorialOrderDbo->TutorialPartOrderList)
            if (std::ranges::find(order, id) == order.end())
                order.push_back(id);
    }
    return updated;
}

} // namespace vantrel
