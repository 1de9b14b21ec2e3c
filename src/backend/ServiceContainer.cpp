/*
 * Creates the services, builds them and ends them. Awake creates all of them before it builds the
 * first, and begins the login and the saved game only when each has been built. Two lists of plain
 * pointers carry the build order, while the container's own members hold the services.
 */
#include "backend/ServiceContainer.h"

#include "backend/cloudsave/SavedGameConflict.h"
#include "backend/login/LoginService.h"
#include "backend/service/PlayFabService.h"
#include "backend/support/RealtimeDatabaseService.h"
#include "backend/support/SupportService.h"
#include "economy/boosters/BoosterService.h"
#include "engine/scene/Binder.h"
#include "monetization/offers/OfferService.h"
#include "monetization/store/StoreService.h"
#include "services/abtesting/ABTestingService.h"
#include "services/ads/AdService.h"
#include "services/analytics/AnalyticService.h"
#include "services/haptics/HapticService.h"
#include "services/notifications/MobileNotificationService.h"
#include "services/resources/ResourceService.h"

namespace vantrel {

REGISTER_COMPONENT(ServiceContainer);

template <class T>
void ServiceContainer::Attach(Ref<T>& service) {
    service = Node().AddComponent<T>();
    _sceneServices.push_back(service.Get());
}

template <class T, class... Arguments>
void ServiceContainer::Create(Shared<T>& service, Arguments&... arguments) {
    service = Shared<T>(std::make_shared<T>(arguments...));
    _plainServices.push_back(service.Get());
}

void ServiceContainer::Awake() {
    // A container that does not become the instance creates and builds nothing.
    if (!BecomeInstance())
        return;
    CreateServices();
    // The components of the node are built before the plain services, whichever order the calls
    // below have.
    for (IZService* service : _sceneServices)
        service->Build();
    for (IZService* service : _plainServices)
        service->Build();
    Login->Begin();
    SavedGame->Begin();
}

// This is also the order in which they are built.
void ServiceContainer::CreateServices() {
    Attach(Resource);
    Attach(PlayFab);
    Attach(Analytic);

    Create(ABTesting);
    Create(Ad);
    Create(RealtimeDatabase);
    // Takes a reference to the database service, which must therefore have been created by now.
    Create(Support, *RealtimeDatabase);
    Create(MobileNotification);
    Create(Store);
    Create(Haptic);
    Create(Booster);
    Create(Offer);
    Create(Login);
    Create(SavedGame);
}

// Plain services end first, in the order of their creation, while the three components are yet to
// end. Resource, the first to be built, is the last to end.
void ServiceContainer::End() {
    for (IZService* service : _plainServices)
        service->End();
    PlayFab->End();
    Analytic->End();
    Resource->End();
}

} // namespace vantrel
