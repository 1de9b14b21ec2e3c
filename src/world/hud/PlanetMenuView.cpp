/*
 * Puts the head-up menu on screen and runs the show around the world-click event. Beginning adds
 * the listeners, shows the banners, the navigation bar and the claw machine's button, and may
 * start a world click; ending hides the bar and the banners and removes the listeners. The event
 * itself belongs to the click manager: its start request brings up the indicator and the coins,
 * each tap plays a burst, and its finish request either plays the prize bursts and offers an ad
 * for a further reward or clears everything away.
 */
#include "world/hud/PlanetMenuView.h"

#include "data/RepositoryManager.h"
#include "data/minigame/ClawMachineMiniGameData.h"
#include "data/minigame/MiniGameRepository.h"
#include "data/player/ClickRepository.h"
#include "economy/campaigns/CampaignManager.h"
#include "economy/taps/ClickUIConfig.h"
#include "economy/taps/ClickUIManager.h"
#include "engine/core/Console.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "minigame/MiniGameManager.h"
#include "monetization/ads/AdManager.h"
#include "services/abtesting/ABStrategySelectors.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "ui/effects/CoinSpreadAnimView.h"
#include "ui/indicators/WorldClickIndicator.h"
#include "world/hud/PlanetMenuContainers.h"
#include "world/hud/PlanetMenuMiniGameLaunchUI.h"
#include "world/hud/PlanetMenuNavigationBarUI.h"
#include "world/hud/SectorPlanetView.h"

namespace vantrel {

namespace {

// Coins from a tap are kept smaller than those of the prize. The tap range is the resting state,
// which HideSpreadAnimation restores.
constexpr float TAP_COIN_MIN_SIZE = 130;
constexpr float TAP_COIN_MAX_SIZE = 150;
constexpr float PRIZE_COIN_MIN_SIZE = 170;
constexpr float PRIZE_COIN_MAX_SIZE = 200;
constexpr double SECONDS_BETWEEN_BURSTS = 0.3;
constexpr double SECONDS_AFTER_BURSTS = 2;
// Counted from the successful finish of the event, the offer comes up at 2 seconds and goes at 8,
// unless an ad callback takes it away sooner.
constexpr double GET_2X_DELAY = 2;
constexpr double GET_2X_DURATION = 6;

// The A/B strategy picked here, not this view, decides what becomes of the claw machine's button.
const ABClawMachinev2StrategySelector& ClawMachineTest() {
    return ABStrategySelectorFactory::Create<ABClawMachinev2StrategySelector>();
}

// The handler's name goes to the log only; the player hears the usual click.
void OnUnbuiltButtonClicked(std::string_view handler) {
    Managers().Audio->PlayAudioSFX(SFXAudioType::CommonButton);
    Console::Log(fmt::format("PlanetMenuView: {}: not built yet", handler));
}

} // namespace

REGISTER_COMPONENT(PlanetMenuView);

void PlanetMenuView::Bind(Binder& scene) {
    scene("Offers", _offerContainerUI)("AdFree", _removeAdsContainerUI)("RemoveAdsOffer", _removeAdsOfferContainerUI);
    scene("NavigationBar", _navigationBarUI)("Campaign", _campaignContainerUI)("SectorPlanet", SectorPlanetView);
    scene("MiniGameLaunch", _miniGameLaunchUI)("WorldClick", _worldClickIndicator)("CoinSpread", _coinSpreadAnimView);
    scene("Get2x", _worldClickGet2x)("BtnGet2x", _btnGet2x)("Get2x/Loading", _loadingAnimIcon);
    scene("BtnPrestige", _btnPrestige)("BtnWikiPlanet", _btnWikiPlanet)("BtnEvents", _btnEvents);
}

void PlanetMenuView::OnBegin() {
    Node().SetActive(true);
    // The listeners go first because InitWorldClick below can start the event at once, and its
    // start request has to be heard here.
    AddEvents();
    InitContainers();
    _navigationBarUI->Show({_model});
    InitMiniGameLaunchUI();
    InitWorldClick();
    if (TutorialHelper::IsStepReady(TutorialPartId::Sector, SectorTutorialStepId::Step_9))
        Analytics().SendEvent(
            TutorialSectorV2AnalyticEvent{.NameParam = ZAnalyticEventNameParam::TutorialSectorV2Complete});
}

void PlanetMenuView::OnEnd() {
    _navigationBarUI->Hide();
    EndContainers();
    RemoveEvents();
    Node().SetActive(false);
    _model = {};
}

void PlanetMenuView::OnRefresh() {
    // The offer banner is left unshown when InitContainers picks the campaign, so it is refreshed
    // only if visible.
    if (_offerContainerUI->Visible())
        _offerContainerUI->Refresh();
    ClawMachineTest().RefreshMiniGameLaunchUI(*_miniGameLaunchUI);
}

void PlanetMenuView::OnAddEvents() {
    _btnPrestige->AddOnClickListener(this, [] { OnUnbuiltButtonClicked("OnPrestigeButtonClicked"); });
    _btnWikiPlanet->AddOnClickListener(this, [] { OnUnbuiltButtonClicked("OnWikiPlanetButtonClicked"); });
    _btnEvents->AddOnClickListener(this, [] { OnUnbuiltButtonClicked("OnEventsButtonClicked"); });
    _btnGet2x->AddOnClickListener(this, &PlanetMenuView::OnGet2xButtonClicked);
    _miniGameLaunchUI->OnMiniGameLaunchButtonClickedEvent.Add(this, &PlanetMenuView::OnMiniGameLaunchButtonClicked);
    _worldClickIndicator->OnBtnWorldClickedEvent.Add(this, [this] { _coinSpreadAnimView->Play(); });
    // Completion goes to the manager instead of straight to OnFinishWorldClickEventRequested,
    // since the planet's view waits for the same finish event.
    _worldClickIndicator->OnEventCompletedEvent.Add(this, [] { Managers().ClickUI->FinishWorldClickEvent(true); });
    ClickUIManager& clicks = *Managers().ClickUI;
    clicks.OnStartWorldClickEventRequestedEvent.Add(this, &PlanetMenuView::OnStartWorldClickEventRequested);
    clicks.OnFinishWorldClickEventRequestedEvent.Add(this, &PlanetMenuView::OnFinishWorldClickEventRequested);
}

void PlanetMenuView::OnRemoveEvents() {
    for (const auto& button : {_btnPrestige, _btnWikiPlanet, _btnEvents, _btnGet2x})
        button->RemoveOnClickListener();
    _miniGameLaunchUI->OnMiniGameLaunchButtonClickedEvent.RemoveAll(this);
    _worldClickIndicator->OnBtnWorldClickedEvent.RemoveAll(this);
    _worldClickIndicator->OnEventCompletedEvent.RemoveAll(this);
    Managers().ClickUI->OnStartWorldClickEventRequestedEvent.RemoveAll(this);
    Managers().ClickUI->OnFinishWorldClickEventRequestedEvent.RemoveAll(this);
}

void PlanetMenuView::InitContainers() {
    _removeAdsOfferContainerUI->Show();
    _removeAdsContainerUI->Show();
    // The campaign and the starter offer take turns: an active campaign keeps the offer from being
    // shown. The two ad-free banners above are shown in either case and settle their own
    // visibility.
    if (Managers().Campaign->ActiveCampaign())
        _campaignContainerUI->Show({_model});
    else
        _offerContainerUI->Show({_model});
}

void PlanetMenuView::EndContainers() {
    _removeAdsOfferContainerUI->Hide();
    _removeAdsContainerUI->Hide();
    // A campaign may have begun or ended meanwhile, so it cannot tell which of the two was shown.
    if (_campaignContainerUI->Visible())
        _campaignContainerUI->Hide();
    else
        _offerContainerUI->Hide();
}

void PlanetMenuView::InitMiniGameLaunchUI() {
    const Shared<MiniGameDbo> machine = Repositories().MiniGame->GetMiniGameDbo(ClawMachineMiniGameData::ID);
    // A missing record becomes null data, with which the button has no countdown. The data is set
    // before the strategy acts, so what it changes or refreshes finds the data in place.
    _miniGameLaunchUI->SetData({machine ? machine->MiniGameData.As<ClawMachineMiniGameData>() : nullptr});
    ClawMachineTest().ChangeMiniGameLaunchState(*_miniGameLaunchUI);
    ClawMachineTest().RefreshMiniGameLaunchUI(*_miniGameLaunchUI);
}

void PlanetMenuView::OnMiniGameLaunchButtonClicked() {
    Console::Log("PlanetMenuView: OnMiniGameLaunchButtonClicked");
    Managers().MiniGame->StartMiniGame(ClawMachineMiniGameData::ID);
}

// The world-click event.

void PlanetMenuView::InitWorldClick() {
    if (Repositories().Click->GetClickDbo<WorldClickDbo>(ClickId::WorldClick)->InitialStart)
        Managers().ClickUI->StartWorldClickEvent();
}

void PlanetMenuView::OnStartWorldClickEventRequested(const StartWorldClickEventRequestedEventArgs& e) {
    _coinSpreadAnimView->Show(_worldClickIndicator->WorldPosition());
    _coinSpreadAnimView->SetStartSizeCurve(TAP_COIN_MIN_SIZE, TAP_COIN_MAX_SIZE);
    _worldClickIndicator->Show({.AllowShowBubble = e.AllowShowBubble});
}

void PlanetMenuView::OnFinishWorldClickEventRequested(const FinishWorldClickEventRequestedEventArgs& e) {
    // A finish without a shown indicator is dropped, so neither prize coins nor the offer can
    // appear without an event.
    if (!_worldClickIndicator->Visible())
        return;
    if (e.IsSuccessfull) {
        // Both run on their own while the indicator is hidden right below; neither holds this
        // method up.
        StartRoutine(PlaySpreadAnimation());
        CallAfter(GET_2X_DELAY, [this] { ShowWorldClickGet2xRewardedAd(); });
    } else {
        HideSpreadAnimation();
        HideWorldClickGet2xRewardedAd();
    }
    _worldClickIndicator->HideWorldClickEvent();
}

Routine PlanetMenuView::PlaySpreadAnimation() {
    _coinSpreadAnimView->SetStartSizeCurve(PRIZE_COIN_MIN_SIZE, PRIZE_COIN_MAX_SIZE);
    _coinSpreadAnimView->Play();
    // The loop starts at 1 because the first burst is already out. With a repetition of 5, say,
    // bursts come at 0, 0.3, 0.6, 0.9 and 1.2 seconds, and the coins are hidden at 3.2.
    for (int played = 1; played < ClickUIConfig::WORLD_CLICK_SECTOR_CASH_ANIMATION_REPETITION; ++played) {
        co_await Seconds(SECONDS_BETWEEN_BURSTS);
        _coinSpreadAnimView->Play();
    }
    co_await Seconds(SECONDS_AFTER_BURSTS);
    HideSpreadAnimation();
}

void PlanetMenuView::HideSpreadAnimation() {
    _coinSpreadAnimView->SetStartSizeCurve(TAP_COIN_MIN_SIZE, TAP_COIN_MAX_SIZE);
    _coinSpreadAnimView->Hide();
}

void PlanetMenuView::ShowWorldClickGet2xRewardedAd() {
    _worldClickGet2x->SetActive(true);
    _loadingAnimIcon->SetActive(false);
    CallAfter(GET_2X_DURATION, [this] { HideWorldClickGet2xRewardedAd(); });
}

// Called by the timer, by both ad callbacks and on an unsuccessful finish. It only switches two
// nodes off, so a second call changes nothing.
void PlanetMenuView::HideWorldClickGet2xRewardedAd() {
    _worldClickGet2x->SetActive(false);
    _loadingAnimIcon->SetActive(false);
}

void PlanetMenuView::OnGet2xButtonClicked() {
    Managers().Ad->ShowRewardedAd(AdPlacementName::WORLDCLICK_AD, Callback(this, &PlanetMenuView::OnRewardedAdSuccess),
                                  Callback(this, &PlanetMenuView::OnRewardedAdClosed));
    Analytics().Firebase->WorldClickWatchAdStart();
    _loadingAnimIcon->SetActive(true);
}

// The further reward is given here and not in OnGet2xButtonClicked, so the click alone brings
// none.
void PlanetMenuView::OnRewardedAdSuccess() {
    Managers().ClickUI->GiveWorldClickEventReward();
    HideWorldClickGet2xRewardedAd();
}

void PlanetMenuView::OnRewardedAdClosed() {
    HideWorldClickGet2xRewardedAd();
    Analytics().Firebase->WorldClickWatchAdNonComplete({.EventName = "WorldClickWatchAdComplete"});
}

} // namespace vantrel
