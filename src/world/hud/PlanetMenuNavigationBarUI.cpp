/*
 * Wires the navigation bar's buttons to their popups and keeps two things on it up to date: the
 * time left on the ad campaign and whether the booster buttons are to be seen. The first follows
 * the booster controller's slot refreshes, the second the tutorial's events, and those only where
 * no A/B strategy has taken the tutorial's place. Both are read anew from the helpers at each
 * call, so the bar keeps no copy of its own.
 */
#include "world/hud/PlanetMenuNavigationBarUI.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/title/PlayFabTitleRepository.h"
#include "economy/boosters/BoosterHelper.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "screens/boosters/AdCampaignPopup.h"
#include "services/abtesting/ABStrategySelectors.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "ui/tooltips/TooltipInvokerComponent.h"
#include "world/hud/PlanetMenuBoosterController.h"

namespace vantrel {

REGISTER_COMPONENT(PlanetMenuNavigationBarUI);

void PlanetMenuNavigationBarUI::Bind(Binder& scene) {
    scene("BtnAdCampaign", _btnAdCampaign)("TxtMultiplier", _txtAdCampaignMultiplier);
    scene("BtnAdCampaign/Timer", _containerAdCampaignDuration)("BtnAdCampaign/TxtTimer", _txtAdCampaignDuration);
    scene("Boosters", _boosterController)("BtnBooster1", _btnBooster1)("BtnBooster2", _btnBooster2);
    scene("TaskInfo", _tooltipInvoker);
}

void PlanetMenuNavigationBarUI::OnShow() {
    _txtAdCampaignMultiplier->SetText(
        fmt::format("x{}", Repositories().PlayFabTitle->DboCollection().Title->AdCampaign_Multiplier));
    // Where an A/B test has replaced the tutorial, every button is there from the start.
    const bool followTutorial = !ABStrategySelectorFactory::Create<ABTutorialStrategySelector>().HasStrategy();
    if (followTutorial)
        RefreshTutorial();
    _tooltipInvoker->Begin();
    _tooltipInvoker->SetData({.Info = "Under\nConstruction!", .Orientation = ZTooltipOrientation::Left});
    RefreshAdCampaignDuration();
    AddEvents(followTutorial);
    // Begun last, so that a slot refresh raised while it starts already finds
    // RefreshAdCampaignDuration listening.
    _boosterController->Begin();
}

void PlanetMenuNavigationBarUI::OnHide() {
    _boosterController->End();
    _tooltipInvoker->End();
    RemoveEvents();
}

void PlanetMenuNavigationBarUI::AddEvents(bool followTutorial) {
    _btnAdCampaign->AddOnClickListener(this, &PlanetMenuNavigationBarUI::OnAdCampaignButtonClicked);
    _btnBooster1->OnClick.Add(this, &PlanetMenuNavigationBarUI::OnBoostersButtonClicked);
    _btnBooster2->OnClick.Add(this, &PlanetMenuNavigationBarUI::OnBoostersButtonClicked);
    // The campaign's text has no timer of its own: after OnShow it moves on only when the booster
    // controller reports a refresh of its slots.
    _boosterController->OnSlotsRefreshedEvent.Add(this, &PlanetMenuNavigationBarUI::RefreshAdCampaignDuration);
    if (!followTutorial)
        return;
    // Any of the four moments below can change what RefreshTutorial reads, so each leads to the
    // same full check.
    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnTutorialInitializationCompletedEvent.Add(this, &PlanetMenuNavigationBarUI::RefreshTutorial);
    tutorial.OnTutorialStepStartEvent.Add(this, &PlanetMenuNavigationBarUI::RefreshTutorial);
    tutorial.OnTutorialPartCompleteEvent.Add(this, &PlanetMenuNavigationBarUI::RefreshTutorial);
    tutorial.OnTutorialStepCompleteEvent.Add(this, &PlanetMenuNavigationBarUI::RefreshTutorial);
}

void PlanetMenuNavigationBarUI::RemoveEvents() {
    _btnAdCampaign->RemoveOnClickListener();
    _btnBooster1->OnClick.RemoveAll(this);
    _btnBooster2->OnClick.RemoveAll(this);
    _boosterController->OnSlotsRefreshedEvent.RemoveAll(this);
    // Runs also when AddEvents left the tutorial out, which spares the bar from remembering
    // followTutorial.
    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnTutorialInitializationCompletedEvent.RemoveAll(this);
    tutorial.OnTutorialStepStartEvent.RemoveAll(this);
    tutorial.OnTutorialPartCompleteEvent.RemoveAll(this);
    tutorial.OnTutorialStepCompleteEvent.RemoveAll(this);
}

void PlanetMenuNavigationBarUI::RefreshAdCampaignDuration() {
    const bool isRunning = BoosterHelper::HasBooster(BoosterCategory::AdCampaign, BoosterType::Cash_Multiplier);
    _containerAdCampaignDuration->SetActive(isRunning);
    if (!isRunning)
        return;
    // A booster can still be listed with no time left; it then reads as expired instead of showing
    // a zero or negative time.
    const double seconds = BoosterHelper::GetTotal_TimeLeft(BoosterCategory::AdCampaign, BoosterType::Cash_Multiplier);
    _txtAdCampaignDuration->SetText(seconds > 0 ? ZTimeUtil::Format(seconds, ZTimeFormatStyle::HH_MM_SS) : "Expired");
}

void PlanetMenuNavigationBarUI::RefreshTutorial() {
    // The booster buttons are hidden only while the tutorial is active and its Store part is still
    // open. Once that part is complete, or with no active tutorial, both show.
    const bool hasBoosters = !TutorialHelper::IsActive() || TutorialHelper::IsPartComplete(TutorialPartId::Store);
    _btnBooster1->Node().SetActive(hasBoosters);
    _btnBooster2->Node().SetActive(hasBoosters);
}

void PlanetMenuNavigationBarUI::OnAdCampaignButtonClicked() {
    Managers().Audio->PlayAudioSFX(SFXAudioType::CommonButton);
    // The tutorial's free campaign needs no backend.
    const bool isFree = !TutorialHelper::IsStepComplete(TutorialPartId::Core, CoreTutorialStepId::Step_17);
    // The order matters: while Step_17 is open, the backend check is skipped altogether.
    // Afterwards a refused request leads to the no-internet popup.
    if (isFree || Services().PlayFab->CheckAllowRequest())
        PopupManager::ShowDefault(PopupName::AdCampaignPopup, AdCampaignPopupData{});
    else
        PopupManager::ShowDefault(PopupName::NoInternetPopup);
}

// Both slots' buttons come here and open the same popup, which is not told which of them was
// pressed.
void PlanetMenuNavigationBarUI::OnBoostersButtonClicked() {
    Managers().Audio->PlayAudioSFX(SFXAudioType::CommonButton);
    PopupManager::ShowDefault(PopupName::BoosterPopup);
}

} // namespace vantrel
