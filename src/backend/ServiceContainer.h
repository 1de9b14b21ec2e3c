#pragma once

#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "engine/scene/SceneSingleton.h"
#include "shell/AppBuildConfig.h"

namespace vantrel {

class ABTestingService;
class AdService;
class AnalyticService;
class BoosterService;
class HapticService;
class IZService;
class LoginService;
class MobileNotificationService;
class OfferService;
class PlayFabService;
class RealtimeDatabaseService;
class ResourceService;
class SavedGameConflict;
class StoreService;
class SupportService;

/// Makes and builds every service as it wakes, after the timer container. It begins only the login service and the
/// saved game's conflict; the others are begun by the start-up steps and by their users.
class ServiceContainer final : public Component, public SceneSingleton<ServiceContainer> {
public:
    vantrel::AppBuildConfig AppBuildConfig;

    // These three are components of the container's node.
    Ref<ResourceService> Resource;
    Ref<PlayFabService> PlayFab;
    Ref<AnalyticService> Analytic;

    Shared<ABTestingService> ABTesting;
    Shared<AdService> Ad;
    Shared<RealtimeDatabaseService> RealtimeDatabase;
    Shared<SupportService> Support;
    Shared<MobileNotificationService> MobileNotification;
    Shared<StoreService> Store;
    Shared<HapticService> Haptic;
    Shared<BoosterService> Booster;
    Shared<OfferService> Offer;
    Shared<LoginService> Login;
    Shared<SavedGameConflict> SavedGame;

    /// The main screen shows, with its popups: the game raises it on the frame after each time its layers have begun,
    /// at a start, a restart, a change of sector or of state, where they are still up.
    Event<> OnPlayingEvent;

    void End();

private:
    void Awake() override;
    void CreateServices();

    template <class T>
    void Attach(Ref<T>& service);
    template <class T, class... Arguments>
    void Create(Shared<T>& service, Arguments&... arguments);

    std::vector<IZService*> _sceneServices;
    std::vector<IZService*> _plainServices;
};

inline ServiceContainer& Services() {
    return ServiceContainer::Instance();
}

} // namespace vantrel
