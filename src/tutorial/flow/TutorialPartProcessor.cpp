/*
 * Runs one stored part as a chain of step processors. StartPart builds a processor for each step
 * record, marks the part as in progress and starts the first step still open. When a step
 * completes, its event comes back to OnStepComplete, which makes the next step Ready and offers it
 * the action that ended the last one; with no step left, CompletePart ends the part. Progress
 * lives in the part and step records, so the processors can be rebuilt at a restart without losing
 * it.
 */
#include "tutorial/flow/TutorialPartProcessor.h"

#include "data/RepositoryManager.h"
#include "data/tutorial/TutorialRepository.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "framework/log/ZLog.h"
#include "tutorial/flow/TutorialStepProcessor.h"

namespace vantrel {
namespace {

/// More than any record asks for.
constexpr int FORCED_ACTION_COUNT = 200;

// Opens a parenthesis that the caller's text has to close.
void LogLine(std::string_view text) {
    ZLog::Log(fmt::format("(TutorialPartProcessor - {}", text), ZLogName::Tutorial);
}

} // namespace

TutorialPartProcessor::TutorialPartProcessor(Shared<TutorialPartDbo> partDbo) : _partDbo(std::move(partDbo)) {
    // Has to come before Log, which reads the id from the record.
    if (!_partDbo) {
        LogLine("PartDbo is NULL)");
        throw Error("The tutorial's document lacks a part");
    }
    Log("Data Set Successful");
}

bool TutorialPartProcessor::AllowStart() {
    return _partDbo->AllowStart() && LogAnswer("StartPart", "AllowStart", true);
}

bool TutorialPartProcessor::StartPart() {
    Log("StartPart");
    if (!AllowStart())
        return false;
    CreateStepProcessors();
    _partDbo->State = TutorialPartState::InProgress;
    // At the first start no step is current yet, so nothing is written; at a restart the step left
    // over from the start before decides.
    Save();
    Log("RaisePartStartEvent");
    OnTutorialPartStartEvent({GetPartId()});

    // Looked up after the event, because a listener may have moved the records on. If every step
    // is complete already, the part ends here.
    if (const Shared<TutorialStepDbo> step = _partDbo->GetCurrentStepDbo())
        MoveTo(*step)->StartStep();
    else
        CompletePart();
    return true;
}

void TutorialPartProcessor::CreateStepProcessors() {
    Log("CreateStepProcessors");
    // The exchange empties the list before it is refilled. The old processors keep their
    // subscriptions to this part, so a wait that ends later still reaches OnStepComplete.
    for (const Shared<TutorialStepProcessor>& earlier : std::exchange(_stepProcessors, {}))
        _lingeringSteps.push_back(earlier);
    // The predicate also does work: every earlier processor passes through Retire, and those still
    // timing stay in the list.
    std::erase_if(_lingeringSteps, [](const Shared<TutorialStepProcessor>& earlier) {
        App().Retire(earlier.Pointer());
        return !earlier->IsTiming();
    });
    for (const Shared<TutorialStepDbo>& step : _partDbo->StepDboList)
        _stepProcessors.push_back(TutorialStepProcessorFactory::CreateTutorialStepProcessor(step));

    Log("InitStepProcessors");
    for (const Shared<TutorialStepProcessor>& step : _stepProcessors) {
        step->OnTutorialStepStartEvent.Add(this, &TutorialPartProcessor::OnStepStart);
        step->OnTutorialStepCompleteEvent.Add(this, &TutorialPartProcessor::OnStepComplete);
    }
}

// Relies on the processors being in id order: step 3 is at index 2. An id outside the list makes
// at() throw. The returned copy keeps the processor alive while the caller runs it, even if an
// event makes another one current.
Shared<TutorialStepProcessor> TutorialPartProcessor::MoveTo(const TutorialStepDbo& step) {
    _currentStepProcessor = _stepProcessors.at(static_cast<std::size_t>(step.Id - 1));
    return _currentStepProcessor;
}

void TutorialPartProcessor::OnStepStart(const TutorialStepStartEventArgs& e) {
    // MoveTo has made the starting step current by now, so it is this step's save point that
    // counts, and the save precedes the listeners.
    Save();
    LogLine(fmt::format("StepId: {} - RaiseStepStartEvent)", e.StepDbo->Id));
    OnTutorialStepStartEvent(e);
}

void TutorialPartProcessor::OnStepComplete(const TutorialStepCompleteEventArgs& e) {
    LogLine(fmt::format("StepId: {} - RaiseStepCompleteEvent)", e.StepDbo->Id));
    OnTutorialStepCompleteEvent(e);

    // Asked only after the listeners have run, and it relies on the finished step being marked
    // Complete already.
    const Shared<TutorialStepDbo> next = _partDbo->GetCurrentStepDbo();
    if (!next) {
        CompletePart();
        return;
    }
    next->SetState(TutorialStepState::Ready);
    // A step that starts on what ended the one before begins at once; otherwise it stays Ready
    // until a fitting report arrives.
    MoveTo(*next)->InvokeActionStart(*e.StepDbo->ActionDataComplete);
}

bool TutorialPartProcessor::AllowComplete() const {
    const bool isAllowed = _partDbo->IsState(TutorialPartState::InProgress);
    LogLine(fmt::format("PartId: {}) - AllowComplete: {}", GetPartId(), ToString(isAllowed)));
    return isAllowed;
}

// The state changes before the event, so a listener that calls this again is refused by
// AllowComplete and the event is not raised twice.
bool TutorialPartProcessor::CompletePart() {
    Log("CompletePart");
    if (!AllowComplete())
        return false;
    _partDbo->State = TutorialPartState::Complete;
    Save();
    Log("RaisePartCompleteEvent");
    OnTutorialPartCompleteEvent({GetPartId()});
    for (const Shared<TutorialStepProcessor>& step : _stepProcessors) {
        step->OnTutorialStepStartEvent.RemoveAll(this);
        step->OnTutorialStepCompleteEvent.RemoveAll(this);
    }
    return true;
}

// Raises the counts well past their targets so that they hold nothing back. The loop runs over a
// copy, since a listener may restart the part and replace the list. The last step's completion may
// have ended the part already, in which case the final CompletePart is refused.
void TutorialPartProcessor::Complete() {
    Log("CompletePart");
    _partDbo->IncreaseStartActionCount(FORCED_ACTION_COUNT);
    StartPart();
    for (const Shared<TutorialStepProcessor>& step : SharedList<TutorialStepProcessor>(_stepProcessors)) {
        step->IncreaseStartActionCount(FORCED_ACTION_COUNT);
        step->StartStep();
        step->IncreaseCompleteActionCount(FORCED_ACTION_COUNT);
        step->CompleteStep();
    }
    CompletePart();
}

// A matching action adds one to the start count, and StartPart then asks AllowStart, so a match
// alone does not mean that the part starts.
bool TutorialPartProcessor::InvokePartAction(const TutorialActionData& action) {
    Log("InvokeActionStart");
    if (!LogAnswer("InvokeActionStart", "isEqual", IsEqualActionStart(action)))
        return false;
    _partDbo->IncreaseStartActionCount(1);
    return StartPart();
}

// Tries the action as a completion first, and as a start only if the step did not complete. The
// local copy matters because a completion moves the current processor on to the next step, which
// gets its own start offer in OnStepComplete.
void TutorialPartProcessor::InvokeStepAction(const TutorialActionData& action) {
    Log("InvokeAction");
    // There is no step yet for a report made by a listener of the part's first start.
    const Shared<TutorialStepProcessor> step = _currentStepProcessor;
    if (step && !step->InvokeActionComplete(action))
        step->InvokeActionStart(action);
}

bool TutorialPartProcessor::IsEqualActionStart(const TutorialActionData& action) const {
    Log("IsEqualActionStart");
    return _partDbo->IsEqualActionStart(action);
}

// Away from a save point the write is skipped, not postponed: changed records stay in memory until
// a later call finds a save point.
void TutorialPartProcessor::Save() const {
    if (_currentStepProcessor && _currentStepProcessor->IsSavePoint())
        Repositories().Tutorial->Save();
}

bool TutorialPartProcessor::IsState(TutorialPartState state) const {
    const bool answer = _partDbo->IsState(state);
    Log(fmt::format("Is{}: {}", state, ToString(answer)));
    return answer;
}

void TutorialPartProcessor::Log(std::string_view what) const {
    LogLine(fmt::format("PartId: {} - {})", GetPartId(), what));
}

// Hands the answer back unchanged, so that it can stand inside a condition.
bool TutorialPartProcessor::LogAnswer(std::string_view what, std::string_view question, bool answer) const {
    LogLine(fmt::format("PartId: {} - {}) - {}: {}", GetPartId(), what, question, ToString(answer)));
    return answer;
}

} // namespace vantrel
