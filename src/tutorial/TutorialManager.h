#pragma once

#include "data/tutorial/TutorialEventArgs.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

class TutorialPartProcessor;

/// The tutorial's one entry point: the game reports what happens, and the manager says which part and step are on.
/// Questions go to TutorialHelper. A listener may report from within any event. See docs/tutorial.md.
class TutorialManager final : public ZManager {
public:
    Event<> OnTutorialInitializationCompletedEvent;
    Event<TutorialPartStartEventArgs> OnTutorialPartStartEvent;
    Event<TutorialPartPausedEventArgs> OnTutorialPartPausedEvent;
    Event<TutorialPartCompleteEventArgs> OnTutorialPartCompleteEvent;
    Event<TutorialStepStartEventArgs> OnTutorialStepStartEvent;
    Event<TutorialStepCompleteEventArgs> OnTutorialStepCompleteEvent;
    /// Once for each step that starts.
    Event<RefreshTutorialUIRequestedEventArgs> OnRefreshTutorialUIRequestedEvent;
    Event<TutorialContentShowRequestedEventArgs> OnTutorialContentShowRequestedEvent;
    Event<TutorialContentHideRequestedEventArgs> OnTutorialContentHideRequestedEvent;

    /// Resumes the current part, and lets it catch up with what the player has done meanwhile.
    void StartPart();
    /// Rolls the running part back to its last save point and resumes from there.
    void ReInitialize();
    /// Lets go of the player, at the last save point, until ContinuePart.
    void PausePart();
    void ContinuePart();

    /// Reports something that may start the current part.
    void InvokePartAction(const TutorialActionData& action);
    /// Reports to the current part what would start that one.
    void InvokePartAction(TutorialPartId part);
    /// Reports something that may start or complete the current step.
    void InvokeStepAction(const TutorialActionData& action);

    /// Hands the step that has just started to the overlay, unless that is done already.
    void RefreshUI();
    void ShowContent(bool withEase) const { OnTutorialContentShowRequestedEvent({withEase}); }
    void HideContent(bool withEase) const { OnTutorialContentHideRequestedEvent({withEase}); }

    /// Starts and stops listening to the current part.
    void AddEvents();
    void RemoveEvents();

    /// False once every part is complete.
    bool IsActive() const { return _isActive; }
    /// Whether there is a current part, and it is paused.
    bool IsPaused() const;
    TutorialPartProcessor& GetPartProcessor(TutorialPartId part) const;
    const SharedList<TutorialPartProcessor>& PartProcessorList() const { return _partProcessorList; }
    /// May be empty.
    const Ref<TutorialPartProcessor>& CurrentPartProcessor() const { return _currentPartProcessor; }

private:
    void OnBuild() override;
    void OnBegin() override;
    void OnRegister() override { AddEvents(); }
    void OnReBegin() override { ReInitialize(); }
    void OnEnd() override;

    void Init();
    void SetCurrentPartByOrder();
    void DeactivateIfAllComplete();
    void CompletePart(TutorialPartId part);
    void StartPartAfterCore();
    void RaiseInitializationCompleted() const;

    void OnTutorialPartStart(const TutorialPartStartEventArgs& e);
    void OnTutorialPartComplete(const TutorialPartCompleteEventArgs& e);
    void OnTutorialStepStart(const TutorialStepStartEventArgs& e);
    void OnTutorialStepComplete(const TutorialStepCompleteEventArgs& e);

    // In flow/TutorialResumeRules.cpp.
    bool AllowIntegrityCheck(std::string_view check) const;
    void CheckTutorialPartIntegrity();
    void CheckSectorPartIntegrity();
    /// The Sector part that was paused without the backend goes on once the backend is there.
    void OnBackendBack();
    void CheckTutorialStepIntegrity();
    /// What the player has evidently done before a part begins, as on another device of the account.
    void CatchUpOnPartStart(const TutorialStepDbo& step);

    bool _isActive = true;
    SharedList<TutorialPartProcessor> _partProcessorList;
    Ref<TutorialPartProcessor> _currentPartProcessor;
    Shared<TutorialStepDbo> _currentStepDbo; ///< Started, and not yet handed to the overlay.
};

} // namespace vantrel
