/*
 * Declares the factory's version of the department popup and the data its opener supplies, mostly
 * callbacks through which the popup asks for figures and buys levels.
 */
#pragma once

#include "screens/upgrades/DepartmentPopup.h"

namespace vantrel {

class UpgradeFeatureInfoControl;

struct FactoryPopupData {
    // The type is qualified because the member has the same name and would otherwise hide it.
    Shared<vantrel::FactoryDbo> FactoryDbo;
    std::function<int()> OnGetMaxUpgradeCount;
    std::function<double(int targetLevel)> OnGetUpgradePrice;
    std::function<double(int level)> OnGetUpgradeMineralCapacity;
    std::function<float(int level)> OnGetUpgradeProductLineSpeed;
    // Takes a number of levels, unlike the getters above, which take the level to reach. At level
    // 95 of 100 with a step of 10 they get 100, but this gets 10.
    std::function<bool(int levelCount)> OnUpgrade;
    Action OnPopupHide;
    int RequiredLevel = 0; ///< What the supply asks for; 0 when the present level does.
};

class FactoryPopup final : public WithData<DepartmentPopup, FactoryPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnInitChilds() override;
    void OnRefreshChilds(int targetLevel) override;
    bool OnUpgrade(int levelCount) override;
    void SendLevelUp() const override;

    Ref<Image> _imgGround;
    Ref<Image> _imgFactory;
    Ref<UpgradeFeatureInfoControl> _featureInfoControlProductLineSpeed;
    Ref<UpgradeFeatureInfoControl> _featureInfoControlMineralCapacity;
    Ref<Text> _txtWarning;
};

} // namespace vantrel
