/*
 * Fits the department popup to a factory. OnShow hands the callbacks from the popup's data to
 * Open, and the base class then calls back here to draw the factory's figures, buy levels and
 * report the visit. The factory record is shared with the base, so both see a new level as soon as
 * it is bought.
 */
#include "screens/upgrades/FactoryPopup.h"

#include "data/DepartmentType.h"
#include "data/line/FactoryDbo.h"
#include "economy/progress/AlertManager.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "screens/CurrentSectorArt.h"
#include "screens/upgrades/UpgradeFeatureInfoControl.h"
#include "services/analytics/AnalyticService.h"
#include "services/resources/ResourceUtil.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialStepId.h"
#include "ui/PopupName.h"

namespace vantrel {

REGISTER_COMPONENT(FactoryPopup);

void FactoryPopup::Bind(Binder& scene) {
    // The base binds the title, buttons and step control that Open and OnInitChilds use, so it
    // can't be left out.
    DepartmentPopup::Bind(scene);
    scene("ImgGround", _imgGround)("ImgFactory", _imgFactory)("TxtWarning", _txtWarning);
    scene("ProductLineSpeed", _featureInfoControlProductLineSpeed);
    scene("MineralCapacity", _featureInfoControlMineralCapacity);
}

void FactoryPopup::OnShow() {
    using namespace ZAnalyticEventNameParam;
    const FactoryPopupData& data = Data();
    // Lesson leaves IsEveryOpeningReported at false, so an opening is reported only when the
    // tutorial has just reached the lesson's upgrade step.
    Open({.Type = DepartmentType::Factory,
          .PopupName = PopupName::FactoryPopup,
          .Dbo = data.FactoryDbo,
          .MaxLevel = data.FactoryDbo->MaxLevel,
          .ButtonId = data.FactoryDbo->Id,
          .Lesson = {CoreTutorialStepId::Step_13, TutorialMainV2Factory1PopupOpen,
                     TutorialMainV2Factory1UpgradeComplete, TutorialMainV2Factory1PopupClose},
          .OnGetMaxUpgradeCount = data.OnGetMaxUpgradeCount,
          .OnGetUpgradePrice = data.OnGetUpgradePrice,
          .OnPopupHide = data.OnPopupHide});
}

// Runs at opening and again after each purchase, so the current speed and capacity follow the new
// level.
void FactoryPopup::OnInitChilds() {
    const FactoryDbo& factory = *Data().FactoryDbo;
    _imgGround->SetSprite(CurrentSectorArt::GetScenery("Ground_Tiled_"));
    _imgFactory->SetSprite(CurrentSectorArt::GetSprite(ResourceUtil::GetFactorySpriteInfo(factory.Id)));
    _txtTitle->SetText(fmt::format("Factory #{}", factory.GetFactoryNo()));
    _featureInfoControlProductLineSpeed->SetCurrentValue(factory.ProductLineSpeed);
    _featureInfoControlMineralCapacity->SetCurrentValue(factory.MineralCapacity);
}

void FactoryPopup::OnRefreshChilds(int targetLevel) {
    const FactoryPopupData& data = Data();
    const FactoryDbo& factory = *data.FactoryDbo;
    // The callbacks give the whole figure at the target level, and Gain turns it into the
    // increase: a speed of 2 that would become 2.5 shows 0.5. At the last level it is 0.
    _featureInfoControlProductLineSpeed->SetIncValue(
        Gain(data.OnGetUpgradeProductLineSpeed(targetLevel), factory.ProductLineSpeed));
    _featureInfoControlMineralCapacity->SetIncValue(
        Gain(data.OnGetUpgradeMineralCapacity(targetLevel), factory.MineralCapacity));
    SetRequiredLevel(*_txtWarning, data.RequiredLevel, "Factory");
}

bool FactoryPopup::OnUpgrade(int levelCount) {
    FactoryPopupData& data = Data();
    if (!data.OnUpgrade(levelCount))
        return false;
    // Asked again only after a successful purchase, because the new level may already meet the
    // requirement. The result is stored in the popup's data, where the RefreshChilds that follows
    // picks it up for the warning.
    data.RequiredLevel = Managers().Alert->GetInsufficiencyAlertData(data.FactoryDbo).RequiredFactoryLevel;
    return true;
}

void FactoryPopup::SendLevelUp() const {
    const FactoryDbo& factory = *Data().FactoryDbo;
    auto report = LevelUpReport<AnalyticEventDataFactoryLevelUp>(factory);
    report.FactoryId = factory.GetFactoryNo();
    Analytics().Firebase->FactoryLevelUp(report);
}

} // namespace vantrel
