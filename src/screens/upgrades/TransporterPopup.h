/*
 * Declares the spaceship popup and the data a caller must fill to open it. The popup reads its
 * records and callbacks through Data(), and it writes RequiredLevel back there after a successful
 * upgrade.
 */
#pragma once

#include "screens/upgrades/DepartmentPopup.h"

namespace vantrel {

class UpgradeFeatureInfoControl;
struct TransporterDbo;

// Both records are dereferenced without a test, so they must be set before the popup is shown. The
// figure callbacks take the level to evaluate, whereas OnUpgrade takes the number of levels to
// buy, and the two must not be swapped.
struct TransporterPopupData {
    Shared<vantrel::FactoryDbo> FactoryDbo;
    Shared<vantrel::TransporterDbo> TransporterDbo;
    std::function<int()> OnGetMaxUpgradeCount;
    std::function<double(int targetLevel)> OnGetUpgradePrice;
    std::function<double(int level)> OnGetMineralCapacity;
    std::function<double(int level)> OnGetMineralDeployPerSecond;
    std::function<float(int level)> OnGetMineralCollectPerSecond;
    // False means that nothing was bought, and the popup then skips its alert query.
    std::function<bool(int levelCount)> OnUpgrade;
    Action OnPopupHide;
    int RequiredLevel = 0; ///< What the supply asks for; 0 when the present level does.
};

/// Players know a transporter as a spaceship.
class TransporterPopup final : public WithData<DepartmentPopup, TransporterPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnInitChilds() override;
    void OnRefreshChilds(int targetLevel) override;
    bool OnUpgrade(int levelCount) override;
    void SendLevelUp() const override;

    Ref<UpgradeFeatureInfoControl> _featureInfoControlMineralCapacity;
    Ref<UpgradeFeatureInfoControl> _featureInfoControlMineralDeployPerSecond;
    Ref<UpgradeFeatureInfoControl> _featureInfoControlMineralCollectPerSecond;
    Ref<Text> _txtWarning;
};

} // namespace vantrel
