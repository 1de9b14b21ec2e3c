#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/SceneSingleton.h"

namespace vantrel {

class AdManager;
class AlertManager;
class AnalyticTimeManager;
class AudioManager;
class BaseStationManager;
class BoosterManager;
class CampaignManager;
class ClickUIManager;
class CurrencyManager;
class GameConfigManager;
class GameFeatureManager;
class IdleCashManager;
class InventoryManager;
class MiniGameManager;
class OfferManager;
class OfflineManager;
class OverlayManager;
class PlayerManager;
class PopupManager;
class PurchaseManager;
class RemoveAdsManager;
class ResearchProductManager;
class ReviewManager;
class RewardManager;
class SectorManager;
class SpaceshipManager;
class StateManager;
class StoreManager;
class SupportManager;
class TooltipManager;
class TutorialManager;
class VideoManager;

/// Every gameplay manager. Each begin of the application layer makes the plain ones anew, so whatever must last
/// belongs in a repository.
class ManagerContainer final : public Component, public SceneSingleton<ManagerContainer> {
public:
    // These four live on nodes of the scene and are never replaced.
    Ref<AdManager> Ad;
    Ref<AudioManager> Audio;
    Ref<AnalyticTimeManager> AnalyticTime;
    Ref<TooltipManager> Tooltip;

    Shared<MiniGameManager> MiniGame;
    Shared<StateManager> State;
    Shared<GameConfigManager> GameConfig;
    Shared<AlertManager> Alert;
    Shared<BoosterManager> Booster;
    Shared<CampaignManager> Campaign;
    Shared<CurrencyManager> Currency;
    Shared<GameFeatureManager> GameFeature;
    Shared<IdleCashManager> IdleCash;
    Shared<OfferManager> Offer;
    Shared<OfflineManager> Offline;
    Shared<OverlayManager> Overlay;
    Shared<PlayerManager> Player;
    Shared<PopupManager> Popup;
    Shared<PurchaseManager> Purchase;
    Shared<ReviewManager> Review;
    Shared<RewardManager> Reward;
    Shared<RemoveAdsManager> RemoveAds;
    Shared<ResearchProductManager> Research;
    Shared<SectorManager> Sector;
    Shared<SpaceshipManager> Spaceship;
    Shared<SupportManager> Support;
    Shared<TutorialManager> Tutorial;
    Shared<InventoryManager> Inventory;
    Shared<StoreManager> Store;
    Shared<ClickUIManager> ClickUI;
    Shared<BaseStationManager> BaseStation;
    Shared<VideoManager> Video;

    void Bind(Binder& scene) override;

    /// Makes a fresh set of the plain managers.
    void Build();
    /// Builds all managers, then begins all, then registers all.
    void Begin();
    /// Takes effect at the end of this frame.
    void ReBegin();
    void End();

    bool IsAllManagersReady() const { return _allManagersReady; }

private:
    void Awake() override { BecomeInstance(); }
    Routine ReBeginAtEndOfFrame();
    template <class Verb>
    void InRegisterOrder(Verb verb);

    bool _allManagersReady = false;
};

inline ManagerContainer& Managers() {
    return ManagerContainer::Instance();
}

} // namespace vantrel
