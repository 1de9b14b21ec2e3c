/*
 * Joins each kind of transition to its own panel and to the processor that carries on once the
 * screen is covered. The type of the data picks the panel, and the processor's static function is
 * handed over as the callback.
 */
#include "shell/loading/PanelContainer.h"

#include "economy/sectors/RestartGameTransitionProcessor.h"
#include "economy/sectors/SectorTransitionProcessor.h"
#include "economy/states/StateTransitionProcessor.h"
#include "engine/scene/Binder.h"
#include "shell/loading/LoadingPanel.h"

namespace vantrel {

REGISTER_COMPONENT(PanelContainer);

void PanelContainer::Bind(Binder& scene) {
    scene("SectorLoadingPanel", _sectorLoadingPanel)("RestartGameLoadingPanel", _restartGameLoadingPanel);
    scene("StateLoadingPanel", _stateLoadingPanel);
}

// The argument serves only to choose the overload; the sector in it is not read here.
void PanelContainer::StartTransition(const SectorLoadingPanelData&) {
    _sectorLoadingPanel->StartTransition(SectorTransitionProcessor::EntryAnimationCompleted);
}

void PanelContainer::StartTransition(const StateLoadingPanelData&) {
    _stateLoadingPanel->StartTransition(StateTransitionProcessor::EntryAnimationCompleted);
}

void PanelContainer::StartTransition(const RestartGameLoadingPanelData&) {
    _restartGameLoadingPanel->StartTransition(RestartGameTransitionProcessor::EntryAnimationCompleted);
}

// The caller need not know which transition ran, as a panel that is not loading ignores the call.
void PanelContainer::StopTransition() {
    _sectorLoadingPanel->StopTransition();
    _restartGameLoadingPanel->StopTransition();
    _stateLoadingPanel->StopTransition();
}

} // namespace vantrel
