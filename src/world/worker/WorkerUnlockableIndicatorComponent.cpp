/*
 * Decides whether the next worker is affordable and whether its arrow shows, from the worker's
 * position and its view's off-screen offset.
 */
#include "world/worker/WorkerUnlockableIndicatorComponent.h"

#include "economy/currency/CurrencyManager.h"
#include "shell/ManagerContainer.h"
#include "world/worker/WorkerController.h"

namespace vantrel {

REGISTER_COMPONENT(WorkerUnlockableIndicatorComponent);

bool WorkerUnlockableIndicatorComponent::AllowChangeWorkerUnlockableIndicatorState() const {
    return Managers().Currency->SoftCurrencyValue() >= Data().WorkerController->Model()->Dbo()->Price;
}

void WorkerUnlockableIndicatorComponent::ChangeWorkerUnlockableIndicatorState() {
    const WorkerController& worker = *Data().WorkerController;
    const float x = worker.Node().WorldPosition().X;
    const float offset = worker.View()->BtnPurchaseVisibilityOffset().X;
    // The offset is negative past the right edge: at x = 1000 with multiplier 0.9, -150 gives 900
    // > 850 and shows the arrow, while -50 gives 900 > 950 and hides it.
    Node().SetActive(x * Data().workerControllerHalfPosMultiplier > x + offset);
}

} // namespace vantrel
