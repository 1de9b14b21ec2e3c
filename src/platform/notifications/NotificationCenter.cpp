/*
 * Keeps notifications in a map by id and mirrors it as one JSON list in the preferences, which the
 * constructor reads back. During a pause, each DeliverDue call covers the time since the call
 * before it, or since the pause began, and raises OnDue for what fell due in between. Delivered
 * entries stay in the map until they are cancelled or replaced, so StatusOf and Open can still
 * find them.
 */
#include "platform/notifications/NotificationCenter.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/prefs/Preferences.h"

namespace vantrel {

constexpr std::string_view PREFERENCE_KEY = "LocalNotifications";

NotificationCenter::NotificationCenter() {
    // Delivery starts from the moment of the pause, so what fell due while the game was running is
    // not raised afterwards.
    App().OnPause.Add(this, [this] { _deliveredUntil = DateTime::UtcNow(); });
    try {
        const Json stored = Json::Parse(Prefs().GetString(PREFERENCE_KEY, "[]"));
        // The whole list is converted before the first entry is kept, so an unreadable one leaves
        // the map empty, and the next Save overwrites it.
        for (const LocalNotification& notification : FromJson<std::vector<LocalNotification>>(stored))
            _notifications[notification.Id] = notification;
    } catch (const Error& error) {
        Console::Warning(fmt::format("The scheduled notifications cannot be read: {}", error.what()));
    }
}

void NotificationCenter::Schedule(LocalNotification notification) {
    const int id = notification.Id;
    _notifications[id] = std::move(notification);
    Save();
}

void NotificationCenter::Cancel(int id) {
    if (_notifications.erase(id) > 0)
        Save();
}

void NotificationCenter::CancelAll() {
    _notifications.clear();
    Prefs().DeleteKey(PREFERENCE_KEY);
}

std::optional<LocalNotification> NotificationCenter::Find(int id) const {
    const auto found = _notifications.find(id);
    return found != _notifications.end() ? std::optional(found->second) : std::nullopt;
}

NotificationStatus NotificationCenter::StatusOf(int id) const {
    const std::optional<LocalNotification> notification = Find(id);
    if (!notification)
        return NotificationStatus::Unknown;
    // The clock alone decides: a notification counts as delivered from its fire time on, whether
    // or not OnDue was raised for it.
    return notification->FireTime > DateTime::UtcNow() ? NotificationStatus::Scheduled : NotificationStatus::Delivered;
}

void NotificationCenter::DeliverDue() {
    if (!App().IsPaused())
        return;
    // The window leaves out its start and includes its end. With calls at 10:00:00 and 10:00:05, a
    // fire time of 10:00:05 belongs to the second call and not to the third.
    const DateTime since = std::exchange(_deliveredUntil, DateTime::UtcNow());
    // Walks a copy, so that a handler may schedule or cancel without upsetting the loop.
    for (const auto& [id, notification] : std::map(_notifications))
        if (notification.FireTime > since && notification.FireTime <= _deliveredUntil)
            OnDue(notification);
}

void NotificationCenter::Open(int id) {
    // An id that is unknown or not yet due leaves an earlier opening notification in place.
    if (StatusOf(id) == NotificationStatus::Delivered)
        _openedBy = Find(id);
}

void NotificationCenter::Save() const {
    std::vector<LocalNotification> list;
    list.reserve(_notifications.size());
    for (const auto& [id, notification] : _notifications)
        list.push_back(notification);
    Prefs().SetString(PREFERENCE_KEY, ToJson(list).Dump());
}

} // namespace vantrel
