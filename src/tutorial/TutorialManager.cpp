/*
 * Keeps one processor per tutorial part and decides which of them is current. Actions from the
 * game go to the current processor, whose events come back here, move the tutorial on to the next
 * part, and are raised again for outside listeners along with analytics. OnBuild has to run before
 * anything looks up a part. Once every part is complete the manager turns inactive, and starting
 * or pausing then only reports that initialization is completed.
 */
#include "tutorial/TutorialManager.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/tutorial/TutorialRepository.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "services/abtesting/ABStrategySelectors.h"
#include "services/analytics/AnalyticService.h"
#include "tutorial/flow/TutorialPartProcessor.h"

namespace vantrel {
namespace {

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::Tutorial);
}

} // namespace

void TutorialManager::OnBuild() {
    using enum TutorialPartId;
    // Cleared first, so building again does not leave two processors for one part.
    _partProcessorList.clear();
    for (const TutorialPartId part : {Core, Store, Product, BaseStation, Sector})
        _partProcessorList.emplace_back(
            std::make_shared<TutorialPartProcessor>(Repositories().Tutorial->GetPartDbo(part)));
    Log("TutorialManager: BuildParts: Success");
}

void TutorialManager::OnBegin() {
    PlayFabService& backend = *Services().PlayFab;
    for (Event<>* back : {&backend.OnPlayFabLateLoginEvent, &backend.OnPlayFabReachableAgainEvent}) {
        // Removing before adding keeps a repeated begin from subscribing the handler twice.
        back->RemoveAll(this);
        back->Add(this, &TutorialManager::OnBackendBack);
    }
    Init();
}

void TutorialManager::OnEnd() {
    PlayFabService& backend = *Services().PlayFab;
    backend.OnPlayFabLateLoginEvent.RemoveAll(this);
    backend.OnPlayFabReachableAgainEvent.RemoveAll(this);
    RemoveEvents();
}

void TutorialManager::Init() {
    if (!_isActive)
        return;
    Log("TutorialManager: InitCurrentPart");
    if (TutorialPartProcessor& core = GetPartProcessor(TutorialPartId::Core); core.AllowStart())
        _currentPartProcessor = core;
    // Comes second and so overrides Core whenever the order list holds an incomplete part.
    SetCurrentPartByOrder();
    ABStrategySelectorFactory::Create<ABTutorialStrategySelector>().CompleteAllParts(*this);
    // Checked after the strategy selector has been given the manager, so parts it completes are
    // counted.
    DeactivateIfAllComplete();
}

// Picks the first incomplete part in the repository's order. With Core, Store, Product and only
// Core complete, that is Store. If all are complete, the current part stays as it was, which is
// why CompletePart empties it beforehand.
void TutorialManager::SetCurrentPartByOrder() {
    for (const TutorialPartId part : Repositories().Tutorial->GetOrderList()) {
        if (!GetPartProcessor(part).IsComplete()) {
            _currentPartProcessor = GetPartProcessor(part);
            return;
        }
    }
}

void TutorialManager::DeactivateIfAllComplete() {
    // Looks at every processor built, not at the order list, so a part left out of the order still
    // keeps the tutorial active.
    if (std::ranges::all_of(_partProcessorList, [](const auto& part) { return part->IsComplete(); }))
        _isActive = false;
}

// Counts on OnBuild having made a processor for the part, as the result is dereferenced at once.
TutorialPartProcessor& TutorialManager::GetPartProcessor(TutorialPartId part) const {
    return *FirstWhere(_partProcessorList, [part](const TutorialPartProcessor& each) { return each.IsPart(part); });
}

bool TutorialManager::IsPaused() const {
    return _currentPartProcessor && _currentPartProcessor->Paused;
}

void TutorialManager::StartPart() {
    if (_isActive && _currentPartProcessor) {
        CheckTutorialPartIntegrity();
        CheckTutorialStepIntegrity();
        // Tested again because the two integrity checks have run since the first test.
        if (_currentPartProcessor)
            Analytics().Firebase->TutorialPartStarted({.PartId = ToString(_currentPartProcessor->GetPartId())});
    }
    // Raised even when there is nothing to start, so listeners waiting for it are not left
    // hanging.
    RaiseInitializationCompleted();
}

void TutorialManager::ReInitialize() {
    if (!_isActive)
        return;
    Repositories().Tutorial->VerifyRebeginTutorialDataIntegrity();
    Init();
    StartPart();
}

// With no part to pause, it reports completed initialization instead of a pause.
void TutorialManager::PausePart() {
    if (!_isActive || !_currentPartProcessor)
        return RaiseInitializationCompleted();
    _currentPartProcessor->Paused = true;
    Repositories().Tutorial->VerifyRebeginTutorialDataIntegrity();
    ZEventExtension::Raise(OnTutorialPartPausedEvent, this, {_currentPartProcessor->GetPartId()});
}

void TutorialManager::ContinuePart() {
    if (_isActive && _currentPartProcessor)
        _currentPartProcessor->Paused = false;
    // StartPart runs in any case, so the completion event is raised even if no part was paused.
    StartPart();
}

void TutorialManager::RaiseInitializationCompleted() const {
    ZEventExtension::Raise(OnTutorialInitializationCompletedEvent, this);
}

void TutorialManager::InvokePartAction(const TutorialActionData& action) {
    if (!_currentPartProcessor)
        return;
    Log("InvokePartAction: " + action.ToString());
    _currentPartProcessor->InvokePartAction(action);
}

// Repeats the start action recorded for the named part, but sends it to the current part. Start
// actions of other types than these three are ignored.
void TutorialManager::InvokePartAction(TutorialPartId part) {
    using enum TutorialActionType;
    const Shared<TutorialActionData> start = Repositories().Tutorial->GetPartDbo(part)->ActionDataStart;
    const bool canRepeat =
        start->Type == SoftCurrencyChange || start->Type == UnlockDepartment || start->Type == Default;
    // A clone is sent, so the processor does not get the repository's own object.
    if (canRepeat && _currentPartProcessor)
        _currentPartProcessor->InvokePartAction(*start->Clone());
}

void TutorialManager::InvokeStepAction(const TutorialActionData& action) {
    // Stricter than the part action, as steps take actions only while their part is in progress.
    if (!_currentPartProcessor || !_currentPartProcessor->IsInProgress())
        return;
    Log("InvokeAction: " + action.ToString());
    _currentPartProcessor->InvokeStepAction(action);
}

void TutorialManager::RefreshUI() {
    // The exchange empties the field before the event is raised, so each stored step is handed out
    // once, and a listener that calls back in finds nothing to refresh.
    if (const Shared<TutorialStepDbo> step = std::exchange(_currentStepDbo, {}))
        ZEventExtension::Raise(OnRefreshTutorialUIRequestedEvent, this, {step});
}

// Subscribes to the current processor only, so RemoveEvents must run before the current part
// changes, or the old one stays connected.
void TutorialManager::AddEvents() {
    if (!_currentPartProcessor)
        return;
    TutorialPartProcessor& part = *_currentPartProcessor;
    part.OnTutorialPartStartEvent.Add(this, &TutorialManager::OnTutorialPartStart);
    part.OnTutorialPartCompleteEvent.Add(this, &TutorialManager::OnTutorialPartComplete);
    part.OnTutorialStepStartEvent.Add(this, &TutorialManager::OnTutorialStepStart);
    part.OnTutorialStepCompleteEvent.Add(this, &TutorialManager::OnTutorialStepComplete);
}

void TutorialManager::RemoveEvents() {
    if (!_currentPartProcessor)
        return;
    TutorialPartProcessor& part = *_currentPartProcessor;
    part.OnTutorialPartStartEvent.RemoveAll(this);
    part.OnTutorialPartCompleteEvent.RemoveAll(this);
    part.OnTutorialStepStartEvent.RemoveAll(this);
    part.OnTutorialStepCompleteEvent.RemoveAll(this);
}

void TutorialManager::OnTutorialPartStart(const TutorialPartStartEventArgs& e) {
    Analytics().SendEvent(TutorialBeginAnalyticEvent{.Part = ToString(e.PartId)});
    Analytics().Adjust->SendEvent_TutorialBegin({.Part = ToString(e.PartId)});
    ZEventExtension::Raise(OnTutorialPartStartEvent, this, e);
}

void TutorialManager::OnTutorialPartComplete(const TutorialPartCompleteEventArgs& e) {
    // Moves on to the next part first, so the action sent by StartPartAfterCore reaches that part,
    // and listeners to the event below already see it as current.
    CompletePart(e.PartId);
    if (e.PartId == TutorialPartId::Core)
        StartPartAfterCore();
    Analytics().SendEvent(TutorialCompleteAnalyticEvent{.Part = ToString(e.PartId)});
    Analytics().Adjust->SendEvent_TutorialEnd({.Part = ToString(e.PartId)});
    ZEventExtension::Raise(OnTutorialPartCompleteEvent, this, e);
}

void TutorialManager::CompletePart(TutorialPartId part) {
    // Needs the finished part to be current still, so it precedes the reset.
    RemoveEvents();
    _currentPartProcessor = {};
    _currentStepDbo = {};
    SetCurrentPartByOrder();
    // Does nothing when no incomplete part was found and the current one stayed empty.
    AddEvents();
    DeactivateIfAllComplete();
    Repositories().Tutorial->Save();
    Services().PlayFab->SendWriteRequest();
    Analytics().Firebase->TutorialPartCompleted({.PartId = ToString(part)});
    ABStrategySelectorFactory::Create<ABSectorTutorialStrategySelector>().CompleteSectorPart(*this);
}

void TutorialManager::StartPartAfterCore() {
    const TutorialRepository& repository = *Repositories().Tutorial;
    const std::vector<TutorialPartId>& order = repository.GetOrderList();
    const auto core = std::ranges::find(order, TutorialPartId::Core);
    // Needs a part behind Core. For the order Core, Store the distance is 2 and core[1] is Store;
    // with Core last it is 1, and with Core absent 0, and nothing is sent.
    if (order.end() - core > 1 && repository.GetPartDbo(core[1])->ActionDataStart->Type == TutorialActionType::Default)
        InvokePartAction(TutorialActionDataDefault());
}

void TutorialManager::OnTutorialStepStart(const TutorialStepStartEventArgs& e) {
    // Stored before the event, as RefreshUI takes the step from this field; listeners hear of the
    // start before the refresh request.
    _currentStepDbo = e.StepDbo;
    ZEventExtension::Raise(OnTutorialStepStartEvent, this, e);
    RefreshUI();
    CatchUpOnPartStart(*e.StepDbo);
}

void TutorialManager::OnTutorialStepComplete(const TutorialStepCompleteEventArgs& e) {
    ZEventExtension::Raise(OnTutorialStepCompleteEvent, this, e);
    RefreshUI();
}

} // namespace vantrel
