#pragma once

#include "backend/support/SupportData.h"
#include "engine/core/Event.h"
#include "framework/lifecycle/ZService.h"

namespace vantrel {

class RealtimeDatabaseService;
class ZTimer;
struct RealtimeDatabaseServiceRequestSuccessEventArgs;

struct ControlSupportMessageNotificationEventArgs {
    bool State = false;
};

/// The chat between the player and support. It polls from Begin until the layers end.
class SupportService final : public ZService {
public:
    explicit SupportService(RealtimeDatabaseService& realtimeDatabaseService)
        : _realtimeDatabaseService(realtimeDatabaseService) {}

    Event<> OnShowConversationEvent;
    Event<> OnHideConversationEvent;
    /// Raised a frame after the active ticket was replaced by a newer copy.
    Event<> OnActiveTicketUpdated;
    /// An answer waits unseen. Raised by every poll until the chat is opened.
    Event<ControlSupportMessageNotificationEventArgs> OnControlMessageNotificationEvent;

    /// Empty until the first poll has been answered.
    const Shared<SupportTicket>& ActiveTicket() const { return _activeTicket; }
    bool IsConversationActive() const { return _isConversationActive; }

    void ShowConversation();
    void HideConversation();
    void GetMessages();
    /// The message stays in the chat, and is sent again after each poll, until the backend has it.
    void SendMessage(std::string message);

private:
    void OnBegin() override;
    void OnEnd() override;

    void RemoveEvents();
    void OnRead(const RealtimeDatabaseServiceRequestSuccessEventArgs& args);
    void UpdateDocument(const RealtimeDatabaseServiceRequestSuccessEventArgs& args);
    void UpdateReadState();
    void SaveTicket();

    RealtimeDatabaseService& _realtimeDatabaseService;
    Shared<ZTimer> _timer;
    Shared<SupportTicket> _activeTicket;
    std::vector<SupportMessage> _unconfirmedMessages;
    bool _isConversationActive = false;
};

} // namespace vantrel
