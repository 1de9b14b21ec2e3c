#pragma once

#include "data/tutorial/TutorialEventArgs.h"
#include "engine/core/Event.h"

namespace vantrel {

/// Moves one stored step forward: it starts when its start record has counted enough matching reports, and completes
/// when its completion record has. A report that comes in the wrong state is counted all the same.
class TutorialStepProcessor : public Object {
public:
    explicit TutorialStepProcessor(Shared<TutorialStepDbo> stepDbo);

    Event<TutorialStepStartEventArgs> OnTutorialStepStartEvent;
    Event<TutorialStepCompleteEventArgs> OnTutorialStepCompleteEvent;

    // Each answers whether the step moved.
    bool StartStep();
    bool CompleteStep();
    bool InvokeActionStart(const TutorialActionData& action);
    bool InvokeActionComplete(const TutorialActionData& action);

    bool AllowStart() const;
    bool AllowComplete() const;
    bool IsEqualActionStart(const TutorialActionData& action) const;
    bool IsEqualActionComplete(const TutorialActionData& action) const;
    void IncreaseStartActionCount(int count) { _stepDbo->IncreaseStartActionCount(count); }
    void IncreaseCompleteActionCount(int count) { _stepDbo->IncreaseCompleteActionCount(count); }

    bool IsSavePoint() const { return _stepDbo->IsSavePoint; }
    bool IsStep(int id) const { return _stepDbo->Id == id; }
    /// Whether a timer will call it back.
    virtual bool IsTiming() const { return false; }

protected:
    const Shared<TutorialStepDbo> _stepDbo;

private:
    virtual void OnStartStep() {}
    // Count a matching report.
    virtual void OnInvokeActionStart(const TutorialActionData& /*action*/) { IncreaseStartActionCount(1); }
    virtual void OnInvokeActionComplete(const TutorialActionData& /*action*/) { IncreaseCompleteActionCount(1); }

    void Log(std::string_view what) const;
    bool LogAnswer(std::string_view what, std::string_view question, bool answer) const;
};

namespace TutorialStepProcessorFactory {

/// Chooses by the kind of the step's completion record. Throws for a kind that can only start a part.
Shared<TutorialStepProcessor> CreateTutorialStepProcessor(const Shared<TutorialStepDbo>& step);

} // namespace TutorialStepProcessorFactory
} // namespace vantrel
