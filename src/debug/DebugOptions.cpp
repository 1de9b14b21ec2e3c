/*
 * Builds an ordered list of named shortcuts, each pairing a label and a category with a callback
 * into the managers, services or settings. The constructor fills the list topic by topic and runs
 * none of the callbacks. They look up their managers only when run, so building the list needs
 * none of them. Whoever takes an option from All or Get has to ask IsGameReady before running it,
 * since neither of them checks. The toggles keep their state outside this class, in AppDataStore,
 * the feature switches or the notification settings.
 */
#include "debug/DebugOptions.h"

#include "backend/ServiceContainer.h"
#include "backend/login/LoginService.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/minigame/ClawMachineMiniGameData.h"
#include "data/store/StoreRepository.h"
#include "data/title/PlayFabTitleRepository.h"
#include "debug/DataExporter.h"
#include "debug/PlanetShortcuts.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/states/StateManager.h"
#include "economy/taps/ClickUIManager.h"
#include "economy/taps/SpaceshipManager.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/core/TimeScale.h"
#include "engine/scene/Templates.h"
#include "framework/diagnostics/ZProfilerRecorder.h"
#include "framework/lifecycle/ZLayer.h"
#include "framework/log/ZLog.h"
#include "minigame/MiniGameManager.h"
#include "monetization/ads/AdHelper.h"
#include "monetization/ads/AdManager.h"
#include "monetization/offers/OfferService.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "monetization/rewards/RewardPopup.h"
#include "screens/news/NewFactoryTVPopup.h"
#include "services/analytics/AnalyticService.h"
#include "services/notifications/MobileNotificationHelper.h"
#include "services/resources/MainKey.h"
#include "services/resources/ResourceService.h"
#include "shell/AppDataStore.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "ui/effects/ShakeComponent.h"
#include "ui/popups/VideoPopup.h"

namespace vantrel {
namespace {

using enum AdPlacementName;

// The numbered options run from 1 to this value, while slot indices run from 0 to one less.
constexpr int FACTORY_SLOTS = 5;

void ShowInterstitialAd() {
    // Two separate messages can appear: the callback's, and the one below with what the call
    // itself returned.
    const bool result = AdHelper::ShowInterstitialAd(NAVIGATION_ADS, [] { Console::Log("Ad: ShowInterstitial"); });
    Console::Log(fmt::format("Ad: ShowInterstitial: Result: {}", ToString(result)));
}

void ShowRewardedAd(AdPlacementName placement) {
    // Captures the placement by value, and both callbacks below copy this lambda, so they stay
    // valid if the ad ends after this function has returned.
    const auto log = [=](std::string_view outcome) { Console::Log(fmt::format("Ad: {}: {}", placement, outcome)); };
    Managers().Ad->ShowRewardedAd(
        placement, [=] { log("Success"); }, [=] { log("Closed"); });
}

bool IsInMiniGame() {
    return StateManager::CurrentGameState() == GameState::MiniGame;
}

void ToggleStats() {
    // The recorder is created at the first use. Instance() is called a few lines below, so the
    // template has to register its recorder while it is being instantiated.
    if (!ZProfilerRecorder::HasInstance())
        Instantiate("ZProfilerRecorder", App().Scene().Root());
    // A reference into the store, so the flip is written there and the next toggle starts from it.
    bool& isShown = AppDataStore::Instance().ShowProfilerStats;
    isShown = !isShown;
    ZProfilerRecorder::Instance().Init(isShown);
}

void Flip(const FeatureConfig::Switch& feature) {
    // The switch is read as a bool, negated and stored, so running an option twice restores the
    // earlier value.
    feature.Set(!feature);
}

void SetSectorUnlockedTest(bool enable) {
    MobileNotificationHelper::Instance().SectorUnlocked.Enable = enable;
    ZLog::Log(fmt::format("Notification: SectorUnlocked_Test: {}", enable ? "Enable" : "Disable"),
              ZLogName::DebugOptions);
}

// Fills the purchase popup with one fixed offer and shows it directly, so its layout can be seen
// without going through a purchase here.
void ShowOfferRewardPopup() {
    OfferItemPurchaseRewardPopupData data;
    data.RewardPopupType = RewardPopupType::OfferItemPurchase;
    data.HeaderData = {.OfferItemDbo = Repositories().Store->GetOfferItemDbo("iap_offer_offlinecashmanager_forever"),
                       .Title = Repositories().PlayFabTitle->DboCollection().Title->StorePurchaseSuccessPopup_Title};
    PopupManager::ShowForce(PopupName::RewardPopup, data);
}

} // namespace

const DebugOptions& DebugOptions::Current() {
    return App().Store<DebugOptions>();
}

bool DebugOptions::IsGameReady() {
    // Has to come first, because the lines below use the Game instance. An initialised
    // presentation layer is not enough either: a sector change, a restart or a state change in
    // progress also counts as not ready.
    if (!Game::HasInstance())
        return false;
    const Game& game = Game::Instance();
    return game.PresentationLayer().Initialized && !game.SectorChangeProcessInProgress() &&
           !game.RestartGameProcessInProgress() && !game.StateChangeProcessInProgress();
}

// The order of these calls is the order of the list, and the debug panel creates its tabs in the
// order in which categories first appear. Since AddAds comes first and starts with the "Ad"
// category, that is the tab the panel opens on. A later option may return to an earlier category,
// as "Application" does in AddPopups, and joins the existing tab.
DebugOptions::DebugOptions() {
    AddAds();
    AddApplication();
    AddPopups();
    AddPlanet();
    AddEconomy();
    AddSwitches();
    AddOffers();
    AddRewards();
}

// Searches from the front, so if two options shared a name, the later one could not be reached
// from here. The names passed on the way are collected for the message: by the time the loop ends
// without a match, the list is complete.
const DebugOption& DebugOptions::Get(std::string_view name) const {
    std::vector<std::string> names;
    for (const DebugOption& option : _options) {
        if (option.Name == name)
            return option;
        names.push_back(option.Name);
    }
    throw Error(fmt::format("There is no debug option {}; the options are [{}]", name, Join(names, ", ")));
}

// Called only while the constructor runs, so the list does not change afterwards. DebugPanel
// depends on this: its listeners hold references to the elements, and a later push_back could move
// them and leave those references dangling.
void DebugOptions::Add(std::string name, std::string category, std::string displayName, Action run) {
    _options.push_back({std::move(name), std::move(category), std::move(displayName), std::move(run)});
}

void DebugOptions::AddAds() {
    Add("ShowAd_AdNAVIGATION_ADS", "Ad", "Show Ad: NAVIGATION_ADS", ShowInterstitialAd);
    // The outer lambda uses `this` only during registration. The stored action captures just the
    // placement, by value, and does not refer back to the locals of this function.
    const auto addRewarded = [this](std::string name, AdPlacementName placement) {
        Add(std::move(name), "Ad", fmt::format("Show Ad: {}", placement), [=] { ShowRewardedAd(placement); });
    };
    addRewarded("ShowAd_AdCampaignX2Cash", AD_CAMPAIGN_X2_CASH);
    addRewarded("ShowAd_IdleCash", IDLE_CASH_AD);
    addRewarded("ShowAd_RocketAd", ROCKET_AD);
    addRewarded("ShowAd_ProductResearchAd", PRODUCT_RESEARCH_AD);
    addRewarded("ShowAd_MiniGamePrizeResetAd", MINI_GAME_PRIZE_RESET_AD);

    Add("IsSDKEnabled", "Adjust", "Adjust: Is SDK Enabled?",
        [] { Console::Log(fmt::format("Adjust: Is SDK Enabled ? {}", ToString(Analytics().Adjust->IsEnabled()))); });
}

void DebugOptions::AddApplication() {
    Add("PlayFactoryUnlockAnimation", "Animations", "PlayFactoryUnlockAnimation",
        PlanetShortcuts::PlayFactoryUnlockAnimation);

    // This option and the next are guarded in opposite ways: stopping does nothing outside a mini
    // game, and starting does nothing inside one, so a repeated press has no effect once the state
    // has changed.
    Add("ReturnToMainGame", "State", "Vantrel", [] {
        if (IsInMiniGame())
            Managers().MiniGame->StopMiniGame();
    });
    Add("StartClawMachine", "State", "ClawMachine", [] {
        if (!IsInMiniGame())
            Managers().MiniGame->StartMiniGame(ClawMachineMiniGameData::ID);
    });

    // Both speed options set the factor outright instead of multiplying it, so pressing X5 twice
    // still gives 5, and X1 returns to normal from any value.
    Add("GameSpeed_X1", "Application", "GameSpeed: X1", [] { App().Store<TimeScale>().Factor = 1; });
    Add("GameSpeed_X5", "Application", "GameSpeed: X5", [] { App().Store<TimeScale>().Factor = 5; });
    Add("ExportLogs", "Application", "ExportLogs", DataExporter::ExportLogs);
    Add("ToggleStats", "Application", "Stats", ToggleStats);
}

void DebugOptions::AddPopups() {
    Add("ShowFreeBoosterPopup", "Booster", "Show Free Booster  Popup",
        [] { Managers().Booster->ShowFreeRewardPopup(); });
    Add("RequestStoreReview", "Application", "Show: StoreReview (IOS)", [] {});
    Add("ShowMalfunction", "Malfunction", "Show malfunction",
        [] { Managers().ClickUI->ShowWorkerMalfunctionIndicator(); });
    Add("ShowVideoPopup", "Popup", "Show VideoPopup",
        [] { PopupManager::ShowDefault(PopupName::VideoPopup, VideoPopupData{{.VideoName = "NewPlanetZozazazo"}}); });
    Add("ShowTVPopup", "Popup", "Show TVPopup", [] {
        PopupManager::ShowDefault(PopupName::NewFactoryTVPopup, NewFactoryTVPopupData{"Factory_Meat", "Meat"}, false);
    });
    Add("ShowLoginPopup", "Login Test", "Show Login Popup", [] { LoginService::ShowLoginPopup(true); });
}

void DebugOptions::AddPlanet() {
    // The groups are installed with the game, so there are no downloads to clear.
    Add("ClearCache", "AssetBundle", "AssetBundle: Clear_Cache",
        [] { Services().Resource->Release(MainKey::Sector_2); });
    // Works on the same group that ClearCache releases, so the two options can be used in turn to
    // drop the sector and load it again.
    Add("Download", "AssetBundle", "AssetBundle: Download_Sector", [] {
        Services().Resource->Init(MainKey::Sector_2);
        Services().Resource->Load(MainKey::Sector_2);
    });

    using namespace PlanetShortcuts;
    Add("UnLockFactories", "Factory:Unlock", "AssetBundle: Unlock All Factories", UnLockFactories);
    // Names and labels count from 1, slots from 0: "UnLockFactory3" acts on slot index 2. The
    // lambda copies n, because the loop variable is gone by the time the option is run.
    for (int n = 1; n <= FACTORY_SLOTS; ++n)
        Add(fmt::format("UnLockFactory{}", n), "Factory:Unlock", fmt::format("Factory:Factory_{}", n),
            [n] { UnLockFactory(n - 1); });

    Add("UnLockWorkers", "Worker:Unlock", "AssetBundle: Unlock All Workers", UnLockWorkers);
    for (int n = 1; n <= FACTORY_SLOTS; ++n)
        Add(fmt::format("UnLockFactory{}Workers", n), "Worker:Unlock", fmt::format("Worker:Factory_{}", n), [n] {
            // Buying the workers unlocks the factory as well, but does not raise its level.
            // UnLockFactory follows for that, and so reads the required factory and transporter
            // levels after the workers have been bought. In an empty slot both calls do nothing.
            UnLockFactoryWorkers(n - 1);
            UnLockFactory(n - 1);
        });

    for (int n = 1; n <= FACTORY_SLOTS; ++n)
        Add(fmt::format("UpgradeFactory{}Products", n), "Product:Upgrade", fmt::format("Product:Factory_{}", n),
            [n] { UpgradeFactoryProducts(n - 1); });
}

void DebugOptions::AddEconomy() {
    Add("Add_Cash_Multiplier_ToInventory_3000", "Booster", "CashMultiplier: Add From Playfab", [] {});
    Add("Use_Cash_Multiplier_ToInventory_3000", "Booster", "CashMultiplier: Use 10s",
        [] { Managers().Booster->Use("iap_booster_cashmultiplier_1", 1); });
    Add("Shake", "Shake", "Shake", [] { ShakeHelper::Play(0.5f, ShakeItemId::PlanetView); });

    Add("ResetSoftCurrency", "SectorCash", "Reset", [] { Managers().Currency->ResetSoftCurrency(); });
    // Each letter step in a suffix is a factor of 1000, starting from AA at 1e15. So AE, four
    // steps on, is 1e27 and "100AE" is 1e29; BA comes 26 steps after AA, which adds 78 to the
    // exponent and gives 1e93. The text becomes part of the option's name, so changing it breaks
    // scripts that use that name. The largest gift, 1e249, still fits a double, whose limit is
    // about 1.8e308.
    constexpr std::pair<std::string_view, double> GIFTS[] = {
        {"1AA", 1e15}, {"10AA", 1e16}, {"100AA", 1e17}, {"100AE", 1e29}, {"1BA", 1e93}, {"1CA", 1e171}, {"1DA", 1e249}};
    for (const auto& [text, cash] : GIFTS)
        Add(fmt::format("IncreaseSoftCurrency_{}", text), "SectorCash", fmt::format("+{}", text),
            [amount = cash] { Managers().Currency->IncreaseSoftCurrency(amount); });
}

void DebugOptions::AddSwitches() {
    using namespace FeatureConfig;
    Add("ToggleSectorCashGalaxyGemCollectAnimations", "Ostrel", "Toggle Sector Cash/Galaxy Gem Collect Animations",
        [] { Flip(SECTOR_CASH_GALAXY_GEM_COLLECT_ANIMATIONS_ENABLED); });
    Add("ToggleSectorCashSpreadAnimation", "Ostrel", "Toggle Sector Cash Spread Animation",
        [] { Flip(SECTOR_CASH_SPREAD_ANIMATION_ENABLED); });
    // The refresh comes after the flip, so the tutorial's UI is brought up to date with the new
    // value. The other switches here are only flipped.
    Add("ToggleTutorialBubble", "Ostrel", "Toggle Tutorial Bubble", [] {
        Flip(TUTORIAL_BUBBLE_ENABLED);
        Managers().Tutorial->RefreshUI();
    });
    Add("ToggleExplodingAnimation", "Ostrel", "Toggle Exploding Animation", [] { Flip(EXPLODING_ANIMATION_ENABLED); });
    Add("UnlockTutorialAndAllLocks", "Ostrel", "Unlock Tutorial & All Locks",
        PlanetShortcuts::UnlockTutorialAndAllLocks);

    // Two options that set a fixed value instead of one that toggles, so the outcome does not
    // depend on the current setting. They change only the Enable flag and log it; no notification
    // is sent from here.
    Add("SectorUnlocked_Test_Enable", "Notifications", "SectorUnlocked: Test: Enable",
        [] { SetSectorUnlockedTest(true); });
    Add("SectorUnlocked_Test_Disable", "Notifications", "SectorUnlocked: Test: Disable",
        [] { SetSectorUnlockedTest(false); });
}

void DebugOptions::AddOffers() {
    // Takes a pointer to a member function, so each request below needs only its names and its
    // method. In the call, the unary * applies to Offer before .* picks the method, and the
    // parentheses around both are needed because a function call binds tighter than .*. The
    // service is looked up at each run, not at registration. Every request added this way must
    // take one bool, and gets false.
    const auto add = [this](std::string name, std::string displayName, void (OfferService::*request)(bool)) {
        Add(std::move(name), "Offer", std::move(displayName), [request] { (*Services().Offer.*request)(false); });
    };
    add("GetOfferConfig", "Get Offer Config", &OfferService::RequestCommand_GetOfferConfig);
    add("GetOfferStatusInfoData", "Get Offer Status Info Data", &OfferService::RequestCommand_GetOfferStatusInfoData);
    add("GetOfferList", "Get Offer List", &OfferService::RequestCommand_GetOfferList);
    add("UpdateOfferList", "Update Offer List", &OfferService::RequestCommand_UpdateOfferList);
    add("InitializeStarterOffer", "Initialize Starter Offer", &OfferService::RequestCommand_InitializeStarterOffer);
    add("UpdateStarterOfferPurchaseStatus", "Update StarterOffer Purchase Status",
        &OfferService::RequestCommand_UpdateStarterOfferPurchaseStatus);
    add("RemoveAdsOfferListInit", "RemoveAds OfferList Init", &OfferService::RequestCommand_RemoveAdsOfferListInit);
    add("InitializeOfflineCashManagerOffer", "InitializeOfflineCashManagerOffer",
        &OfferService::RequestCommand_OfflineCashManagerOfferListInit);
    Add("ShowOfferRewardPopup", "Offer", "Show Offer Reward Popup", ShowOfferRewardPopup);
}

void DebugOptions::AddRewards() {
    Add("GiveWatchAdStreakReward_AdCampaign", "Reward", "Give WatchAdStreakReward: AdCampaign",
        [] { Managers().Reward->RequestCommand_WatchAdStreakRewardGive(AD_CAMPAIGN_X2_CASH); });
    Add("GiveFreeRemoveAdsReward", "Reward", "RemoveAds Give FreeRewards",
        [] { Managers().RemoveAds->RequestCommad_GiveFreeRemoveAdsReward(); });
    Add("GetActiveWatchAdForRewardList", "Reward", "Get: ActiveWatchAdForRewardList",
        [] { Managers().Reward->RequestCommand_GetActiveWatchAdForRewardList(); });
    // Uses the same placement as the restock query below, so the query can be run after this to
    // see what giving the reward changed.
    Add("GiveWatchAdForReward", "Reward", "Give: WatchAdForReward",
        [] { Managers().Reward->RequestCommand_GiveWatchAdReward(STORE_FREE_SECTORCASH_AD); });
    Add("IsWatchAdForRewardRestocked", "Reward", "IsWatchAdForRewardRestocked",
        [] { Managers().Reward->RequestCommand_IsWatchAdForRewardRestocked(STORE_FREE_SECTORCASH_AD); });

    Add("Roll_Rocket", "Spaceship", "Call: Rocket", [] { Managers().Spaceship->TEST_ROLL_ROCKET(); });
    Add("Roll_UFO", "Spaceship", "Call: UFO", [] { Managers().Spaceship->TEST_ROLL_UFO(); });
}

} // namespace vantrel
