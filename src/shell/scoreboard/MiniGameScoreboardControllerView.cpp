/*
 * Shows cash and gems alone, and hides or restores the whole board through the base, which calls
 * ShowItems only while it is not hidden.
 */
#include "shell/scoreboard/MiniGameScoreboardControllerView.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(MiniGameScoreboardControllerView);

void MiniGameScoreboardControllerView::ShowItems() {
    SetSoftCurrencyVisibility(true);
    SetHardCurrencyVisibility(true);
    SetIdleCashVisibility(false);
    SetSettingsButtonVisibility(false);
}

void MiniGameScoreboardControllerView::SetHidden(bool isHidden) {
    _isHidden = isHidden;
    SetScoreBoardComponentsVisibility();
}

} // namespace vantrel
