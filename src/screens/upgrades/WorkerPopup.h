/*
 * Declares a worker's popup and the data that opens it. The caller supplies the records, the
 * callbacks that answer for other levels, and a first set of alert data. The popup asks for later
 * alert data through a callback and is given it through ChangeAlertData, so the caller has to keep
 * that way back open while the popup is shown.
 */
#pragma once

#include "economy/progress/AlertManager.h"
#include "screens/upgrades/DepartmentPopup.h"

namespace vantrel {

class Slider;
class UpgradeFeatureInfoControl;
class UpgradeFeatureInfoControlWithBoost;
class WarningBarView;
enum class WarningBarType;
struct ResearchProductCompleteEventArgs;
struct ShowWorkerMalfunctionIndicatorRequestedEventArgs;
struct WarningData;
struct WorkerDbo;

// The popup dereferences both the factory and the worker, and calls its callbacks, without testing
// them, so they must be filled in. The neighbours are the records that may stay empty.
struct WorkerPopupData {
    Shared<vantrel::FactoryDbo> FactoryDbo;
    Shared<vantrel::WorkerDbo> WorkerDbo;
    std::function<int()> OnGetMaxUpgradeCount;
    std::function<double(int targetLevel)> OnGetUpgradePrice;
    // The three figure callbacks take the level to evaluate, not the number of levels to add.
    std::function<double(int level)> OnGetMaxProcessedMineralPerSecond;
    std::function<double(int level)> OnGetProductSoftValue;
    std::function<float(int level)> OnGetProductProduceCountPerSecond;
    std::function<bool(int levelCount, UpgradeStepControlStepCount)> OnUpgrade;
    Action OnPopupHide;
    /// The controller answers with the popup's ChangeAlertData.
    std::function<void(UpgradeStepControlStepCount)> OnRequestAlertPopupFactoryDbo;
    // ChangeAlertData overwrites this while the popup is open, and both bars take their required
    // level from it.
    InsufficiencyAlertData AlertData;
    Shared<vantrel::WorkerDbo> NextWorkerDbo; ///< Either neighbour may be empty.
    Shared<vantrel::WorkerDbo> PreviousWorkerDbo;

    // How the worker ranks in its factory.
    bool IsLowestCost = false;
    bool IsLowestMineralReq = false;
    bool IsExpensiveProduct = false;
    bool IsHighestGain = false;
    bool HasWarning = false;
};

/// Beside the upgrade it shows the worker's product, and how the factory's supply would bear the chosen step.
class WorkerPopup final : public WithData<DepartmentPopup, WorkerPopupData> {
public:
    void Bind(Binder& scene) override;

    /// Asks for fresh alert data if the chosen step has come to stand for other levels.
    void CheckMaxState();
    // Stores the data and redraws both bars at once, so the caller need not call SetWarning
    // afterwards.
    void ChangeAlertData(InsufficiencyAlertData alertData);
    /// Draws both warning bars.
    void SetWarning();

private:
    void OnShow() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnInitChilds() override;
    void OnRefreshChilds(int targetLevel) override;
    bool OnUpgrade(int levelCount) override;
    void SendLevelUp() const override;
    void OnChangeUpgradeStepCount(vantrel::UpgradeStepControlStepCount step) override;
    void OnSoftCurrencyChanged() override;

    void RefreshWarning();
    // Computed from the records at each call, so a result should not be kept across an upgrade.
    WarningData GetWarningData(WarningBarType type) const;
    void DrawWarningBar(WarningBarView& bar, WarningBarType type, int requiredLevel) const;
    // The factory's total need if the chosen step were bought, with the target held at the
    // worker's top level.
    double CalculateGhostArrowValue() const;

    void InitProduct();
    // Hides the slider and stops there unless this product is being researched.
    void InitProductSlider();
    // Relies on the range that InitProductSlider has set.
    void OnResearchTimerTick();
    void OnResearchProductComplete(const ResearchProductCompleteEventArgs& e);
    void ShowResearch();
    void ShowProductInfoPopup();

    void Navigate(Shared<WorkerDbo> neighbour);
    // Swaps the navigation for the malfunction display, or back.
    void SetMalfunction(bool isBroken);
    void OnShowWorkerMalfunctionIndicatorRequested(const ShowWorkerMalfunctionIndicatorRequestedEventArgs& e);

    Ref<Image> _imgWorker;
    Ref<UpgradeFeatureInfoControl> _featureInfoControlMaxProcessedMineralPerSecond;
    Ref<UpgradeFeatureInfoControlWithBoost> _featureInfoControlProductSoftValue;
    Ref<UpgradeFeatureInfoControl> _featureInfoControlProductProduceCountPerSecond;
    Ref<ZButton> _btnProductInfo;
    Ref<vantrel::Node> _imgUpgradeRequired;
    Ref<WarningBarView> _transporterWarningBar;
    Ref<WarningBarView> _factoryWarningBar;

    Ref<ZButton> _btnProduct;
    Ref<vantrel::Node> _btnMaxProduct;
    Ref<Image> _imgProduct;
    Ref<Text> _txtProductLevel;
    Ref<Text> _txtProductName;
    // Its maximum is the length of the research, and the value rises toward it.
    Ref<Slider> _sliderResearch;
    Ref<Text> _txtRemainingTime;

    Ref<ZButton> _btnNavigateNext;
    Ref<ZButton> _btnNavigatePrevious;
    Ref<vantrel::Node> _navigationContainer;
    Ref<vantrel::Node> _workerMalfunctionContainer;

    // The price at the last CheckMaxState, which alone reads and writes it. Starting at 0, it
    // makes the first price other than 0 count as a change.
    double _cachedUpgradePrice = 0;
};

} // namespace vantrel
