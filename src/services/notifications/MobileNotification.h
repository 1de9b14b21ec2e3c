#pragma once

#include "engine/core/DateTime.h"
#include "services/notifications/MobileNotificationConfig.h"
#include "services/notifications/MobileNotificationHelper.h"

namespace vantrel {

namespace MobileNotificationId {

constexpr int OfflineCashReady = 100;
constexpr int ProductResearchReady = 200;
constexpr int OfferShowInstantly = 300;
constexpr int OfferFinishing = 301;
constexpr int SectorUnlocked = 400;
constexpr int MiniGame_ClawMachine_ClawReady = 500;
constexpr int MiniGame_ClawMachine_PrizeItemRenewedReady = 501;
constexpr int RemoveAdsFinishing = 600;
constexpr int RemoveAdsAdCounterRenewed = 601;
constexpr int WorldClickReady = 700;

} // namespace MobileNotificationId

namespace MobileNotificationChannelId {

constexpr std::string_view Default = "default_channel";
constexpr std::string_view Offers = "offers_channel";

} // namespace MobileNotificationChannelId

struct MobileNotificationConfigData {
    MobileNotificationType Type{};
    int Id = 0;
    MobileNotificationHelper::Test MobileNotificationHelper::*TestSwitch = nullptr;
    std::string_view Icon = "rocket";
    /// The channel that the kind registers. All kinds schedule on the default one.
    std::string_view ChannelId = MobileNotificationChannelId::Default;
};

/// One kind of notification: it decides whether one is worth scheduling, for when, and what it says.
class MobileNotification {
public:
    explicit MobileNotification(MobileNotificationConfigData configData) : _configData(configData) {}
    virtual ~MobileNotification() = default;

    const MobileNotificationConfigData& ConfigData() const { return _configData; }

    void Begin();
    /// Does nothing when the kind has been scheduled since it was last cleared.
    void Send();
    /// Cancels the notifications of all other kinds too.
    void Clear();

protected:
    /// Ends in Refuse or OnSend.
    virtual void OnSendInit() = 0;

    /// Adds to the log line of this sending.
    void Note(std::string_view text) { _log += text; }
    void Refuse(std::string_view reason);
    /// The time itself, unless the kind's test switch is on.
    DateTime FireTime(DateTime time) const;
    /// Schedules in place of the kind's earlier one; false for a time that has passed. `subject` is for the log.
    bool OnSend(DateTime time, std::string title, std::string text, std::string_view subject = {});

private:
    void Register() const;
    void NoteFireTime(DateTime fireTime, std::string_view subject);

    MobileNotificationConfigData _configData;
    std::string _log;
    bool _initialized = false;
    bool _isSent = false;
};

/// One of each kind, in the order of their types.
std::vector<std::unique_ptr<MobileNotification>> CreateMobileNotifications();

} // namespace vantrel
