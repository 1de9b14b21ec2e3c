#pragma once

#include "engine/core/Event.h"
#include "framework/mvc/ZController.h"
#include "world/factory/FactoryModel.h"
#include "world/factory/FactoryView.h"

namespace vantrel {

class FactoryController;
class ZTimer;
enum class WorkerState;
struct ProductSoldEventArgs;
struct TransporterMineralDeployEventArgs;
struct TransporterStateChangeEventArgs;
struct WorkerPurchasedEventArgs;
struct WorkerUpgradeEventArgs;

/// Whether the storage covers a step. There is no verdict before the first.
enum class FactoryMineralRequirementType { Enough = 1, NotEnough };

struct FactoryLockStateChangeEventArgs {
    Ref<vantrel::FactoryController> FactoryController;
};

struct SnapToFactoryEventArgs {
    int SlotIndex = 0;
};

/// Runs one factory: five times a second it steps its transporter and shares the stored minerals out among its workers,
/// and it turns their sales into cash. Unlocking, upgrading and the supply check are in FactoryControllerUpgrades.cpp.
class FactoryController final : public ZControllerBehaviour<FactoryModel, FactoryView> {
public:
    Event<FactoryLockStateChangeEventArgs> OnLockStateChangeEvent;
    Event<WorkerPurchasedEventArgs> WorkerPurchasedEvent;
    Event<WorkerUpgradeEventArgs> WorkerUpgradeEvent;
    Event<SnapToFactoryEventArgs> OnSnapToFactoryEvent;

    /// Both are empty until the factory is unlocked. The workers are in slot order.
    const Ref<vantrel::TransporterController>& TransporterController() const { return _transporterController; }
    const std::vector<Ref<WorkerController>>& WorkerControllers() const { return _workerControllers; }

    /// To two decimals; always, while minerals are unlimited.
    bool IsStorageFull() const;
    /// Whether the first worker has been through a step.
    bool HasUnlockedWorker() const;
    void ShowWorkerClickIndicatorOnLastUnlocked(bool fromLoop);

    /// Costs nothing, and does not ask whether the factory is available.
    void Unlock();
    /// Does not save.
    void ChangeLockedState(FactoryLockedState state, bool dispatchEvent);
    /// Buys that many levels, or as many as are left. False when the player cannot pay.
    bool Upgrade(int count);
    bool AllowHasMinUpgradePrice() const;
    void ShowFactoryPopup();
    /// For the buttons of a warning about the supply.
    void OnAlertPopupTransporterButtonPressed();
    void OnAlertPopupFactoryButtonPressed() { ShowFactoryPopup(); }
    /// What the popup's button does: Upgrade, and after a success the checks of the supply.
    bool OnUpgradeComplete(int count);

    /// Checks the supply, and shows the result on the factory and its transporter.
    void ControlBottleNeck();
    /// These only store the result in the model.
    const InsufficiencyAlertData& RefreshAlertData();
    const InsufficiencyAlertData& RefreshAlertDataRunStep();

    /// Whether a worker leads the factory in one respect; of equals, the first does. The first two pass over the
    /// workers who are not bought.
    bool IsWorkerDbo_LowestCost(const WorkerDbo& worker) const;
    bool IsWorkerDbo_LowestMineralReq(const WorkerDbo& worker) const;
    bool IsWorkerDbo_ExpensiveProduct(const WorkerDbo& worker) const;
    bool IsWorkerDbo_HighestGain(const WorkerDbo& worker) const;

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    FactoryDbo& Dbo() const { return *_model->Dbo(); }
    /// Whether this is the factory that the tutorial plays in.
    bool IsFirstOfTheGame() const;
    void BugFix_Workers();
    void BeginDepartments();
    void BeginTransporter();
    void BeginWorkers();
    void EndTransporter();
    void EndWorkers();

    void OnTimerTick(float elapsed);
    void RunStep();
    void RunStep_ProductFraction(double need, double total);
    void RunStep_Workers();
    WorkerState GetWorkerState(const WorkerDbo& worker) const;
    void IncreaseStorage(double value);
    void DecreaseStorage(double value);
    void ReportEmptyStorageToTutorial();

    void OnTransporterControllerMineralDeploy(const TransporterMineralDeployEventArgs& args);
    void OnTransporterControllerStateChange(const TransporterStateChangeEventArgs& args);
    void OnWorkerPurchased(const WorkerPurchasedEventArgs& args);
    void OnWorkerUpgrade(const WorkerUpgradeEventArgs& args);
    void OnProductSold(const ProductSoldEventArgs& args);
    void OnBottleNeckCreated();
    void OnTutorialInitializationCompleted();
    void RefreshTutorial();

    void OnBtnUnlockClick();
    void OnBtnUpgradeClick();
    void OnFactoryPopupHide();
    void OnSupplyUpgraded();
    void CheckWorkerBottleNeck();
    void RefreshUpgradeArrow();
    void RefreshUpgradePrice();

    Ref<vantrel::TransporterController> _transporterController;
    std::vector<Ref<WorkerController>> _workerControllers;
    bool _waitForDeploy = false;   ///< Production rests until the delivery that found the storage empty is over.
    bool _onLastEmptyFlag = false; ///< The storage has run out since the transporter last left.
    float _elapsedTime = 0;        ///< Seconds since the last step.
    FactoryMineralRequirementType _mineralRequirementType{};
    bool _initializedDepartments = false;
    bool _waitUnlockAnimationForTutorial = false;
    Shared<ZTimer> _timer;
};

} // namespace vantrel
