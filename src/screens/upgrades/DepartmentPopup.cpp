/*
 * Runs a department popup from opening to closing. Open takes over the department's callbacks,
 * notes its level and attaches listeners; from then on a change of step or currency ends in
 * RefreshChilds, which prices and redraws the chosen step. Upgrade buys through the subclass's
 * OnUpgrade, then gives rewards, moves the tutorial on and redraws. OnHide settles the visit,
 * confirming rewards and sending level-up reports if something was bought. Tutorial actions go out
 * before ReportLesson, which looks for the step they lead to.
 */
#include "screens/upgrades/DepartmentPopup.h"

#include "backend/ServiceContainer.h"
#include "data/line/FactoryDataHelper.h"
#include "data/line/SectorDbo.h"
#include "data/tutorial/TutorialActionData.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/idle/IdleCashManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/widgets/ZButton.h"
#include "screens/CurrentSectorArt.h"
#include "screens/upgrades/LevelRewardControl.h"
#include "services/analytics/AnalyticService.h"
#include "services/haptics/HapticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/components/SectorCashIconComponent.h"

namespace vantrel {
namespace {

// A lesson's stages: what the tutorial waits for.
constexpr int TO_OPEN = 0;
// Added to Lesson.OpenStep, so a lesson's steps must be numbered consecutively: with OpenStep 20,
// the upgrade is awaited at 21, the closing at 22, and 23 is the step after the lesson.
constexpr int TO_UPGRADE = 1;
constexpr int TO_CLOSE = 2;
constexpr int LEARNED = 3;

// Shown by SetRequiredLevel in place of the real requirement while the lesson waits for an
// upgrade.
constexpr int LESSON_LEVEL = 10;

} // namespace

void DepartmentPopup::Bind(Binder& scene) {
    scene("TxtTitle", _txtTitle)("BtnHide", _btnHide)("ImgBg", _imgBg)("TxtLevel", _txtLevel);
    scene("BtnUpgrade", _btnUpgrade)("ImgUpgradeDisable", _imgUpgradeDisable)("ImgSectorCash", _imgSectorCash);
    scene("TxtUpgradeValue", _txtUpgradeValue)("BtnUpgrade/Label", _txtUpgradeBonus);
    scene("UpgradeStepControl", _upgradeStepControl)("RewardContainer", _levelReward);
    scene("Stage", _stageAnimator)("Confetti", _confetti);
}

void DepartmentPopup::Open(Department department) {
    _department = std::move(department);
    // The buttons get their names before the PopupShow action below, so a tutorial step it starts
    // can already find them.
    _btnUpgrade->Node().SetName(fmt::format("BtnUpgrade_{}_{}", _department.PopupName, _department.ButtonId));
    _btnHide->Node().SetName(fmt::format("BtnHide_{}_{}", _department.PopupName, _department.ButtonId));
    _initialLevel = _department.Dbo->Level;
    _totalUpgradePrice = 0;
    _isCompleteUpgrade = false;
    // Has to precede any purchase, because it records the reward total against which later rewards
    // are measured.
    _levelReward->Begin(_department.Type, _department.Dbo, _department.MaxLevel);
    _imgBg->SetSprite(CurrentSectorArt::GetScenery("Popup_Bg_"));
    CurrentSectorArt::ShowCoin(*_imgSectorCash, true);
    InitChilds();

    // Asked before the PopupShow action, which can move the lesson past TO_OPEN and make this
    // check fail.
    if (IsLessonAt(TO_OPEN))
        _selectedUpgradeStepCount = UpgradeStepControlStepCount::X10;
    _upgradeStepControl->SetData(_selectedUpgradeStepCount, _department.OnGetMaxUpgradeCount);

    // Before the step is drawn, which looks different once the lesson has moved on.
    if (_department.Type == DepartmentType::Worker || TutorialHelper::IsPartActive(TutorialPartId::Core))
        Managers().Tutorial->InvokeStepAction(TutorialActionDataPopupShow(_department.PopupName));
    ReportLesson(TO_UPGRADE, _department.Lesson.Opened);

    // Listening starts before the step control is shown, so that a step change raised by Show
    // already reaches RefreshChilds; nothing else in this method calls it.
    AddEvents();
    _upgradeStepControl->Show();
}

// The PopupHide action comes first because ReportLesson then checks whether the lesson has reached
// LEARNED.
void DepartmentPopup::OnHide() {
    Managers().Tutorial->InvokeStepAction(TutorialActionDataPopupHide(_department.PopupName));
    ReportLesson(LEARNED, _department.Lesson.Closed);
    // Runs once per visit however many purchases were made, so the reports carry the level at
    // closing. A visit without a purchase sends none of this.
    if (_isCompleteUpgrade) {
        _levelReward->ConfirmRewards();
        Analytics().Adjust->SendEvent_LevelUp(
            {.Source = std::string(ToString(_department.Type)), .Level = _department.Dbo->Level});
        SendLevelUp();
    }
    if (_department.OnPopupHide)
        _department.OnPopupHide();
    RemoveEvents();
    _upgradeStepControl->Hide();
}

void DepartmentPopup::OnAddEvents() {
    _btnHide->AddOnClickListener(this, &DepartmentPopup::OnBtnHideClick);
    _btnUpgrade->AddOnClickListener(this, &DepartmentPopup::OnBtnUpgradeClick);
    _upgradeStepControl->OnChangeUpgradeStepCount.Add(this, &DepartmentPopup::OnChangeUpgradeStepCount);
    // OnSoftCurrencyChanged is virtual, so a subclass's override is what gets called through this
    // pointer.
    Managers().Currency->OnSoftCurrencyChangedEvent.Add(this, &DepartmentPopup::OnSoftCurrencyChanged);
    Managers().Currency->OnHardCurrencyChangedEvent.Add(this, &DepartmentPopup::RefreshChilds);
}

void DepartmentPopup::OnRemoveEvents() {
    _btnHide->RemoveOnClickListener();
    _btnUpgrade->RemoveOnClickListener();
    _upgradeStepControl->OnChangeUpgradeStepCount.RemoveAll(this);
    Managers().Currency->OnSoftCurrencyChangedEvent.RemoveAll(this);
    Managers().Currency->OnHardCurrencyChangedEvent.RemoveAll(this);
}

void DepartmentPopup::InitChilds() {
    _txtLevel->SetText(std::to_string(_department.Dbo->Level));
    OnInitChilds();
}

void DepartmentPopup::RefreshChilds() {
    const int level = _department.Dbo->Level;
    const int levelCount = GetLevelCount();
    // Capped at the last level: at level 95 of 100 with a step of 10 the target is 100, and the
    // button reads "Level Up x5". At level 100 the label falls back to x1, but the button is then
    // hidden.
    const int targetLevel = std::min(level + levelCount, _department.MaxLevel);
    _upgradePrice = _department.OnGetUpgradePrice(targetLevel);
    _txtUpgradeValue->SetText(ZDoubleExtension::FormatDouble(_upgradePrice));
    _txtUpgradeBonus->SetText(fmt::format("Level Up x{}", std::max(1, targetLevel - level)));

    // Two separate states: at the last level the button gives way to the disabled image, while a
    // lack of cash leaves it visible but not interactible.
    const bool isAffordable = Managers().Currency->AllowBuyWithSoftCurrency(_upgradePrice);
    _imgUpgradeDisable->SetActive(!HasUpgrade());
    _btnUpgrade->Node().SetActive(HasUpgrade());
    _btnUpgrade->SetInteractible(isAffordable);
    _btnUpgrade->SetDisable(!isAffordable);

    // Gets the uncapped count; InitReward does its own capping for the reward amount.
    _levelReward->InitReward(levelCount);
    OnRefreshChilds(targetLevel);
}

bool DepartmentPopup::HasUpgrade() const {
    return _department.Dbo->Level < _department.MaxLevel;
}

void DepartmentPopup::SetRequiredLevel(Text& warning, int requiredLevel, std::string_view noun) const {
    // During the lesson the real requirement is ignored, so the banner appears even when
    // requiredLevel is 0.
    const int level = IsLessonAt(TO_UPGRADE) ? LESSON_LEVEL : requiredLevel;
    warning.SetText(fmt::format("{} Level {} needed!", level, noun));
    // Level 0 means no requirement. The text is written regardless, but hiding its parent keeps
    // "Level 0" from being seen.
    warning.Node().Parent()->SetActive(level != 0);
}

void DepartmentPopup::OnChangeUpgradeStepCount(vantrel::UpgradeStepControlStepCount step) {
    _selectedUpgradeStepCount = step;
    RefreshChilds();
}

void DepartmentPopup::OnBtnHideClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Hide();
}

void DepartmentPopup::OnBtnUpgradeClick() {
    Managers().Audio->PlayCommonButtonAudio();
    Services().Haptic->PlaySelectionHaptic();
    Upgrade();
}

void DepartmentPopup::Upgrade() {
    const DepartmentDbo& dbo = *_department.Dbo;
    const int levelCount = GetLevelCount();
    // Priced before OnUpgrade, since the purchase raises dbo.Level and the same call would then
    // price the next step.
    const double price = _department.OnGetUpgradePrice(std::min(dbo.Level + levelCount, _department.MaxLevel));
    // At the last level, or when the controller refuses, nothing is recorded, rewarded or redrawn.
    if (!HasUpgrade() || !OnUpgrade(levelCount))
        return;
    _isCompleteUpgrade = true;
    _totalUpgradePrice += price;
    _levelReward->GiveReward();
    // dbo refers to the live record, so the level passed here is the one after the purchase.
    Managers().Tutorial->InvokeStepAction(TutorialActionDataUpgradeDepartment(_department.Type, dbo.Id, dbo.Level));
    ReportLesson(TO_CLOSE, _department.Lesson.Upgraded);
    // RefreshChilds alone would leave the level number and the current figures at their old
    // values.
    InitChilds();
    RefreshChilds();
    _stageAnimator->Play("LevelUp");
    _confetti->Play();
}

bool DepartmentPopup::IsLessonAt(int stage) const {
    return TutorialHelper::IsStepInProgress(TutorialPartId::Core, _department.Lesson.OpenStep + stage);
}

// A stage is reported once the tutorial stands on it, which means the step before it is done.
// Hence the id sent to Firebase is one lower: with OpenStep 20, TO_UPGRADE reports step 20, the
// opening.
void DepartmentPopup::ReportLesson(int stage, std::string_view name) const {
    const bool isAtStage = IsLessonAt(stage);
    if (isAtStage) {
        Analytics().SendEvent(TutorialMainV2AnalyticEvent{.NameParam = std::string(name)});
        // The worker's lesson is the last.
        if (stage == LEARNED && _department.Type == DepartmentType::Worker)
            Analytics().SendEvent(
                TutorialMainV2AnalyticEvent{.NameParam = ZAnalyticEventNameParam::TutorialMainV2Complete});
    }
    // Lets an opening through to Firebase while the Core part runs even if the lesson is
    // elsewhere. The event sent above still needs the exact stage.
    const bool isReportedOpening = stage == TO_UPGRADE && _department.Lesson.IsEveryOpeningReported &&
                                   TutorialHelper::IsPartActive(TutorialPartId::Core);
    if (!isAtStage && !isReportedOpening)
        return;
    Analytics().Firebase->TutorialStepComplete({.PartId = "Core",
                                                .StepId = std::to_string(_department.Lesson.OpenStep + stage - 1),
                                                .StepName = std::string(name)});
}

// Level is the one at opening and LevelUpgraded the present one: a visit that goes from 12 to 22
// gives "12" and "22". Meant for the closing, when purchases are over. A sector id that is no
// number makes value() throw.
DepartmentPopup::Visit DepartmentPopup::DescribeVisit(const FactoryDbo& factory) const {
    return {.Level = std::to_string(_initialLevel),
            .LevelUpgraded = std::to_string(_department.Dbo->Level),
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a sector's id is its number
            .SectorId = ParseInt(factory.SectorDbo->Id).value(),
            .ProductionSpeed = FactoryDataHelper::GetRealFactoryProductionSpeed(factory),
            .EarningRate = Managers().IdleCash->GetEarningRate(false),
            .GemsEarn = _levelReward->RewardAmount()};
}

} // namespace vantrel
