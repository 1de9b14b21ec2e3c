#pragma once

#include "framework/mvc/ZController.h"
#include "world/product/ProductController.h"
#include "world/worker/WorkerModel.h"
#include "world/worker/WorkerView.h"

namespace vantrel {

class FactoryController;
class WorkerPopup;
class ZTimer;
struct HideWorkerMalfunctionIndicatorRequestedEventArgs;
struct ShowWorkerMalfunctionIndicatorRequestedEventArgs;
struct WorkerPopupData;

struct WorkerPurchasedEventArgs {
    int FactorySlotIndex = 0;
    Shared<vantrel::WorkerDbo> WorkerDbo;
};

struct WorkerUpgradeEventArgs {
    int FactorySlotIndex = 0;
    Shared<vantrel::WorkerDbo> WorkerDbo;
    UpgradeStepControlStepCount StepCount{};
    int LevelCount = 0; ///< As asked for; the last level may have cut it short.
};

/// One station of a factory's line. The factory steps it, and its bar turns that production into products.
class WorkerController final : public ZControllerBehaviour<WorkerModel, WorkerView> {
public:
    Event<WorkerPurchasedEventArgs> WorkerPurchasedEvent;
    Event<WorkerUpgradeEventArgs> WorkerUpgradeEvent;
    /// An upgrade has left the factory or its transporter too weak.
    Event<> WorkerBottleNeckCreatedEvent;
    Event<ProductSoldEventArgs> ProductSoldEvent;

    // Production: WorkerController.cpp.

    void SetFactory(FactoryController& factoryController);
    /// Also re-times the products that are under way.
    void SetProductSpeedDuration(float productLineSpeed);
    WorkerState State() const { return _model->State(); }
    void SetState(WorkerState state);
    void RunStep(float elapsedTime);
    void IncreaseProductFraction(double value);
    void CreateProduct();
    /// Those on the line, oldest first.
    const std::vector<Ref<ProductController>>& Products() const { return _products; }
    void PlayWorkerPipeAnimation() { _view->PlayWorkerPipeAnimation(); }
    void RebindWorkerPipeAnimation() { _view->RebindWorkerPipeAnimation(); }

    // Buying and upgrading: WorkerControllerUpgrades.cpp.

    void Purchase();
    void ChangePurchaseState(WorkerPurchaseState state);
    /// Buys that many levels, or as many as are left. False when the player cannot pay.
    bool Upgrade(int level, UpgradeStepControlStepCount stepCount);
    bool AllowHasMinUpgradePrice() const;
    void ShowWorkerPopup();
    WorkerPopupData CreateWorkerPopupData();
    /// Has the open popup warn of the supply at the level that the step would reach.
    void SetTempAlertData(UpgradeStepControlStepCount step);
    bool IsTransporterBottleNecked() const;
    bool IsFactoryBottleNecked() const;
    bool IsBottleNecked() const { return IsTransporterBottleNecked() || IsFactoryBottleNecked(); }

    // Taps, heat and malfunctions: WorkerControllerTaps.cpp.

    /// Invites a tap for a while, unless the worker is broken or overheated.
    void ShowWorkerClickIndicatorAnimation(bool fromLoop);
    void HideWorkerClickIndicatorAnimation();
    void WorkerClickSpawnProduct();
    /// Does not heat the worker up.
    void WorkerClickSpawnProductForTutorial();

private:
    void Start() override;
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    WorkerDbo& Dbo() const { return *_model->Dbo(); }
    ProductController& SpawnProduct(float speedDuration);
    void CreateProduct(const ProductStateDbo& saved);
    void RestoreProducts();
    void SaveAndEndProducts();
    void OnProductSold(const ProductSoldEventArgs& e);

    void OnBtnPurchaseClick();
    void ReportPurchaseToTutorial() const;
    void SendPurchaseAnalytics() const;
    void CompletePurchase();
    void ShowPopupsAfterPurchase();
    bool ALlowShowReviewPopup() const;
    void ShowReviewPopup();
    void OnCapsuleOpened();
    void OnTutorialStepStart();
    void ShowFreeGemGift() const;
    double GetFreeRewardAmount() const;
    void OnSoftCurrencyChanged();
    void RefreshUpgradeArrow();
    void OnBtnUpgradeClick();
    void ApplyLevel(int level);
    int GetTargetLevel(UpgradeStepControlStepCount step) const;
    bool OnUpgradeComplete(int upgradeCount, UpgradeStepControlStepCount stepCount);
    void OnWorkerPopupHide();
    void OnRequestAlertPopupFactoryDbo(UpgradeStepControlStepCount step);

    void BeginTaps();
    void EndTaps();
    void InitAnimations();
    void EndAnimations();
    void PlayBounceAnimation();
    void OnBounceComplete();
    void PlayShakeAnimation();
    void StopShakeAnimation();
    void InitWorkerClick();
    void OfferTutorialClick();
    bool TrySpawnProductByClick();
    void ClearMechState(WorkerMechState state);
    void IncreaseWorkerHeatUp();
    void Overheat();
    void StartHeatUpState(WorkerHeatUpState state, int seconds);
    void OnHeatUpTimerStop();
    void ResetWorkerHeatUp();
    void OnShowMalfunctionRequested(const ShowWorkerMalfunctionIndicatorRequestedEventArgs& e);
    void OnFixClick(const Action& countTap);
    void OnHideMalfunctionRequested(const HideWorkerMalfunctionIndicatorRequestedEventArgs& e);

    Ref<FactoryController> _factoryController;
    Ref<WorkerPopup> _workerPopup;
    std::vector<Ref<ProductController>> _products;
    Shared<ZTimer> _workerClickTimer;
    Shared<ZTimer> _workerHeatUpTimer;
    Tween _bounceAnimationSequence;
    Tween _shakeAnimationSequence;
};

} // namespace vantrel
