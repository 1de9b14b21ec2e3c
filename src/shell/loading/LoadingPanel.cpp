/*
 * Runs a cover through its entry clip, a spinning wait and its exit clip. The clips report their
 * ends through OnClipEvent: the entry's end runs the callback, and the exit's end hides the node.
 */
#include "shell/loading/LoadingPanel.h"

#include "engine/core/Application.h"
#include "engine/scene/Binder.h"

namespace vantrel {

constexpr float LOCK_DEGREES_PER_SECOND = 500;

REGISTER_COMPONENT(LoadingPanel);

void LoadingPanel::Bind(Binder& scene) {
    scene(".", _animator)("Lock", _lock);
}

void LoadingPanel::StartTransition(Action onCovered) {
    Node().SetActive(true);
    _onCovered = std::move(onCovered);
    _animator->Play("SectorTransition_Entry");
    _isLoading = true;
}

void LoadingPanel::StopTransition() {
    if (std::exchange(_isLoading, false))
        _animator->Play("SectorTransition_Exit");
}

void LoadingPanel::OnClipEvent(std::string_view name) {
    // The callback is moved out before it runs, so it is called once and may itself start a
    // transition without its new callback being wiped.
    if (name == "OnEntryAnimationComplete")
        std::exchange(_onCovered, {})();
    else if (name == "OnExitAnimationComplete")
        Node().SetActive(false);
}

void LoadingPanel::Update() {
    if (_isLoading)
        _lock->Rotation += LOCK_DEGREES_PER_SECOND * App().DeltaTime();
}

} // namespace vantrel
