#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/JsonFields.h"

#include <map>
#include <utility>

namespace vantrel {

NAMED_ENUM(NotificationStatus, Unknown, Scheduled, Delivered);
enum class NotificationImportance { Default, High };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance{};
};

struct LocalNotification {
    int Id = 0;
    std::string ChannelId;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    DateTime FireTime;
    std::string IntentData; ///< Comes back with the notification when it opens the game.

    void Fields(auto& json) { json(FIELDS(Id, ChannelId, Title, Text, SmallIcon, LargeIcon, FireTime, IntentData)); }
};

/// Keeps the game's local notifications under their ids, across runs, and says when one falls due.
class NotificationCenter final : public Object {
public:
    NotificationCenter();

    /// A notification fell due while the game was paused. The host shows it.
    Event<LocalNotification> OnDue;

    void RegisterChannel(const NotificationChannel& channel) { _channels[channel.Id] = channel; }
    const std::map<std::string, NotificationChannel>& Channels() const { return _channels; }

    /// Replaces the one of the same id.
    void Schedule(LocalNotification notification);
    /// Takes it away, whether it is still scheduled or delivered already.
    void Cancel(int id);
    void CancelAll();

    std::optional<LocalNotification> Find(int id) const;
    NotificationStatus StatusOf(int id) const;

    /// No frames run during a pause, so the host calls this now and then.
    void DeliverDue();
    /// The player comes back through this delivered notification.
    void Open(int id);
    /// The notification that opened the game, once.
    std::optional<LocalNotification> TakeOpeningIntent() { return std::exchange(_openedBy, std::nullopt); }

private:
    void Save() const;

    std::map<std::string, NotificationChannel> _channels;
    std::map<int, LocalNotification> _notifications;
    std::optional<LocalNotification> _openedBy;
    DateTime _deliveredUntil;
};

} // namespace vantrel
