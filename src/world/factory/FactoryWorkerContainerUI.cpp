/*
 * Runs the strip of worker stations under a factory: the indicator and button that lead the player
 * to the next worker for sale, the coin and pipeline effects, and the fall of the stations when
 * the factory is unlocked. Indicator and button both ask GetNextAvailableWorkerController, so they
 * lead to the same worker. Between OnShow and OnHide, scroll, snap and currency events check the
 * indicator again. The unlock animation is spread over timer ticks, which share the saved
 * positions and a countdown index with the method that starts them.
 */
#include "world/factory/FactoryWorkerContainerUI.h"

#include "data/line/WorkerDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "framework/timer/TimerContainer.h"
#include "framework/widgets/ZButton.h"
#include "framework/widgets/ZScrollRectExtension.h"
#include "shell/ManagerContainer.h"
#include "world/factory/FactoryAnimViews.h"
#include "world/factory/FactoryModel.h"
#include "world/worker/WorkerController.h"
#include "world/worker/WorkerUnlockableIndicatorComponent.h"

namespace vantrel {

REGISTER_COMPONENT(FactoryWorkerContainerUI);

namespace {

// Distance from one station to the next along the strip; it turns a worker's number into a scroll
// position.
constexpr float STATION_PITCH = 280;
constexpr float SCROLL_TO_WORKER_DURATION = 0.75f;
// Shorter than the 0.25 that a station takes to fall, so neighbouring stations are in the air
// together.
constexpr float DROP_INTERVAL = 0.08f;
constexpr float SNAP_BACK_DURATION = 0.6f;

} // namespace

void FactoryWorkerContainerUI::Bind(Binder& scene) {
    scene("Stations", WorkerControllers)("ProductContainer", ProductContainer)("SellPoint", SellPoint);
    scene("WorkerUnlockableIndicator", WorkerUnlockableIndicator)("BtnSnap", SnapButton);
    scene("Strip", _zScrollRectExtension)("Till", _coinAnimation)("PipeLine", _factoryPipeLineAnimView);
}

void FactoryWorkerContainerUI::OnShow() {
    _coinAnimation->Begin();
    // Every redraw of the factory's state shows the container again.
    RemoveEvents();
    // One handler answers three events: scrolling, the end of a snap to the beginning, and a
    // change in soft currency.
    const auto refreshIndicator = &FactoryWorkerContainerUI::InitUnlockableIndicator;
    _zScrollRectExtension->OnValueChanged.Add(this, refreshIndicator);
    SnapButton->Button().OnClick.Add(this, &FactoryWorkerContainerUI::OnScrollToNextAvailableWorker);
    _zScrollRectExtension->OnHorizontalSnapToBeginningFinishedEvent.Add(this, refreshIndicator);
    Managers().Currency->OnSoftCurrencyChangedEvent.Add(this, refreshIndicator);
}

void FactoryWorkerContainerUI::OnRefresh() {
    if (HasData())
        _factoryPipeLineAnimView->SetLineSpeed(Data().FactoryModel->Dbo()->ProductLineSpeed);
}

void FactoryWorkerContainerUI::OnHide() {
    // The events go first, so that no scroll or currency change brings the indicator back once it
    // is hidden.
    RemoveEvents();
    WorkerUnlockableIndicator->Hide();
}

void FactoryWorkerContainerUI::RemoveEvents() {
    _zScrollRectExtension->OnValueChanged.RemoveAll(this);
    SnapButton->Button().OnClick.RemoveAll(this);
    _zScrollRectExtension->OnHorizontalSnapToBeginningFinishedEvent.RemoveAll(this);
    Managers().Currency->OnSoftCurrencyChangedEvent.RemoveAll(this);
}

Ref<WorkerController> FactoryWorkerContainerUI::GetNextAvailableWorkerController() const {
    for (const Ref<WorkerController>& worker : WorkerControllers) {
        const Shared<WorkerModel>& model = worker->Model();
        if (model && model->Dbo()->Locked && model->Dbo()->PurchaseState == WorkerPurchaseState::Available)
            return worker;
    }
    return nullptr;
}

void FactoryWorkerContainerUI::InitUnlockableIndicator() {
    WorkerUnlockableIndicatorComponent& indicator = *WorkerUnlockableIndicator;
    const Ref<WorkerController> worker = GetNextAvailableWorkerController();
    // The worker is handed over before the indicator is asked whether it may change; with no
    // worker the question is skipped and the indicator hides.
    if (worker)
        indicator.SetData({.WorkerController = worker});
    if (worker && indicator.AllowChangeWorkerUnlockableIndicatorState())
        indicator.Show();
    else
        indicator.Hide();
}

void FactoryWorkerContainerUI::OnScrollToNextAvailableWorker() {
    const Ref<WorkerController> worker = GetNextAvailableWorkerController();
    if (!worker)
        return;
    // The last stations lie past the end of the hall's travel: the strip runs on, and springs back.
    const float width = Node().Size().X;
    // Half the width is taken off to aim the station at the middle of the container: number 3 in a
    // container 1000 wide gives 3 * 280 - 500 = 340.
    const float position = static_cast<float>(worker->Model()->Dbo()->GetWorkerNoDefault()) * STATION_PITCH - width / 2;
    _zScrollRectExtension->SnapToGivenHorizontalPosition(SCROLL_TO_WORKER_DURATION, position);
}

void FactoryWorkerContainerUI::PlayCoinAnimation() {
    _coinAnimation->PlayAnimation();
}

void FactoryWorkerContainerUI::PlayPipeLineAnimation() {
    // Needs at least one bound worker whose model is set, since at(0) throws on an empty list.
    if (WorkerControllers.at(0)->Model()->Dbo()->Locked)
        return;
    _factoryPipeLineAnimView->Play();
    for (const Ref<WorkerController>& worker : WorkerControllers)
        worker->PlayWorkerPipeAnimation();
}

void FactoryWorkerContainerUI::RebindPipeLineAnimation() {
    _factoryPipeLineAnimView->Rebind();
}

void FactoryWorkerContainerUI::PlayFactoryUnlockAnimation() {
    _workerPositions.clear();
    for (const Ref<WorkerController>& worker : WorkerControllers) {
        vantrel::Node& station = worker->Node();
        // The resting place is saved before the lift, because the fall tweens back to it.
        _workerPositions.push_back(station.LocalPosition());
        station.AnchoredPosition.Y += station.Size().Y;
    }
    _zScrollRectExtension->Snap(SnapAlignment::Horizontal, SnapLocation::End, 0, false);
    _workerPositionIndex = static_cast<int>(_workerPositions.size()) - 1;

    const int slot = Data().FactoryModel->Dbo()->SlotIndex;
    // The slot index in the name tells the timers of different factories apart.
    _workerInitTimer = TimerContainer::Instance().CreateTimer(fmt::format("WorkerAnimatedInitializer_{}", slot));
    _workerInitTimer->OnTick.Add(this, &FactoryWorkerContainerUI::OnWorkerInitTimerTick);
    _workerInitTimer->StartTimer(DROP_INTERVAL, DROP_INTERVAL, true);
}

void FactoryWorkerContainerUI::OnWorkerInitTimerTick() {
    WorkerController& worker = *WorkerControllers.at(_workerPositionIndex);
    vantrel::Node& content = worker.View()->Content();
    // The whole station falls, then only its view's content is squashed and stretched back to
    // scale 1. One run lasts 0.25 + 0.15 + 0.15 + 0.1 + 0.12 = 0.77, so the sequences of
    // successive ticks overlap.
    Sequence(this)
        .Append(Tweens::LocalMoveY(worker, _workerPositions.at(_workerPositionIndex).Y, 0.25f).Ease(Ease::Linear))
        .Append(Tweens::Scale(content, {1.07f, 0.9f}, 0.15f).Ease(Ease::OutQuint))
        .Append(Tweens::Scale(content, {0.95f, 1.05f}, 0.15f).Ease(Ease::OutCubic))
        .Append(Tweens::Scale(content, {1.03f, 0.96f}, 0.1f).Ease(Ease::OutCubic))
        .Append(Tweens::Scale(content, 1, 0.12f).Ease(Ease::OutCubic));

    --_workerPositionIndex;
    // Tested after the decrement: with 6 stations, 5 and 4 have started when the index reaches 3,
    // and the strip glides back while the others fall.
    if (_workerPositionIndex == std::ssize(_workerPositions) / 2)
        _zScrollRectExtension->Snap(SnapAlignment::Horizontal, SnapLocation::Beginning, SNAP_BACK_DURATION, true);
    // Station 0 has started once the index is negative, so the timer stops before a tick could ask
    // for position -1.
    if (_workerPositionIndex < 0) {
        _workerInitTimer->OnTick.RemoveAll(this);
        _workerInitTimer->StopTimer(false);
    }
}

} // namespace vantrel
