/*
 * Runs the support chat by polling the backend and keeping a local copy of the active ticket. Each
 * timer event asks for the document; OnRead rebuilds the ticket from the reply and sends it again
 * if the player's own messages are still missing there. SendMessage adds to the ticket and to
 * _unconfirmedMessages, which carries a message over each replacement of the ticket until a reply
 * contains it. The preference TICKET_READ, shared by ShowConversation, SendMessage and
 * UpdateReadState, decides whether an answer is announced.
 */
#include "backend/support/SupportService.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "backend/support/RealtimeDatabaseService.h"
#include "data/RepositoryManager.h"
#include "data/title/PlayFabTitleRepository.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "platform/DeviceInfo.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

constexpr std::string_view TICKET_READ = "SupportTicketRead";
constexpr int DEFAULT_POLL_SECONDS = 60;

// An interval of 30 is used as it is; a missing config, 0 or a negative value gives 60. OnBegin
// reads it, so a later change waits for the next Begin.
int PollSeconds() {
    const Shared<SupportConfig>& config = Repositories().PlayFabTitle->DboCollection().Title->SupportSystemConfig;
    return config && config->TimerInterval > 0 ? config->TimerInterval : DEFAULT_POLL_SECONDS;
}

// Compares the time stamp alone, not the text or the source.
bool Holds(const SupportTicket& ticket, const SupportMessage& message) {
    return std::ranges::count(ticket.Messages, message.DateMilliSeconds, &SupportMessage::DateMilliSeconds) > 0;
}

void FillIfEmpty(std::string& field, std::string value) {
    if (field.empty())
        field = std::move(value);
}

} // namespace

void SupportService::ShowConversation() {
    if (!Services().PlayFab->AllowRequest()) {
        PopupManager::ShowDefault(PopupName::NoInternetPopup);
        return;
    }
    _isConversationActive = true;
    Prefs().SetBool(TICKET_READ, true);
    OnShowConversationEvent();
}

void SupportService::HideConversation() {
    _isConversationActive = false;
    OnHideConversationEvent();
}

void SupportService::GetMessages() {
    _realtimeDatabaseService.GetFromDB();
}

void SupportService::SendMessage(std::string message) {
    if (!_activeTicket) {
        Console::Error("ERROR: There is not ActiveSupportTicket!");
        return;
    }
    const SupportMessage written{.DateMilliSeconds = DateTime::UtcNow().ToUnixMilliseconds(),
                                 .Message = std::move(message),
                                 .Source = SupportMessageSource::User};
    // Two messages within the same millisecond count as one: the second is not added, though the
    // ticket is still saved.
    if (Holds(*_activeTicket, written)) {
        Console::Log("Message already exists");
    } else {
        _activeTicket->Messages.push_back(written);
        _unconfirmedMessages.push_back(written);
    }
    SaveTicket();
    // Lets UpdateReadState announce the next answer, which it skips while the flag is true.
    Prefs().SetBool(TICKET_READ, false);
}

void SupportService::OnBegin() {
    // Without this a second Begin would leave the old timer's handlers attached and add the
    // database handlers twice.
    RemoveEvents();
    _timer = TimerContainer::Instance().CreateTimer("SupportSystemTimer");
    _timer->OnStart.Add(this, &SupportService::GetMessages);
    _timer->OnTick.Add(this, &SupportService::GetMessages);
    _realtimeDatabaseService.OnGetRequestSuccessEvent.Add(this, &SupportService::OnRead);
    // Goes to UpdateDocument and not to OnRead, since a reply to a write that still lacked a
    // message would otherwise set off the next write at once instead of waiting for the poll.
    _realtimeDatabaseService.OnPutRequestSuccessEvent.Add(this, &SupportService::UpdateDocument);
    _timer->StartTimer(static_cast<float>(PollSeconds()), PollSeconds(), true);
}

void SupportService::OnEnd() {
    if (_timer)
        _timer->StopTimer(false);
    RemoveEvents();
}

void SupportService::RemoveEvents() {
    if (_timer) {
        _timer->OnStart.RemoveAll(this);
        _timer->OnTick.RemoveAll(this);
    }
    _realtimeDatabaseService.OnGetRequestSuccessEvent.RemoveAll(this);
    _realtimeDatabaseService.OnPutRequestSuccessEvent.RemoveAll(this);
}

void SupportService::OnRead(const RealtimeDatabaseServiceRequestSuccessEventArgs& args) {
    UpdateDocument(args);
    // A message becomes unconfirmed only once there is an active ticket, so SaveTicket has one
    // here even if the reply could not be parsed.
    if (!_unconfirmedMessages.empty())
        SaveTicket();
}

void SupportService::UpdateDocument(const RealtimeDatabaseServiceRequestSuccessEventArgs& args) {
    SupportData document;
    try {
        if (!args.Json.empty())
            ReadJson(Json::Parse(args.Json), document);
    } catch (const JsonError& error) {
        ZLog::Error(fmt::format("SupportService.UpdateDocument: {}", error.what()), ZLogName::RealtimeDatabase);
        // Leaves the previous ticket and the unconfirmed messages untouched.
        return;
    }
    if (document.Tickets.empty())
        document.Tickets.push_back({.PlayFabId = PlayFabDataStore::PlayFabId()});
    _activeTicket = Share(std::move(document.Tickets.front()));

    // What the backend already has is dropped first, so the copy below adds no duplicates. With
    // 100 and 200 in the reply and 200 and 300 unconfirmed, only 300 stays and is appended.
    std::erase_if(_unconfirmedMessages,
                  [this](const SupportMessage& message) { return Holds(*_activeTicket, message); });
    std::ranges::copy(_unconfirmedMessages, std::back_inserter(_activeTicket->Messages));

    UpdateReadState();
    App().Post(Callback(this, [this] { OnActiveTicketUpdated(); }));
}

void SupportService::UpdateReadState() {
    const std::vector<SupportMessage>& messages = _activeTicket->Messages;
    if (Prefs().GetBool(TICKET_READ) || messages.empty() || messages.back().Source != SupportMessageSource::Agent)
        return;
    // With the chat closed the flag stays false, so the next poll announces the answer again; with
    // it open the answer counts as seen.
    Prefs().SetBool(TICKET_READ, _isConversationActive);
    if (!_isConversationActive)
        ZEventExtension::Raise(OnControlMessageNotificationEvent, this, {.State = true});
}

// Sends the whole ticket, earlier messages included. The filled-in details keep the values they
// already have, so they describe the first save.
void SupportService::SaveTicket() {
    SupportTicket& ticket = *_activeTicket;
    ticket.NakamaId.clear();
    ticket.State = SupportTicketState::Closed;
    FillIfEmpty(ticket.PlayFabId, PlayFabDataStore::PlayFabId());

    if (ticket.Info.DateMilliSeconds <= 0)
        ticket.Info.DateMilliSeconds = DateTime::UtcNow().ToUnixMilliseconds();
    FillIfEmpty(ticket.Info.AppVersion, App().Settings().Version);
    FillIfEmpty(ticket.Info.OperatingSystem, "Android");
    FillIfEmpty(ticket.Info.CountryCode, DeviceInfo::RegionName());
    _realtimeDatabaseService.SaveToDB(ToJson(ticket).Dump());
}

} // namespace vantrel
