/*
 * Fills a new application with the services that its code later looks up by type. The backend
 * comes from the caller and is moved in, the rest are built here on the spot. The journal takes
 * its folder from the settings at this moment, so these must be final before the call. The
 * trackers ask for the journal only when they have an event to write.
 */
#include "platform/StandIns.h"

#include "engine/core/Application.h"
#include "platform/ads/AdNetwork.h"
#include "platform/analytics/AdjustTracker.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/AppsFlyerTracker.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/backend/BackendClient.h"
#include "platform/haptics/Haptics.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/purchases/PurchaseService.h"
#include "platform/signin/AppleSignIn.h"
#include "platform/signin/FacebookSignIn.h"

namespace vantrel {

void ProvideStandIns(std::shared_ptr<BackendClient> backend) {
    App().Provide(std::move(backend));
    App().Provide(std::make_shared<FacebookSignIn>());
    App().Provide(std::make_shared<AppleSignIn>());
    App().Provide(std::make_shared<AdNetwork>());
    App().Provide(std::make_shared<PurchaseService>());
    App().Provide(std::make_shared<NotificationCenter>());
    App().Provide(std::make_shared<Haptics>());
    App().Provide(std::make_shared<AnalyticsJournal>(App().Settings().DataFolder));
    App().Provide(std::make_shared<FirebaseAnalytics>());
    App().Provide(std::make_shared<AdjustTracker>());
    App().Provide(std::make_shared<AppsFlyerTracker>());
}

} // namespace vantrel
