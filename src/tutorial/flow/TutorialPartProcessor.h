#pragma once

#include "data/tutorial/TutorialEventArgs.h"
#include "engine/core/Event.h"

namespace vantrel {

class TutorialStepProcessor;

/// Leads one stored part from its start through its steps. The parts differ only in their data and resume rules.
class TutorialPartProcessor final : public Object {
public:
    explicit TutorialPartProcessor(Shared<TutorialPartDbo> partDbo);

    Event<TutorialPartStartEventArgs> OnTutorialPartStartEvent;
    Event<TutorialPartCompleteEventArgs> OnTutorialPartCompleteEvent;
    Event<TutorialStepStartEventArgs> OnTutorialStepStartEvent;
    Event<TutorialStepCompleteEventArgs> OnTutorialStepCompleteEvent;

    bool Paused = false; ///< For the manager: the processor carries on regardless.

    /// A part that may start also becomes Ready.
    bool AllowStart();
    /// Starts at the first step that is not complete. A part may be started again and again.
    bool StartPart();
    bool AllowComplete() const;
    bool CompletePart();
    /// Forces the part through all its steps, with their events.
    void Complete();

    /// Whether it started the part.
    bool InvokePartAction(const TutorialActionData& action);
    void InvokeStepAction(const TutorialActionData& action);
    bool IsEqualActionStart(const TutorialActionData& action) const;

    TutorialPartId GetPartId() const { return _partDbo->Id; }
    bool IsPart(TutorialPartId id) const { return GetPartId() == id; }
    bool IsWait() const { return IsState(TutorialPartState::Wait); }
    bool IsReady() const { return IsState(TutorialPartState::Ready); }
    bool IsInProgress() const { return IsState(TutorialPartState::InProgress); }
    bool IsComplete() const { return _partDbo->IsState(TutorialPartState::Complete); }
    /// Both may be empty.
    Shared<TutorialStepDbo> GetStepDbo(int id) const { return _partDbo->GetStepDbo(id); }
    const Shared<TutorialStepProcessor>& GetCurrentStepProcessor() const { return _currentStepProcessor; }

    /// Only at a save point.
    void Save() const;

private:
    void CreateStepProcessors();
    /// Makes the processor of that step the current one.
    Shared<TutorialStepProcessor> MoveTo(const TutorialStepDbo& step);
    void OnStepStart(const TutorialStepStartEventArgs& e);
    void OnStepComplete(const TutorialStepCompleteEventArgs& e);

    bool IsState(TutorialPartState state) const;
    void Log(std::string_view what) const;
    bool LogAnswer(std::string_view what, std::string_view question, bool answer) const;

    Shared<TutorialPartDbo> _partDbo;
    SharedList<TutorialStepProcessor> _stepProcessors;
    /// Of earlier starts: a wait that is still running completes its step when its time is up.
    SharedList<TutorialStepProcessor> _lingeringSteps;
    Shared<TutorialStepProcessor> _currentStepProcessor;
};

} // namespace vantrel
