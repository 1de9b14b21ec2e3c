/*
 * Takes a single step through its states, which are kept in its stored record. A report that
 * matches the record's start or completion action first goes to a hook that can add to the count,
 * then to StartStep or CompleteStep, which change the state and raise the event if the record
 * allows it. Subclasses change how counts grow, and the wait step also completes itself from a
 * timer. The factory chooses the class by the action that completes the step, and
 * TutorialPartProcessor listens to the events to lead on.
 */
#include "tutorial/flow/TutorialStepProcessor.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "services/analytics/AnalyticService.h"
#include "tutorial/TutorialHelper.h"

namespace vantrel {
namespace {

void LogLine(std::string_view text) {
    ZLog::Log(fmt::format("(TutorialStepProcessor - {}", text), ZLogName::Tutorial);
}

/// Takes over the count of the record that completed the step before.
class CarriedCountStepProcessor : public TutorialStepProcessor {
public:
    using TutorialStepProcessor::TutorialStepProcessor;

private:
    // The action is the previous step's completion record when it comes from
    // TutorialPartProcessor::OnStepComplete, so an ActionCount of 3 there adds 3 here at once. A
    // direct report adds its own count.
    void OnInvokeActionStart(const TutorialActionData& action) final { IncreaseStartActionCount(action.ActionCount); }
};

using PopupHideTutorialStepProcessor = CarriedCountStepProcessor;

class UpgradeDepartmentTutorialStepProcessor final : public CarriedCountStepProcessor {
public:
    using CarriedCountStepProcessor::CarriedCountStepProcessor;

private:
    // One report can stand for several upgrades: an ActionCount of 2 adds 2.
    void OnInvokeActionComplete(const TutorialActionData& action) override {
        IncreaseCompleteActionCount(action.ActionCount);
    }
};

/// Completes by itself, on a timer that all such steps share.
class WaitDurationTutorialStepProcessor final : public CarriedCountStepProcessor {
public:
    using CarriedCountStepProcessor::CarriedCountStepProcessor;

    // TutorialPartProcessor asks this when it rebuilds its steps, and keeps a processor that is
    // still timing.
    bool IsTiming() const override { return _isTiming; }

private:
    // The completion target doubles as the length of the wait. With a target of 5, the timer runs
    // for 5 and its end adds 5 to the count, which meets the target from zero.
    int Duration() const { return _stepDbo->ActionDataComplete->ActionCountTarget; }

    void OnStartStep() override {
        // A wait that is already running stays with the processor that started it; this one
        // neither subscribes nor counts as timing.
        if (_timer->IsWorking())
            return;
        _isTiming = true;
        // Subscribed before the timer starts, so that its stop cannot be missed.
        _timer->OnStop.Add(this, &WaitDurationTutorialStepProcessor::OnTimerStop);
        _timer->StartTimer(static_cast<float>(Duration()), Duration(), false);
    }

    // A report leaves the count alone, since the end of the timer is what fills it.
    void OnInvokeActionComplete(const TutorialActionData& /*action*/) override {}

    void OnTimerStop() {
        // Cleared, like the subscription, before CompleteStep: its event may restart the part,
        // which asks IsTiming, or start another wait on the same timer, whose stop must not call
        // this processor again.
        _isTiming = false;
        _timer->OnStop.RemoveAll(this);
        IncreaseCompleteActionCount(Duration());
        // Read before CompleteStep, which moves the tutorial past the step being reported.
        const TutorialPartId part = TutorialHelper::InProgressPart();
        Analytics().Firebase->TutorialStepComplete({.PartId = ToString(part),
                                                    .StepId = TutorialHelper::InProgressStep(part).value_or(""),
                                                    .StepName = "WaitDuration"});
        CompleteStep();
    }

    Shared<ZTimer> _timer = TimerContainer::Instance().CreateTimer("WaitDurationTutorialStepProcessor");
    bool _isTiming = false;
};

} // namespace

TutorialStepProcessor::TutorialStepProcessor(Shared<TutorialStepDbo> stepDbo) : _stepDbo(std::move(stepDbo)) {
    // Has to come before Log, which reads the id from the record.
    if (!_stepDbo) {
        LogLine("StepDbo is NULL)");
        throw Error("The tutorial's document lacks a step");
    }
    Log("Data Set Successful");
}

bool TutorialStepProcessor::StartStep() {
    Log("StartStep");
    if (!AllowStart())
        return false;
    _stepDbo->SetState(TutorialStepState::InProgress);
    // Runs before the event, so a wait is already timing when the listeners hear of the start.
    OnStartStep();
    Log("RaiseStepStartEvent");
    OnTutorialStepStartEvent({_stepDbo});
    return true;
}

bool TutorialStepProcessor::CompleteStep() {
    Log("CompleteStep");
    if (!AllowComplete())
        return false;
    // Must precede the event: TutorialPartProcessor answers it by looking for the first step that
    // is not complete, and would otherwise find this one again. By the time this method returns,
    // the next step may be under way.
    _stepDbo->SetState(TutorialStepState::Complete);
    Log("RaiseStepCompleteEvent");
    OnTutorialStepCompleteEvent({.StepDbo = _stepDbo});
    return true;
}

// A mismatch returns before the hook and leaves the count untouched. True means that the step has
// really started, not just that the action fitted.
bool TutorialStepProcessor::InvokeActionStart(const TutorialActionData& action) {
    Log("InvokeActionStart");
    if (!LogAnswer("InvokeActionStart", "isEqual", IsEqualActionStart(action)))
        return false;
    OnInvokeActionStart(action);
    return StartStep();
}

// False covers both a mismatch and a match that was not enough to complete the step; in the second
// case whatever the hook added stays counted. TutorialPartProcessor::InvokeStepAction then tries
// the same action as a start.
bool TutorialStepProcessor::InvokeActionComplete(const TutorialActionData& action) {
    Log("InvokeActionComplete");
    if (!LogAnswer("InvokeActionComplete", "isEqual", IsEqualActionComplete(action)))
        return false;
    OnInvokeActionComplete(action);
    return CompleteStep();
}

// Only a yes is logged, as a no ends the expression before LogAnswer.
bool TutorialStepProcessor::AllowStart() const {
    return _stepDbo->AllowStart() && LogAnswer("StartStep", "AllowStart", true);
}

bool TutorialStepProcessor::AllowComplete() const {
    return _stepDbo->AllowComplete() && LogAnswer("StartStep", "AllowComplete", true);
}

bool TutorialStepProcessor::IsEqualActionStart(const TutorialActionData& action) const {
    Log("IsEqualActionStart");
    return _stepDbo->IsEqualActionStart(action);
}

bool TutorialStepProcessor::IsEqualActionComplete(const TutorialActionData& action) const {
    Log("IsEqualActionComplete");
    return _stepDbo->IsEqualActionComplete(action);
}

void TutorialStepProcessor::Log(std::string_view what) const {
    LogLine(fmt::format("StepId: {} - {})", _stepDbo->Id, what));
}

bool TutorialStepProcessor::LogAnswer(std::string_view what, std::string_view question, bool answer) const {
    LogLine(fmt::format("StepId: {} - {}) - {}: {}", _stepDbo->Id, what, question, ToString(answer)));
    return answer;
}

Shared<TutorialStepProcessor>
TutorialStepProcessorFactory::CreateTutorialStepProcessor(const Shared<TutorialStepDbo>& step) {
    // The processors are built before the part is marked as in progress, so a record with an
    // unusable completion type throws there instead of leaving the player on a step that cannot
    // end. Types without a case of their own get the base class.
    switch (const TutorialActionType type = step->ActionDataComplete->Type) {
    case TutorialActionType::Default:
    case TutorialActionType::SoftCurrencyChange:
        throw Error(fmt::format("The tutorial's step {} cannot complete on {}", step->Id, type));
    case TutorialActionType::PopupHide: return Shared(std::make_shared<PopupHideTutorialStepProcessor>(step));
    case TutorialActionType::UpgradeDepartment:
        return Shared(std::make_shared<UpgradeDepartmentTutorialStepProcessor>(step));
    case TutorialActionType::WaitDuration: return Shared(std::make_shared<WaitDurationTutorialStepProcessor>(step));
    default: return Shared(std::make_shared<TutorialStepProcessor>(step));
    }
}

} // namespace vantrel
