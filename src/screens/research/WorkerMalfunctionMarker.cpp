/*
 * Keeps a node's visibility in line with one worker's malfunction. Watch takes the current state
 * from the worker and then follows the click manager's events until Unwatch.
 */
#include "screens/research/WorkerMalfunctionMarker.h"

#include "data/line/WorkerDbo.h"
#include "economy/taps/ClickUIManager.h"
#include "engine/scene/Binder.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(WorkerMalfunctionMarker);

void WorkerMalfunctionMarker::Watch(const WorkerDbo& worker) {
    // Watch can be called again during one showing, and without this each call would add another
    // pair of listeners.
    Unwatch();
    _workerId = worker.Id;
    // The events tell only of later changes, so the starting state has to be read from the worker.
    Node().SetActive(worker.IsWorkerMechActive(WorkerMechState::WorkerMalfunction));

    ClickUIManager& clicks = *Managers().ClickUI;
    clicks.OnShowWorkerMalfunctionIndicatorRequestedEvent.Add(
        this, [this](const ShowWorkerMalfunctionIndicatorRequestedEventArgs& e) {
            if (e.WorkerId == _workerId)
                Node().SetActive(true);
        });
    clicks.OnHideWorkerMalfunctionIndicatorRequestedEvent.Add(this, [this] { Node().SetActive(false); });
}

void WorkerMalfunctionMarker::Unwatch() {
    Managers().ClickUI->OnShowWorkerMalfunctionIndicatorRequestedEvent.RemoveAll(this);
    Managers().ClickUI->OnHideWorkerMalfunctionIndicatorRequestedEvent.RemoveAll(this);
}

} // namespace vantrel
