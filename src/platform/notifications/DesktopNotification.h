#pragma once

namespace vantrel {

struct LocalNotification;

/// Hands a notification to the desktop's notification service. Where there is none, nothing happens.
void ShowOnDesktop(const LocalNotification& notification);

} // namespace vantrel
