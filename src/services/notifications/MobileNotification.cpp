/*
 * Runs the steps that all kinds of notification share. Begin registers the channel, and Send
 * checks the common conditions before it calls the kind's OnSendInit, which ends in Refuse or
 * OnSend. The text in _log is started by Send, grows through Note and is written out by Refuse or
 * OnSend. Once OnSend has set _isSent, the kind stays quiet until Clear.
 */
#include "services/notifications/MobileNotification.h"

#include "framework/log/ZLog.h"
#include "platform/ads/AdNetwork.h"
#include "platform/notifications/NotificationCenter.h"

namespace vantrel {
namespace {

NotificationCenter& Center() {
    return App().Provided<NotificationCenter>();
}

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::MobileNotification);
}

} // namespace

void MobileNotification::Begin() {
    Log(fmt::format("Begin: (Type: {})", _configData.Type));
    // exchange returns the old value, so the channel is registered at the first Begin only.
    if (!std::exchange(_initialized, true))
        Register();
}

void MobileNotification::Register() const {
    Log(fmt::format("OnRegister: (Type: {})", _configData.Type));
    const std::string id(_configData.ChannelId);
    const bool isOffers = id == MobileNotificationChannelId::Offers;
    Center().RegisterChannel({id, id, id, isOffers ? NotificationImportance::High : NotificationImportance::Default});
}

void MobileNotification::Send() {
    if (_isSent)
        return;
    _log = fmt::format("OnSend: (Type: {})", _configData.Type);
    if (App().Provided<AdNetwork>().IsShowing())
        return Refuse(" (Return -> OnAdShowing!)\n");
    // A refusal leaves _isSent false, so the kind is tried afresh at the next Send.
    OnSendInit();
}

void MobileNotification::Clear() {
    Log(fmt::format("Clear: (Type: {})", _configData.Type));
    Center().CancelAll();
    // Resets this kind alone. The other kinds lose their notifications through CancelAll but keep
    // their flags, so each needs its own Clear before it can be sent again.
    _isSent = false;
}

void MobileNotification::Refuse(std::string_view reason) {
    Note(reason);
    Log(_log);
}

DateTime MobileNotification::FireTime(DateTime time) const {
    // TestSwitch is a pointer to a member and picks this kind's switch out of the one shared set.
    // With the switch on and a Duration of 10, the result is ten seconds from now, whatever time
    // was passed in.
    const MobileNotificationHelper::Test& test = MobileNotificationHelper::Instance().*_configData.TestSwitch;
    return test.Enable ? DateTime::UtcNow().AddSeconds(test.Duration) : time;
}

bool MobileNotification::OnSend(DateTime time, std::string title, std::string text, std::string_view subject) {
    const DateTime fireTime = FireTime(time);
    // Tests the time that FireTime chose, so with the test switch on even a passed time can get
    // through. Exactly zero seconds counts as passed.
    if (const double seconds = (fireTime - DateTime::UtcNow()).TotalSeconds(); seconds <= 0) {
        Refuse(fmt::format(" (Return: fireTimeSpan Less Than 0: {})", seconds));
        return false;
    }
    NoteFireTime(fireTime, subject);

    const NotificationStatus status = Center().StatusOf(_configData.Id);
    if (status == NotificationStatus::Delivered)
        Center().Cancel(_configData.Id);
    else
        Center().Schedule({.Id = _configData.Id,
                           .ChannelId = std::string(MobileNotificationChannelId::Default),
                           .Title = std::move(title),
                           .Text = std::move(text),
                           .SmallIcon = fmt::format("icon_small_{}", _configData.Icon),
                           .LargeIcon = fmt::format("icon_large_{}", _configData.Icon),
                           .FireTime = fireTime,
                           .IntentData = fmt::format(R"({{"title": "{}"}})", _configData.Type)});
    Log(fmt::format("{}(Status: {})", _log, status));
    _isSent = true;
    return true;
}

void MobileNotification::NoteFireTime(DateTime fireTime, std::string_view subject) {
    const std::string when = fmt::format(" (FireTime: {}) (FireTimeSpan: {})", fireTime.ToString(),
                                         (fireTime - DateTime::UtcNow()).TotalSeconds());
    Note(when);
    if (!subject.empty())
        Note(fmt::format(" ({}){}", subject, when));
}

} // namespace vantrel
