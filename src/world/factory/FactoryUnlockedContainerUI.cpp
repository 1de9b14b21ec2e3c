/*
 * Runs the part of a factory that is visible after its unlock: building picture, labels, upgrade
 * button, storage display and unlock effects. OnShow may run again without a hide in between, so
 * it removes the handlers before it adds them. OnRefresh keeps the level label current, and slider
 * calls go on to the storage display. The exploding-animation test chooses between two looks, both
 * on showing and on unlocking.
 */
#include "world/factory/FactoryUnlockedContainerUI.h"

#include "backend/ServiceContainer.h"
#include "data/Config.h"
#include "data/line/SectorDbo.h"
#include "engine/animation/Particles.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZEventExtension.h"
#include "framework/widgets/ZButton.h"
#include "services/abtesting/ABTestingService.h"
#include "services/resources/ResourceUtil.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialManager.h"
#include "ui/effects/ShakeComponent.h"
#include "world/CoreTutorial.h"
#include "world/Department.h"
#include "world/SectorArt.h"
#include "world/factory/FactoryAnimViews.h"
#include "world/factory/FactoryModel.h"
#include "world/factory/FactoryStorageUI.h"

namespace vantrel {

REGISTER_COMPONENT(FactoryUnlockedContainerUI);

namespace {

constexpr float SHAKE_DURATION = 0.25f;

bool IsExplodingVariant() {
    // A player without a record for this test gets the ordinary look, as a null result counts as
    // no.
    const auto test = Services().ABTesting->GetABTestingDbo<ABExplodingAnimationDbo>(ABTestingId::ExplodingAnimation);
    return test && test->ExplodingEnable;
}

} // namespace

void FactoryUnlockedContainerUI::Bind(Binder& scene) {
    scene("Storage", _storageUI)("TxtFactory", _txtFactory)("TxtSector", _txtSector)("ImgFactory", _imgFactory);
    scene("BtnUpgradeFactory", _btnUpgrade)("BtnUpgradeFactory/Label", _txtLevel);
    scene("../Clouds", _cloudsAnimView)("../Wind", _windAnimView)("Pump", _factoryPumpAnimView);
    scene(".", _factoryUnlockedAnimView)("Sparkles", _sparkleAnimView)("ExplodingParticles", _explodingParticles);
}

void FactoryUnlockedContainerUI::OnShow() {
    const FactoryDbo& dbo = *Data().Model->Dbo();
    _imgFactory->SetSprite(SectorSprite(ResourceUtil::GetPrefix_Image(dbo.Id)));
    SetTexts();
    if (!IsExplodingVariant()) {
        _cloudsAnimView->PlayCloudAnimation(dbo.SlotIndex);
        _windAnimView->PlayWindAnimation(dbo.SlotIndex);
    }
    _storageUI->Show({.Model = Data().Model});

    // Every redraw of the factory's state shows the container again.
    RemoveEvents();
    _btnUpgrade->AddOnClickListener(this, &FactoryUnlockedContainerUI::OnBtnUpgradeClick);
    _factoryUnlockedAnimView->OnUnlockFinishedEvent.Add(this, &FactoryUnlockedContainerUI::OnUnlockFinished);
    _sparkleAnimView->AddEvents();
}

void FactoryUnlockedContainerUI::OnRefresh() {
    // The view also refreshes this container for a locked factory, which may not have given it any
    // data.
    if (!HasData())
        return;
    _storageUI->Refresh();
    if (_shownLevel != Data().Model->Dbo()->Level)
        SetTexts();
}

void FactoryUnlockedContainerUI::OnHide() {
    RemoveEvents();
}

// Has to undo each registration made in OnShow; one left out here would be added again on top by
// the next show.
void FactoryUnlockedContainerUI::RemoveEvents() {
    _btnUpgrade->RemoveOnClickListener();
    _factoryUnlockedAnimView->OnUnlockFinishedEvent.RemoveAll(this);
    _sparkleAnimView->RemoveEvents();
}

void FactoryUnlockedContainerUI::SetTexts() {
    const FactoryDbo& dbo = *Data().Model->Dbo();
    _txtFactory->SetText(fmt::format("FACTORY {}", dbo.GetFactoryNo()));
    _txtSector->SetText("SECTOR " + dbo.SectorDbo->Id);
    _txtLevel->SetText(LevelLabel(dbo));
    _shownLevel = dbo.Level;
}

// Calls without data are dropped here, because the storage display reads its model without asking.
void FactoryUnlockedContainerUI::MoveSlider(double current, double max) {
    if (HasData())
        _storageUI->MoveSlider(current, max);
}

void FactoryUnlockedContainerUI::PlayPumpAnimation() {
    _factoryPumpAnimView->Play();
}

// In the exploding variant the planet view shakes even if the feature flag keeps the particles
// off, and the early return leaves the tutorial's content as it is. Only the ordinary animation
// brings the sparkles and, in steps 2 and 4, hides that content.
void FactoryUnlockedContainerUI::PlayFactoryUnlockAnimation() {
    if (IsExplodingVariant()) {
        if (FeatureConfig::EXPLODING_ANIMATION_ENABLED)
            _explodingParticles->Play();
        ShakeHelper::Play(SHAKE_DURATION, ShakeItemId::PlanetView);
        return;
    }
    _factoryUnlockedAnimView->Play(FactoryUnlockedAnimName::UNLOCK);
    _sparkleAnimView->Node().SetActive(true);
    // Shown again when it ends.
    if (CoreTutorial::IsStepInProgress(2) || CoreTutorial::IsStepInProgress(4))
        Managers().Tutorial->HideContent(false);
}

void FactoryUnlockedContainerUI::OnUnlockFinished() {
    if (CoreTutorial::IsStepInProgress(4))
        Managers().Tutorial->ShowContent(true);
}

void FactoryUnlockedContainerUI::OnBtnUpgradeClick() {
    Managers().Audio->PlayCommonButtonAudio();
    ZEventExtension::Raise(OnUpgradeButtonClickEvent, this);
}

} // namespace vantrel
