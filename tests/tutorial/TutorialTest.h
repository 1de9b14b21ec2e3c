/*
 * Lets a test begin partway through the tutorial instead of playing up to it. The tutorial's
 * stored parts and steps are rewritten while the game is being prepared, so the game starts with
 * the earlier ones already complete. Tests then read progress through the helpers, and either tap
 * along or report a step's action directly.
 */
#pragma once

#include "data/RepositoryManager.h"
#include "data/tutorial/TutorialRepository.h"
#include "support/game/GameTest.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"

namespace vantrel {

class TutorialTest : public GameTest {
protected:
    static constexpr TutorialPartId Core = TutorialPartId::Core;
    static constexpr TutorialPartId Store = TutorialPartId::Store;
    static constexpr TutorialPartId Product = TutorialPartId::Product;

    static TutorialManager& Tutorial() { return *Managers().Tutorial; }
    static TutorialPartDbo& Part(TutorialPartId part) { return *Repositories().Tutorial->GetPartDbo(part); }
    static TutorialStepDbo& Step(TutorialPartId part, int step) { return *Part(part).GetStepDbo(step); }
    static bool IsShown(std::string_view name) { return App().Scene().Find(name) != nullptr; }

    /// "Core 4", or "Core -" while no step runs.
    static std::string Progress() {
        const TutorialPartId part = TutorialHelper::InProgressPart();
        return fmt::format("{} {}", part, TutorialHelper::InProgressStep(part).value_or("-"));
    }

    /// Starts the game of a player who left off at that step.
    void StartAt(TutorialPartId part, int step, const Action& prepare = {}, std::optional<int> gems = {}) {
        // For Core 10, parts ordered before Core and the steps listed before 10 become complete.
        // Step 10 gets its start count but returns before being completed, so it is the one left
        // to do. Later parts stay untouched.
        const auto skipAhead = [&] {
            for (const TutorialPartId each : Repositories().Tutorial->GetOrderList()) {
                Part(each).State = each == part ? TutorialPartState::Ready : TutorialPartState::Complete;
                Part(each).IncreaseStartActionCount(1);
                for (const Shared<TutorialStepDbo>& earlier : Part(each).StepDboList) {
                    earlier->IncreaseStartActionCount(earlier->ActionDataStart->ActionCountTarget);
                    if (each == part && earlier->Id == step)
                        return;
                    earlier->SetState(TutorialStepState::Complete);
                }
                if (each == part)
                    return;
            }
        };
        StartGame({.Gems = gems, .IsPastTutorial = false, .Prepare = [&] {
                       // Runs first, so that the test's own preparation can still change the state
                       // set here.
                       skipAhead();
                       if (prepare)
                           prepare();
                   }});
    }

    /// Reports just what the step waits for.
    static void Fulfil(TutorialPartId part, int step) {
        // Works on a clone, so that filling the count leaves the step's own data unchanged.
        const Shared<TutorialActionData> action = Step(part, step).ActionDataComplete->Clone();
        action->ActionCount = action->ActionCountTarget;
        Tutorial().InvokeStepAction(*action);
    }
};

} // namespace vantrel
