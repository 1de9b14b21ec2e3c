#pragma once

#include "engine/core/Math.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class FactoryCoinParticleAnimView;
class FactoryModel;
class FactoryPipeLineAnimView;
class WorkerController;
class WorkerUnlockableIndicatorComponent;
class ZButton;
class ZScrollRectExtension;
class ZTimer;

struct FactoryWorkerContainerUIData {
    Shared<vantrel::FactoryModel> FactoryModel;
};

/// The hall under a factory: a strip that scrolls sideways, with the workers' stations, the belt and the sell point.
class FactoryWorkerContainerUI final : public ZBehaviour<FactoryWorkerContainerUIData> {
public:
    std::vector<Ref<WorkerController>> WorkerControllers; ///< In slot order.
    Ref<vantrel::Node> ProductContainer;
    Ref<vantrel::Node> SellPoint; ///< Its local position holds within the product container too.
    Ref<WorkerUnlockableIndicatorComponent> WorkerUnlockableIndicator;
    Ref<ZButton> SnapButton;

    void Bind(Binder& scene) override;

    /// The first worker who is for sale; empty when there is none.
    Ref<WorkerController> GetNextAvailableWorkerController() const;
    /// Points to that worker when the player can pay.
    void InitUnlockableIndicator();
    void OnScrollToNextAvailableWorker();

    void PlayCoinAnimation();
    /// Does nothing until the first worker is bought.
    void PlayPipeLineAnimation();
    void RebindPipeLineAnimation();
    /// Lifts the stations out of sight and drops them back, the last one first.
    void PlayFactoryUnlockAnimation();

private:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

    void RemoveEvents();
    void OnWorkerInitTimerTick();

    Ref<ZScrollRectExtension> _zScrollRectExtension;
    Ref<FactoryCoinParticleAnimView> _coinAnimation;
    Ref<FactoryPipeLineAnimView> _factoryPipeLineAnimView;
    std::vector<Vec2> _workerPositions; ///< Where the stations belong.
    Shared<ZTimer> _workerInitTimer;
    int _workerPositionIndex = 0; ///< The next station to drop.
};

} // namespace vantrel
