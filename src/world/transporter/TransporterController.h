#pragma once

#include "engine/core/Event.h"
#include "framework/mvc/ZController.h"
#include "world/transporter/TransporterModel.h"
#include "world/transporter/TransporterView.h"

namespace vantrel {

class FactoryController;
class TransporterAnimEventHandler;

struct TransporterMineralDeployEventArgs {
    double MineralCount = 0;
};

struct TransporterStateChangeEventArgs {
    TransporterState State{};
};

/// The ship that collects minerals and unloads them into a factory's storage. It has no clock: its factory steps it.
class TransporterController final : public ZControllerBehaviour<TransporterModel, TransporterView> {
public:
    /// Raised inside RunStep.
    Event<TransporterMineralDeployEventArgs> OnMineralDeployEvent;
    /// Also raised when a state is set again.
    Event<TransporterStateChangeEventArgs> OnStateChangeEvent;
    /// Levels have been bought in the popup.
    Event<> OnBtnUpgradeClickEvent;

    void Bind(Binder& scene) override;
    void SetFactory(FactoryController& factoryController);
    void SetAlertData(const InsufficiencyAlertData& alertData) { _model->AlertData = alertData; }

    void RunStep(float elapsedTime);
    /// Shows or hides the exclamation mark.
    void ControlBottleNeck();

    /// Buys that many levels, or as many as are left. False when the player cannot pay.
    bool Upgrade(int count);
    bool AllowHasMinUpgradePrice() const;
    void ShowTransporterPopup();
    /// What the popup's button does: Upgrade, and after a success the event.
    bool OnUpgradeComplete(int count);

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void SetState(TransporterState state);
    void EnterState(TransporterState state);
    void PerformState_Collect(double deltaTime);
    void PerformState_Deploy(double deltaTime);

    /// `isInProgress` says that the ship has just flown in.
    void RefreshTutorial(bool isInProgress);
    void RefreshTutorialState(bool isInProgress);
    void RefreshUpgradeArrow();
    void OnBtnStartClick();
    void OnBtnUpgradeClick();

    Ref<FactoryController> _factoryController;
    Ref<TransporterAnimEventHandler> _animEventHandler;
    double _stateTimer = 0; ///< Seconds left of collecting or of deploying.
};

} // namespace vantrel
