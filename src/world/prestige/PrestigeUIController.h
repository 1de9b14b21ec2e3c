/*
 * Connects a prestige row to the menu around it, passing the row's events up and the menu's wish
 * for a view state down.
 */
#pragma once

#include "framework/mvc/ZController.h"
#include "world/prestige/PrestigeUI.h"
#include "world/prestige/PrestigeUIView.h"

namespace vantrel {

/// Ending it destroys its view.
class PrestigeUIController final : public ZController<PrestigeUI, PrestigeUIView> {
public:
    Event<> PrestigeInfoButtonPressedEvent;
    // Passed on from the model, after the row itself has been redrawn.
    Event<> PrestigePurchaseSuccessfulEvent;

    void ChangeViewState(PrestigeViewState state) { _view->PrestigeViewState = state; }

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
};

} // namespace vantrel
