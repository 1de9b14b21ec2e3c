/*
 * Shows the base station: scenery, upgrade button with price, progress slider, reward row and
 * astronaut. StartFactorySequence opens the controls for a group of levels, and each completed
 * upgrade moves the slider. The group's last upgrade fills the slider, which then hides the
 * controls, while the unlocked planet sends the astronaut away and the station closes behind it.
 * The price on the button and the check whether an upgrade is allowed share the value stored in
 * the model.
 */
#include "world/basestation/BaseStationView.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/progress/BaseStationManager.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "framework/log/ZEventExtension.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/widgets/ZButton.h"
#include "services/haptics/HapticService.h"
#include "services/resources/ResourceUtil.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "ui/components/SectorCashIconComponent.h"
#include "ui/rewards/BaseStationRewardItem.h"
#include "world/SectorArt.h"
#include "world/basestation/BaseStationAstronoutAnimView.h"

namespace vantrel {

namespace {

constexpr float SLIDER_SECONDS = 0.4f;

} // namespace

REGISTER_COMPONENT(BaseStationView);

void BaseStationView::Bind(Binder& scene) {
    scene(".", _baseStationAnimator)("Astronaut", _astronoutAnimView)("Sky", _imgSky)("Ground", _imgGround);
    scene("Controls", _contentCanvasGroup)("Progress", _sliderProgress)("Rewards", _baseStationRewardItems);
    scene("BtnUpgrade_BaseStation", _btnUpgrade)("TxtPrice", _txtUpgradeLevel)("ImgSectorCash", _imgSectorCash);
    scene("UpgradeArrow", _upgradeArrow);
}

void BaseStationView::OnBegin() {
    Init();
    AddEvents();
}

void BaseStationView::OnEnd() {
    // Stopped first, since its callbacks work on the slider and the controls.
    _sliderTween.Kill();
    // The items subscribe in their own Begin, which RefreshRewardData calls, so they are released
    // here one by one.
    for (const auto& item : _baseStationRewardItems)
        item->RemoveEvents();
    RemoveEvents();
}

void BaseStationView::OnAddEvents() {
    _btnUpgrade->AddOnClickListener(this, &BaseStationView::OnBtnUpgradeClick);
    _astronoutAnimView->OnAstronoutDisappearAnimCompleteEvent.Add(this, &BaseStationView::OnDisappearAnimComplete);
}

void BaseStationView::OnRemoveEvents() {
    _btnUpgrade->RemoveOnClickListener();
    _astronoutAnimView->OnAstronoutDisappearAnimCompleteEvent.RemoveAll(this);
}

void BaseStationView::Init() {
    InitScenery();
    InitTexts();
    _imgSectorCash->Show({.SectorId = Repositories().Sector->CurrentSector()->Id, .OutlineVisible = true});
    _sliderProgress->SetRange(0, static_cast<float>(_model->Dbo()->UpgradeCountPerFactory));
    _sliderProgress->SetValue(GetCurrentLevel(true));
    SetRewardData();
    // The controls stay closed until StartFactorySequence; the controller reads this state to
    // decide whether it may start one.
    SetContentVisible(false);
    SetUpgradeState();
    _baseStationIsOpened = false;
}

void BaseStationView::InitScenery() {
    _imgSky->SetSprite(SectorSprite(ResourceUtil::GetFactoryBackgroundSpriteInfo("Factory_Background_")));
    _imgGround->SetSprite(SectorSprite(ResourceUtil::GetFactoryBackgroundSpriteInfo("Ground_Tiled_")));
}

void BaseStationView::InitTexts() {
    // GetUpgradePrice also stores the price in the model, where AllowUpgrade reads it. After a
    // level change this must therefore run before SetUpgradeState, or the button would be judged
    // by the old price.
    _txtUpgradeLevel->SetText(ZDoubleExtension::FormatDouble(_model->GetUpgradePrice(_model->Dbo()->Level + 1)));
}

void BaseStationView::OpenBaseStation() {
    _baseStationAnimator->Play("BaseStationOpenAnim");
}

void BaseStationView::StartFactorySequence() {
    // Cleared before SetUpgradeState below, which would otherwise keep the button disabled.
    _didPlanetUnlockedOnLastUpgrade = false;
    _sliderProgress->SetValue(GetCurrentLevel(true));
    SetRewardData();
    InitTexts();
    SetUpgradeState();
    SetContentVisible(true);
    _astronoutAnimView->PlayAstronoutLoopAnimation();
}

void BaseStationView::OnPlanetUnlocked() {
    // Blocks the button whatever the player can pay, until the next group starts.
    _didPlanetUnlockedOnLastUpgrade = true;
    SetUpgradeState();
    _astronoutAnimView->PlayAstronoutDisappearAnimation();
}

void BaseStationView::OnBaseStationUpgradeCompleted() {
    const BaseStationDbo& station = *_model->Dbo();
    // At the end of a group the price and button are left alone, as the next price belongs to a
    // group that is not open yet. With 5 per factory, level 7 updates them and level 10 does not.
    if (station.Level % station.UpgradeCountPerFactory != 0) {
        InitTexts();
        SetUpgradeState();
    }
    MoveSlider();
}

void BaseStationView::RefreshRewardData(int factoryIndex) {
    const BaseStationDbo& station = *_model->Dbo();
    // The level before the group's first, as the loop increments before use: group 1 with 5 per
    // factory starts at 5, so the first item gets level 6.
    int level = factoryIndex * station.UpgradeCountPerFactory;
    for (const auto& item : _baseStationRewardItems) {
        const Shared<RewardDbo> reward = station.GetRewardDbo(++level);
        // Claimed is worked out from the station's level and written into the shared reward. At
        // level 7, the rewards of 6 and 7 become claimed and that of 8 does not.
        if (reward)
            reward->Claimed = station.Level >= level;
        item->SetRewardDbo(reward);
        item->Begin();
    }
    RefreshRewardVisibilityState();
}

void BaseStationView::RefreshRewardVisibilityState() {
    for (const auto& item : _baseStationRewardItems)
        item->SetVisible(Services().PlayFab->AllowRequest());
}

bool BaseStationView::IsRewardVisible(int slot) const {
    // The range is checked first, so a slot beyond the row counts as not visible instead of
    // reaching at().
    return slot < std::ssize(_baseStationRewardItems) && _baseStationRewardItems.at(slot)->IsActiveAndEnabled();
}

void BaseStationView::PlayRewardAnimation(const Shared<RewardDbo>& reward, int slot) {
    // A group may be configured to be longer than the row.
    if (slot >= std::ssize(_baseStationRewardItems))
        return;
    BaseStationRewardItem& item = *_baseStationRewardItems.at(slot);
    // Redraws the card with the reward's present state before the fly-in starts.
    item.ChangeRewardDbo(reward);
    item.RewardAnimView().PlayAnimation();
}

// Both values change together: a transparent group that stayed interactable would count as open
// for the controller.
void BaseStationView::SetContentVisible(bool visible) {
    _contentCanvasGroup->Alpha = visible ? 1 : 0;
    _contentCanvasGroup->Interactable = visible;
}

void BaseStationView::SetUpgradeState() {
    const bool allowed = AllowUpgrade();
    _btnUpgrade->SetInteractible(allowed);
    _btnUpgrade->SetDisable(!allowed);
    _upgradeArrow->SetActive(allowed);
}

bool BaseStationView::AllowUpgrade() const {
    const BaseStationDbo& station = *_model->Dbo();
    // This runs at every sale, so it takes the price that is on the button instead of working it out again.
    return !_didPlanetUnlockedOnLastUpgrade &&
           Managers().BaseStation->AllowUpgrade(station.Level + 1, _model->InitPrice());
}

// A level that ends one group also begins the next, and forInitialize decides which is meant. With
// 5 per factory, level 10 gives 0 when a group is set up and 5 when the slider moves after an
// upgrade; level 7 gives 2 either way. At the highest level the bar is full in both cases, since
// no group follows.
float BaseStationView::GetCurrentLevel(bool forInitialize) const {
    const BaseStationDbo& station = *_model->Dbo();
    const int inGroup = station.Level % station.UpgradeCountPerFactory;
    const bool isFull = station.Level == station.GetMaxLevel() || (inGroup == 0 && !forInitialize);
    return static_cast<float>(isFull ? station.UpgradeCountPerFactory : inGroup);
}

void BaseStationView::MoveSlider() {
    const float target = GetCurrentLevel(false);
    _sliderTween.Kill();
    // Starts from the value on screen, so an upgrade bought during a slide carries on from there
    // without a jump.
    _sliderTween = Tweens::Value(this, _sliderProgress->Value(), target, SLIDER_SECONDS,
                                 [this](float value) { _sliderProgress->SetValue(value); });
    // A full bar ends the group, and the controls go once the player has seen it fill.
    if (target >= _sliderProgress->MaxValue())
        _sliderTween.OnComplete(this, [this] { SetContentVisible(false); });
}

void BaseStationView::OnBtnUpgradeClick() {
    Managers().Audio->PlayCommonButtonAudio();
    Services().Haptic->PlaySelectionHaptic();
    OnBtnUpgradeClickEvent();
}

void BaseStationView::OnDisappearAnimComplete() {
    // Listeners hear of the disappearance before the closing animation starts.
    OnAstronoutDisappearAnimCompleteEvent();
    _baseStationAnimator->Play("BaseStationCloseAnim");
}

void BaseStationView::OnClipEvent(std::string_view name) {
    if (name == "OnBaseStationOpenAnimComplete") {
        // Set before the event is raised, so that listeners already find the station open; closing
        // keeps the same order.
        _baseStationIsOpened = true;
        ZEventExtension::Raise(OnOpenAnimCompleteEvent, this);
    } else if (name == "OnBaseStationCloseAnimComplete") {
        _baseStationIsOpened = false;
        OnCloseAnimCompleteEvent();
    }
}

} // namespace vantrel
