/*
 * Answers each begin by clearing the scheduled notifications and sending analytics about how the
 * player came back, then passes single sends and clears on to the entry for the requested type.
 * OnBuild has to fill the list first, because every other step works through it. The entries are
 * begun on the first OnBegin only, and OnEnd resets that flag so that a later start begins them
 * again. Sector and product events go out only while the repositories report one in progress.
 */
#include "services/notifications/MobileNotificationService.h"

#include "data/RepositoryManager.h"
#include "data/line/ProductRepository.h"
#include "data/line/SectorRepository.h"
#include "data/player/PlayerRepository.h"
#include "framework/log/ZLog.h"
#include "platform/notifications/NotificationCenter.h"
#include "services/analytics/AnalyticService.h"
#include "services/notifications/MobileNotification.h"

namespace vantrel {
namespace {

// Both limits are inclusive: an absence of exactly 2 hours or exactly 28 days is still reported.
constexpr double LATE_OPEN_MIN_HOURS = 2;
constexpr double LATE_OPEN_MAX_DAYS = 28;

/// Sends the event only while a sector is being unlocked.
template <class AnalyticEvent>
void SendAboutSector(AnalyticEvent event) {
    // The event arrives by value, so a caller can pass a temporary with its Duration set and the
    // id and name are filled in on this copy.
    if (const Shared<SectorDbo> sector = Repositories().Sector->GetProcessingSectorDbo()) {
        event.SectorId = sector->Id;
        event.SectorName = sector->Name;
        Analytics().SendEvent(event);
    }
}

/// Sends the event only while a product is being researched.
template <class AnalyticEvent>
void SendAboutProduct(AnalyticEvent event) {
    if (const Shared<ProductDbo> product = Repositories().Product->GetResearchProductDbo()) {
        event.ProductId = product->Id;
        // The name belongs to the level being researched, not to the one the product has now.
        event.ProductName = product->GetProductName(product->GetNextLevel());
        Analytics().SendEvent(event);
    }
}

// An opening without an intent sends the general event and, while a sector is being unlocked, the
// sector one as well. An intent with an Id not listed here sends nothing.
void ReportOpening(const std::optional<LocalNotification>& intent) {
    if (!intent) {
        Analytics().SendEvent(LocalNotificationUnSetAnalyticEvent{});
        SendAboutSector(LocalNotificationSectorReadyUnSetAnalyticEvent{});
    } else if (intent->Id == MobileNotificationId::OfflineCashReady) {
        Analytics().SendEvent(LocalNotificationSuccessAnalyticEvent{});
    } else if (intent->Id == MobileNotificationId::SectorUnlocked) {
        SendAboutSector(LocalNotificationSectorReadySuccessAnalyticEvent{});
    } else if (intent->Id == MobileNotificationId::ProductResearchReady) {
        SendAboutProduct(LocalNotificationProductUnlockedSuccessAnalyticEvent{});
    }
}

// Runs whether or not a notification opened the game. It measures from the stored LastOnlineTime,
// so it must run before that is refreshed: an absence near zero falls under the lower limit and
// sends nothing.
void ReportLateOpen() {
    const TimeSpan absence = DateTime::Now() - Repositories().Player->DboCollection().Player->LastOnlineTime;
    // An absence of 90 minutes is 1.5 hours and stops here, as does one of 29 days; 3 hours passes
    // and is sent as a Duration of 180.
    if (absence.TotalDays() > LATE_OPEN_MAX_DAYS || absence.TotalHours() < LATE_OPEN_MIN_HOURS)
        return;
    const auto minutes = static_cast<float>(absence.TotalMinutes());
    Analytics().SendEvent(LocalNotificationLateOpenAnalyticEvent{.Duration = minutes});
    SendAboutProduct(LocalNotificationProductUnlockedLateOpenAnalyticEvent{.Duration = minutes});
    SendAboutSector(LocalNotificationSectorReadyLateOpenAnalyticEvent{.Duration = minutes});
}

} // namespace

MobileNotificationService::MobileNotificationService() = default;
// Defined here because the header only forward-declares MobileNotification, and destroying the
// list of unique pointers needs the full type.
MobileNotificationService::~MobileNotificationService() = default;

void MobileNotificationService::OnBuild() {
    // The list outlives OnEnd, so a repeated build keeps the existing entries.
    if (_notificationList.empty())
        _notificationList = CreateMobileNotifications();
}

void MobileNotificationService::OnBegin() {
    ClearAll();
    const std::optional<LocalNotification> intent = App().Provided<NotificationCenter>().TakeOpeningIntent();
    ReportOpening(intent);
    ReportLateOpen();
    ZLog::Log("OnBegin: " + (intent ? fmt::format("-- Open From Notification (Id: {})\n", intent->IntentData) : ""),
              ZLogName::MobileNotification);

    // The exchange returns the old value: false on the first begin, which starts the entries, and
    // true on a resume, which leaves them alone.
    if (!std::exchange(_initialized, true))
        for (const auto& kind : _notificationList)
            kind->Begin();
}

void MobileNotificationService::OnEnd() {
    ClearAll();
    _initialized = false;
}

void MobileNotificationService::Send(MobileNotificationType type) {
    KindOf(type).Send();
}

void MobileNotificationService::Clear(MobileNotificationType type) {
    KindOf(type).Clear();
}

void MobileNotificationService::ClearAll() {
    for (const auto& kind : _notificationList)
        kind->Clear();
}

// The enum value is the index, so CreateMobileNotifications must return its entries in the order
// of MobileNotificationType. A value past the end, or a call before OnBuild, makes at() throw
// std::out_of_range.
MobileNotification& MobileNotificationService::KindOf(MobileNotificationType type) const {
    return *_notificationList.at(static_cast<size_t>(type));
}

} // namespace vantrel
