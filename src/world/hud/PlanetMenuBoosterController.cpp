/*
 * Redraws the row of booster slots from the booster manager's active groups. A single routine
 * serves the start and the manager's check, activation and finish events; it goes over every slot,
 * so a booster that has ended leaves its slot empty, and then tells its own listeners.
 */
#include "world/hud/PlanetMenuBoosterController.h"

#include "economy/boosters/BoosterManager.h"
#include "engine/scene/Binder.h"
#include "shell/ManagerContainer.h"
#include "world/hud/PlanetMenuBoosterSlotView.h"

#include <algorithm>

namespace vantrel {

REGISTER_COMPONENT(PlanetMenuBoosterController);

void PlanetMenuBoosterController::Bind(Binder& scene) {
    scene(".", _slotViewList);
}

void PlanetMenuBoosterController::OnBegin() {
    // Fills the slots at once, without waiting for the manager's first event.
    RefreshSlots();
    BoosterManager& boosters = *Managers().Booster;
    boosters.OnBoostersCheckEvent.Add(this, &PlanetMenuBoosterController::RefreshSlots);
    boosters.OnBoosterActivatedEvent.Add(this, &PlanetMenuBoosterController::RefreshSlots);
    boosters.OnBoosterFinishedEvent.Add(this, &PlanetMenuBoosterController::RefreshSlots);
}

void PlanetMenuBoosterController::OnEnd() {
    BoosterManager& boosters = *Managers().Booster;
    boosters.OnBoostersCheckEvent.RemoveAll(this);
    boosters.OnBoosterActivatedEvent.RemoveAll(this);
    boosters.OnBoosterFinishedEvent.RemoveAll(this);
}

void PlanetMenuBoosterController::RefreshSlots() {
    const SharedList<BoosterGroupDbo>& groups = Managers().Booster->GetActiveBoosterGroupDboList();
    for (int slot = 0; const auto& view : _slotViewList) {
        // A slot takes the first group that carries its index and has a booster: a group with
        // SlotIndex 1 fills the second view. A group without a booster counts as absent.
        const auto group =
            std::ranges::find_if(groups, [slot](const auto& g) { return g->SlotIndex == slot && g->Booster(); });
        if (group != groups.end()) {
            view->SetActiveBooster(**group);
            view->SetTimer();
        } else {
            view->SetEmpty();
        }
        ++slot;
    }
    OnSlotsRefreshedEvent();
}

} // namespace vantrel
