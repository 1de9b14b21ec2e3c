#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class WorkerClickIndicator;
struct ShowWorkerClickIndicatorForTutorialRequestedEventArgs;
struct TutorialStepCompleteEventArgs;

/// Lets the player tap the first worker during the tutorial, with a second button that lies above the blocker.
class ClickUIContainer final : public ZBehaviour<> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnShowIndicatorRequested(const ShowWorkerClickIndicatorForTutorialRequestedEventArgs& e);
    void OnTutorialStepComplete(const TutorialStepCompleteEventArgs& e);

    Ref<WorkerClickIndicator> _workerClickIndicator;
};

} // namespace vantrel
