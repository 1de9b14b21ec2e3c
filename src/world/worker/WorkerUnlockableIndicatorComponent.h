#pragma once

#include "framework/ui/ZComponent.h"

namespace vantrel {

class WorkerController;

struct WorkerUnlockableIndicatorComponentData {
    Ref<vantrel::WorkerController> WorkerController; ///< The next worker for sale.
    float workerControllerHalfPosMultiplier = 0.9f;
};

/// The arrow at the strip's edge that points to an affordable worker out of view.
class WorkerUnlockableIndicatorComponent final : public ZComponent<WorkerUnlockableIndicatorComponentData> {
public:
    /// Whether the player can pay for the worker.
    bool AllowChangeWorkerUnlockableIndicatorState() const;
    /// Shows the arrow only while the worker lies well past the screen's right edge.
    void ChangeWorkerUnlockableIndicatorState();

private:
    void OnShow() override { ChangeWorkerUnlockableIndicatorState(); }
};

} // namespace vantrel
