/*
 * Fills the shared department popup with the figures of one spaceship. OnShow hands Open the
 * transporter's record, its level limit, the tutorial entries and the price callbacks, and the
 * other overrides supply what differs from department to department. Present figures are read from
 * the TransporterDbo, while the gains come from callbacks in the popup data. After a purchase the
 * required level is asked for again and stored in that same data, where the next refresh finds it.
 */
#include "screens/upgrades/TransporterPopup.h"

#include "data/DepartmentType.h"
#include "data/line/FactoryDbo.h"
#include "data/line/TransporterDbo.h"
#include "economy/progress/AlertManager.h"
#include "engine/core/Text.h"
#include "engine/render/Text.h"
#include "screens/upgrades/UpgradeFeatureInfoControl.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialStepId.h"
#include "ui/PopupName.h"

#include <cmath>

namespace vantrel {

REGISTER_COMPONENT(TransporterPopup);

void TransporterPopup::Bind(Binder& scene) {
    DepartmentPopup::Bind(scene);
    scene("MineralCapacity", _featureInfoControlMineralCapacity)("TxtWarning", _txtWarning);
    scene("MineralDeployPerSecond", _featureInfoControlMineralDeployPerSecond);
    scene("MineralCollectPerSecond", _featureInfoControlMineralCollectPerSecond);
}

void TransporterPopup::OnShow() {
    using namespace ZAnalyticEventNameParam;
    const TransporterPopupData& data = Data();
    // The button is identified by the factory's id, not by the transporter's own.
    Open({.Type = DepartmentType::Transporter,
          .PopupName = PopupName::TransporterPopup,
          .Dbo = data.TransporterDbo,
          .MaxLevel = data.TransporterDbo->MaxLevel,
          .ButtonId = data.FactoryDbo->Id,
          .Lesson = {.OpenStep = CoreTutorialStepId::Step_10,
                     .Opened = TutorialMainV2Transporter1PopupOpen,
                     .Upgraded = TutorialMainV2Transporter1UpgradeComplete,
                     .Closed = TutorialMainV2Transporter1PopupClose,
                     .IsEveryOpeningReported = true},
          .OnGetMaxUpgradeCount = data.OnGetMaxUpgradeCount,
          .OnGetUpgradePrice = data.OnGetUpgradePrice,
          .OnPopupHide = data.OnPopupHide});
}

void TransporterPopup::OnInitChilds() {
    const TransporterDbo& ship = *Data().TransporterDbo;
    // SlotIndex counts from zero, so slot 0 is titled "Spaceship #1".
    _txtTitle->SetText(fmt::format("Spaceship #{}", ship.SlotIndex + 1));
    _featureInfoControlMineralCapacity->SetCurrentValue(ship.MineralCapacity);
    _featureInfoControlMineralDeployPerSecond->SetCurrentValue(ship.MineralDeployCountPerSecond);
    // This row shows CollectTime, so OnRefreshChilds has to measure the gain against that same
    // field.
    _featureInfoControlMineralCollectPerSecond->SetCurrentValue(ship.CollectTime);
}

void TransporterPopup::OnRefreshChilds(int targetLevel) {
    const TransporterPopupData& data = Data();
    const TransporterDbo& ship = *data.TransporterDbo;
    // Each gain sets the callback's figure for targetLevel against the field that OnInitChilds
    // printed. If one of the two changes its source, the "+" text no longer belongs to the value
    // beside it.
    _featureInfoControlMineralCapacity->SetIncValue(Gain(data.OnGetMineralCapacity(targetLevel), ship.MineralCapacity));
    _featureInfoControlMineralDeployPerSecond->SetIncValue(
        Gain(data.OnGetMineralDeployPerSecond(targetLevel), ship.MineralDeployCountPerSecond));
    _featureInfoControlMineralCollectPerSecond->SetIncValue(
        Gain(data.OnGetMineralCollectPerSecond(targetLevel), ship.CollectTime));
    SetRequiredLevel(*_txtWarning, data.RequiredLevel, "Spaceship");
}

bool TransporterPopup::OnUpgrade(int levelCount) {
    TransporterPopupData& data = Data();
    // A refused purchase leaves before the alert query, so RequiredLevel and the warning keep
    // their state.
    if (!data.OnUpgrade(levelCount))
        return false;
    // The new level may have met the earlier demand, so the stored requirement is replaced rather
    // than kept from the opening.
    data.RequiredLevel = Managers().Alert->GetInsufficiencyAlertData(data.FactoryDbo).RequiredTransporterLevel;
    return true;
}

void TransporterPopup::SendLevelUp() const {
    auto report = LevelUpReport<AnalyticEventDataTransporterLevelUp>(*Data().FactoryDbo);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a transporter's id is its number
    report.TransporterId = ParseInt(Data().TransporterDbo->Id).value();
    // The fraction is dropped toward zero, so 2.9 gems are reported as 2. This touches the local
    // report and not the amount that the popup holds.
    report.GemsEarn = std::trunc(report.GemsEarn);
    Analytics().Firebase->TransporterLevelUp(report);
}

} // namespace vantrel
