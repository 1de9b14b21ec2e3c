#pragma once

#include "framework/lifecycle/ZService.h"
#include "services/notifications/MobileNotificationConfig.h"

namespace vantrel {

class MobileNotification;

/// Schedules local notifications when the player leaves. Begin, at the start and on every resume, cancels them all and
/// reports what brought the player back.
class MobileNotificationService final : public ZService {
public:
    MobileNotificationService();
    ~MobileNotificationService() override;

    /// Does nothing when that kind has been scheduled since it was last cleared.
    void Send(MobileNotificationType type);
    /// Cancels the notifications of all other kinds too.
    void Clear(MobileNotificationType type);
    void ClearAll();

private:
    void OnBuild() override;
    void OnBegin() override;
    void OnEnd() override;

    MobileNotification& KindOf(MobileNotificationType type) const;

    std::vector<std::unique_ptr<MobileNotification>> _notificationList;
    bool _initialized = false;
};

} // namespace vantrel
