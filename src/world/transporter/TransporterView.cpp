/*
 * Shows the ship's state and passes button taps on to the controller. The controller calls the
 * animation methods when a state is entered, and SetState at each step that leaves a phase
 * unfinished. The load bar runs on its own tween, which SetState starts once per delivery. What
 * the buttons and the arrow show depends on the tutorial's progress, the player's cash and the
 * level, so RefreshTutorial has to follow a change of step.
 */
#include "world/transporter/TransporterView.h"

#include "data/line/FactoryDbo.h"
#include "data/line/SectorDataHelper.h"
#include "data/tutorial/TutorialActionData.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "framework/widgets/ZButton.h"
#include "services/analytics/events/ZAnalyticEventNameParam.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "world/CoreTutorial.h"
#include "world/Department.h"
#include "world/transporter/TransporterModel.h"
#include "world/transporter/TransporterShipAnimView.h"

namespace vantrel {

REGISTER_COMPONENT(TransporterView);

void TransporterView::Bind(Binder& scene) {
    scene("Ship", _shipAnimView)("BtnUpgrade", _btnUpgrade)("BtnStart", _btnStart)("BtnUpgrade/Label", _txtLevel);
    scene("SliderDeploy", _slider)("UpgradeArrow", _goUpgradeArrow)("ImgExclamation", _imgExclamationTransporter);
}

void TransporterView::OnBegin() {
    const std::string& factoryId = _model->CurrentFactoryDbo->Id;
    _btnStart->Node().SetName("BtnStart_Transporter_" + factoryId);
    _btnUpgrade->Node().SetName("BtnUpgrade_Transporter_" + factoryId);
    Node().SetActive(true);
    _slider->Node().SetActive(false);
    Refresh();
    if (!SectorDataHelper::IsFirstSector())
        _btnStart->Node().SetActive(false);
    AddEvents();
}

void TransporterView::OnEnd() {
    RemoveEvents();
    Node().SetActive(false);
    _model = nullptr;
}

void TransporterView::OnRefresh() {
    _txtLevel->SetText(LevelLabel(*_model->Dbo()));
    // Needed after an upgrade as well, since both speeds are worked out from the record: a base
    // loading time of 4 over a present 2 doubles the beam's speed.
    _shipAnimView->ChangeAnimationSpeed(_model->GetCollectSpeedModifier(), _model->GetDeploySpeedModifier());
}

void TransporterView::OnAddEvents() {
    _btnStart->AddOnClickListener(this, &TransporterView::OnBtnStartClick);
    _btnUpgrade->AddOnClickListener(this, &TransporterView::OnBtnUpgradeClick);
}

void TransporterView::OnRemoveEvents() {
    _btnStart->RemoveOnClickListener();
    _btnUpgrade->RemoveOnClickListener();
}

void TransporterView::SetState(TransporterState state) {
    // The flag lets only the first Deploy of a delivery start the bar, and Collect arms it again.
    // For Deploy, Deploy, Collect, Deploy the bar starts at the first and the fourth call.
    if (state == TransporterState::Collect)
        _onDeploying = false;
    else if (state == TransporterState::Deploy && !std::exchange(_onDeploying, true))
        RunDeploySlider();
}

void TransporterView::RunDeploySlider() {
    // A run still going would write its values into the new bar and hide it on completing.
    _sliderRun.Kill();
    _slider->Node().SetActive(true);
    _slider->SetValue(1);
    // Read once, so an upgrade during the delivery does not change the pace of this run. The even
    // fall from 1 to 0 matches a delivery at a constant rate.
    const auto seconds = static_cast<float>(_model->Dbo()->GetTotalMineralDeployTime());
    _sliderRun = Tweens::Value(this, 1, 0, seconds, [this](float value) { _slider->SetValue(value); })
                     .Ease(Ease::Linear)
                     .OnComplete(this, [this] { _slider->Node().SetActive(false); });
}

void TransporterView::PlayIdleAnimation() {
    _shipAnimView->PlayIdleAnim();
}

void TransporterView::PlayDeployAnimation() {
    _shipAnimView->PlayDeployAnim();
}

void TransporterView::PlayCollectAnimation() {
    _shipAnimView->PlayCollectAnim();
}

void TransporterView::PlayCollectLoopAnimation() {
    _shipAnimView->PlayLoopCollect();
}

void TransporterView::PlayEnterAnimation() {
    _shipAnimView->PlayEnterAnim();
}

void TransporterView::PlayExitAnimation() {
    _shipAnimView->PlayExitAnim();
}

void TransporterView::BottleneckExclamationTransporter(InsufficiencyAlertState state) {
    _imgExclamationTransporter->SetActive(state == InsufficiencyAlertState::Transporter ||
                                          state == InsufficiencyAlertState::FactoryAndTransporter);
}

void TransporterView::SetUpgradeArrowVisibility(bool visible) {
    // Callers decide whether the price can be paid; the level and tutorial limits are applied here
    // for all of them.
    _goUpgradeArrow->SetActive(visible && _model->Dbo()->Level < _model->Dbo()->MaxLevel && !CoreTutorial::IsActive());
}

void TransporterView::RefreshTutorial() {
    // Any active tutorial counts here, while the controller's OnBegin also asks for the core
    // tutorial.
    const bool isGuided = TutorialHelper::IsActive();
    if (!isGuided || CoreTutorial::IsStepComplete(4))
        _btnStart->Node().SetActive(false);
    // In a tutorial the upgrade button waits for step 9. The arrow follows the same condition, so
    // it cannot point at a hidden button.
    const bool allowUpgrade = !isGuided || CoreTutorial::IsStepComplete(9);
    _btnUpgrade->Node().SetActive(allowUpgrade);
    SetUpgradeArrowVisibility(allowUpgrade && Managers().Currency->SoftCurrencyValue() >= _model->MinUpgradePrice);
}

void TransporterView::OnBtnStartClick() {
    const FactoryDbo& factory = *_model->CurrentFactoryDbo;
    Managers().Audio->PlayCommonButtonAudio();
    Managers().Tutorial->InvokeStepAction(TutorialActionDataTransporterStart(factory.Id));
    // Has to precede OnBtnStartClickEvent: the controller answers that event by choosing the
    // ship's state from the steps reached, and sets none by itself.
    CoreTutorial::SendStepCompleted(4, "Transporter1Start");
    // The main event is kept to the factory in slot 0 of the first sector, while the step above is
    // reported for whichever ship is started.
    if (SectorDataHelper::IsFirstSector() && factory.SlotIndex == 0 && CoreTutorial::IsActive())
        CoreTutorial::SendMainEvent(ZAnalyticEventNameParam::TutorialMainV2Transporter1Start);
    OnBtnStartClickEvent();
}

void TransporterView::OnBtnUpgradeClick() {
    Managers().Audio->PlayCommonButtonAudio();
    OnBtnUpgradeClickEvent();
}

} // namespace vantrel
