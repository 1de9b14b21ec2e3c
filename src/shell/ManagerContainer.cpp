/*
 * Makes the gameplay managers and drives them through their life cycle in fixed orders. Build
 * replaces the plain managers, Begin takes the whole set through three passes, and End or a
 * delayed re-begin then acts on the same members. One flag tells whether the set is usable: it
 * rises at the very end of Begin and falls in Build and End.
 */
#include "shell/ManagerContainer.h"

#include "backend/sync/DataIntegrityManager.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/campaigns/CampaignManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/currency/GameConfigManager.h"
#include "economy/idle/IdleCashManager.h"
#include "economy/idle/OfflineManager.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/player/AnalyticTimeManager.h"
#include "economy/player/PlayerManager.h"
#include "economy/progress/AlertManager.h"
#include "economy/progress/BaseStationManager.h"
#include "economy/progress/GameFeatureManager.h"
#include "economy/research/ResearchProductManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/sectors/SectorManager.h"
#include "economy/states/StateManager.h"
#include "economy/taps/ClickUIManager.h"
#include "economy/taps/SpaceshipManager.h"
#include "engine/scene/Binder.h"
#include "framework/lifecycle/ZManager.h"
#include "minigame/MiniGameManager.h"
#include "monetization/ads/AdManager.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/purchase/PurchaseManager.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "monetization/store/StoreManager.h"
#include "shell/AudioManager.h"
#include "shell/ReviewManager.h"
#include "shell/SupportManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/VideoManager.h"
#include "ui/OverlayManager.h"
#include "ui/PopupManager.h"
#include "ui/TooltipManager.h"
#include "world/product/PoolContainer.h"

namespace vantrel {
namespace {

// The old manager goes to the application before the assignment, since afterwards this member no
// longer leads to it.
template <class T>
void Renew(Shared<T>& manager) {
    App().Retire(manager.Pointer());
    manager = Share<T>();
}

template <class... T>
void RenewEach(Shared<T>&... managers) {
    (Renew(managers), ...);
}

// The comma fold runs from left to right, so the order of the arguments is the order of the calls.
// Each manager is seen as an IZManager, the interface the verbs belong to.
template <class Verb>
void CallEach(Verb verb, const auto&... managers) {
    ((static_cast<IZManager&>(*managers).*verb)(), ...);
}

} // namespace

REGISTER_COMPONENT(ManagerContainer);

void ManagerContainer::Bind(Binder& scene) {
    scene("../AdManager", Ad);
    scene("../AudioManager", Audio);
    scene("../AnalyticTimeManager", AnalyticTime);
    scene("../TooltipManager", Tooltip);
}

void ManagerContainer::Build() {
    // Lowered before the first replacement and raised only by Begin, so a re-begin that resumes in
    // between leaves the unfinished set alone.
    _allManagersReady = false;
    RenewEach(State, MiniGame, GameConfig, Alert, Booster, Campaign, Currency, GameFeature, IdleCash, Offer, Offline,
              Overlay, Player, Popup, Purchase, Review, Reward, RemoveAds, Research, Sector, Spaceship, Support,
              Tutorial, Inventory, Store, ClickUI, BaseStation, Video);
}

void ManagerContainer::Begin() {
    // Each pass ends before the next starts, so a manager that begins can count on all the others
    // having been built.
    CallEach(&IZManager::Build, State, MiniGame, GameConfig, Ad, Audio, Sector, Currency, Reward, Player, Popup,
             Tooltip, Review, Tutorial, Video, Alert, Spaceship, GameFeature, AnalyticTime, Overlay, Purchase, Campaign,
             Offer, RemoveAds, Research, Offline, Booster, IdleCash, Support, Inventory, Store, ClickUI, BaseStation);
    // This order differs from the build order: Tutorial and Video come before Reward, and Booster
    // comes before Review instead of after Offline.
    CallEach(&IZManager::Begin, State, MiniGame, GameConfig, Ad, Audio, Sector, Currency, Tutorial, Video, Reward,
             Player, Popup, Tooltip, Booster, Review, Alert, Spaceship, GameFeature, AnalyticTime, Overlay, Purchase,
             Campaign, Offer, RemoveAds, Research, Offline, IdleCash, Support, Inventory, Store, ClickUI, BaseStation);
    // The pools take their settings from the current sector after all managers have begun and
    // before any registers.
    PoolContainer::Instance().SetPoolObjectSettings(Repositories().Sector->CurrentSector()->Id);
    InRegisterOrder(&IZManager::Register);
    _allManagersReady = true;
}

void ManagerContainer::ReBegin() {
    StartRoutine(ReBeginAtEndOfFrame());
}

void ManagerContainer::End() {
    // Managers end in the order they registered, not in reverse, and the data integrity manager
    // ends after them.
    InRegisterOrder(&IZManager::End);
    DataIntegrityManager::Instance().End();
    _allManagersReady = false;
}

Routine ManagerContainer::ReBeginAtEndOfFrame() {
    co_await EndOfFrame();
    // A transition may have ended the managers since the resume.
    if (_allManagersReady)
        InRegisterOrder(&IZManager::ReBegin);
}

// Register, ReBegin and End share this one list, so moving a manager here shifts it in all three.
// It matches the begin order except for Booster, which stands between Offline and IdleCash.
template <class Verb>
void ManagerContainer::InRegisterOrder(Verb verb) {
    CallEach(verb, State, MiniGame, GameConfig, Ad, Audio, Sector, Currency, Tutorial, Video, Reward, Player, Popup,
             Tooltip, Review, Alert, Spaceship, GameFeature, AnalyticTime, Overlay, Purchase, Campaign, Offer,
             RemoveAds, Research, Offline, Booster, IdleCash, Support, Inventory, Store, ClickUI, BaseStation);
}

} // namespace vantrel
