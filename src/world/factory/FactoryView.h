#pragma once

#include "engine/core/Event.h"
#include "framework/mvc/ZView.h"

#include <vector>

namespace vantrel {

class FactoryController;
class FactoryLockedContainerUI;
class FactoryModel;
class FactoryUnlockedContainerUI;
class FactoryWorkerContainerUI;
class Image;
class TransporterController;
class WorkerController;
class ZButton;
enum class InsufficiencyAlertState;

/// One panel of the planet: a building site while the factory is locked, then the factory above and its workers below.
class FactoryView final : public ZView<FactoryModel> {
public:
    Event<> OnUnlockButtonClickEvent;
    Event<> BtnUpgradeClickEvent;
    Event<> OnRequestAvailableWorkerIndicatorInitializeEvent;

    Ref<FactoryLockedContainerUI> LockedContainerUI;
    Ref<FactoryUnlockedContainerUI> UnlockedContainerUI;
    Ref<FactoryWorkerContainerUI> WorkerContainerUI;
    Ref<vantrel::TransporterController> TransporterController;

    void Bind(Binder& scene) override;
    void SetController(FactoryController& controller);

    const std::vector<Ref<WorkerController>>& WorkerControllers() const;
    vantrel::Node& SellPoint() const;
    vantrel::Node& ProductContainer() const;

    /// Shows the containers that the factory's locked state calls for.
    void RefreshState();
    /// Locks a factory that is not built, unless it is the first.
    void ShowLockedContainerOnly();
    void RefreshTutorial();
    /// The arrow stays hidden in the first tutorial and at the last level.
    void SetUpgradeArrowVisibility(bool show);
    void BottleneckExclamationFactory(InsufficiencyAlertState state);
    void OnRequestAvailableWorkerIndicatorInitialize();
    void MoveSlider(double current, double max);

    void PlayPumpAnimation();
    void PlayCoinAnimation();
    void PlayWorkerContainerPumpAnimation();
    void PlayFactoryUnlockAnimation();

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnRefresh() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void ShowLocked();
    void ShowUnlocked();

    Ref<FactoryController> _controller;
    Ref<Image> _imgHologram;
    Ref<Image> _imgFactoryGround;
    Ref<ZButton> _btnUnlock;
    Ref<ZButton> _btnUpgrade;
    Ref<vantrel::Node> _goUpgradeArrow;
    Ref<vantrel::Node> _imgExclamationFactory;
};

} // namespace vantrel
