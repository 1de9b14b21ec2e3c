/*
 * Builds the backend modules, begins and ends them with itself, and turns their events into its
 * own. The end of a login leads to reading the tags, and the end of that to the manager-ready
 * event. Update runs beside this chain: it waits for the time of a postponed login and, at each
 * periodic check, retries a missing login or reports the backend reachable again. Two flags carry
 * a retried login through the chain, so that the late-login event follows only a retry that
 * succeeded.
 */
#include "backend/service/PlayFabService.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/cloudsave/PlayFabRestoreDataModule.h"
#include "backend/login/LoginService.h"
#include "backend/login/PlayFabLoginModule.h"
#include "backend/protocol/LatestRefusal.h"
#include "backend/service/PlayFabConfigModule.h"
#include "backend/service/PlayFabTagModule.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "platform/backend/BackendClient.h"

namespace vantrel {
namespace {

constexpr float ALLOW_REQUEST_CHECK_SECONDS = 60;

template <class T>
void Create(Shared<T>& module) {
    // Building does not begin a module. OnBegin does that later, once the events are connected.
    module = Share<T>();
    module->Build();
}

} // namespace

bool PlayFabService::CheckAllowRequest() {
    _allowRequest = App().Provided<BackendClient>().IsReachable() && PlayFabDataStore::Instance().LoggedIn;
    // A refusal sticks, whoever asked, until a periodic check finds the backend. A short loss that
    // another caller noticed between two checks is therefore still followed by the reachable-again
    // event.
    _wasRefused = _wasRefused || !_allowRequest;
    return _allowRequest;
}

void PlayFabService::GetPlayerTags() {
    // Without a login the tags are not read, but the ready event is raised all the same, so that a
    // listener waiting for it can go on.
    if (PlayFabDataStore::Instance().LoggedIn)
        _tagModule->GetPlayerTags();
    else
        OnPlayFabManagerReadyEvent();
}

void PlayFabService::AddPlayerTags(PlayFabPlayerTag tag) {
    _tagModule->AddPlayerTags(tag);
}

void PlayFabService::RemovePlayerTags(PlayFabPlayerTag tag) {
    _tagModule->RemovePlayerTags(tag);
}

void PlayFabService::GetPlayFabConfig() {
    _configModule->GetPlayFabConfig();
}

void PlayFabService::SendWriteRequest() {
    DataTransferModule->SendWriteRequest();
}

void PlayFabService::SendWriteAllRequest() {
    DataTransferModule->SendWriteAllRequest();
}

void PlayFabService::SendReadRequest() {
    DataTransferModule->SendReadRequest();
}

void PlayFabService::SendReadAllRequest() {
    DataTransferModule->SendReadAllRequest();
}

void PlayFabService::OnBuild() {
    Create(LoginModule);
    Create(_tagModule);
    Create(_configModule);
    Create(DataTransferModule);
    Create(RestoreDataModule);
    _timer = TimerContainer::Instance().CreateServiceTimer("PlayFabService");
}

void PlayFabService::OnBegin() {
    ZLog::Log("Step-3: PlayFabService.Begin()", ZLogName::DataInitialize);
    // The start-up that begins it fetches all that a login brings.
    _isLoggingInAgain = _isCatchingUp = false;
    _loginAgainAt = 0;
    // Removing first keeps a second begin from subscribing twice. The events are connected before
    // the modules begin and before Login, so that no ready event passes unheard.
    RemoveEvents();
    AddEvents();
    for (PlayFabModule* module : Modules())
        module->Begin();
    _timer->StartTimer(Config::CLOUD_DATASAVE_TIMER_INTERVAL, Config::CLOUD_DATASAVE_TIMER_INTERVAL, true);
    LoginModule->Login(PlayFabLoginTypes::Custom);
}

void PlayFabService::OnEnd() {
    RemoveEvents();
    for (PlayFabModule* module : Modules())
        module->End();
    _timer->StopTimer(true);
}

void PlayFabService::Update() {
    if (_loginAgainAt > 0 && App().Time() >= _loginAgainAt) {
        // Cleared before the attempt, so that one wait leads to one attempt. Another busy answer
        // sets a new time in OnLoginModuleReady.
        _loginAgainAt = 0;
        LogInAgain();
    }
    _allowRequestTimeCounter += App().DeltaTime();
    if (_allowRequestTimeCounter >= ALLOW_REQUEST_CHECK_SECONDS) {
        // Set to 0 instead of reduced by 60, so a single frame of 150 seconds causes one check and
        // not two.
        _allowRequestTimeCounter = 0;
        if (!CheckAllowRequest())
            LogInAgain();
        else if (std::exchange(_wasRefused, false))
            OnPlayFabReachableAgainEvent();
    }
}

// Without it, a game that started without a network would stay without the backend until it starts again.
void PlayFabService::LogInAgain() {
    // Nothing starts while a login or a download is under way, or without a network. If the login
    // is still missing a minute later, the periodic check comes back here.
    const bool isLoggingIn = LoginModule->IsLoggingIn() || Services().Login->IsDownloading();
    if (PlayFabDataStore::Instance().LoggedIn || isLoggingIn || !App().Provided<BackendClient>().IsReachable())
        return;
    ZLog::Log("PlayFabService: LogInAgain", ZLogName::PlayFab);
    _isLoggingInAgain = true;
    LoginModule->Login(PlayFabLoginTypes::Custom);
}

void PlayFabService::OnLoginModuleReady() {
    _loginAgainAt = 0;
    // A wait counts only while the player is still logged out. With a wait of 30 at frame time
    // 100, the next attempt comes in the first frame at 130 or later.
    if (const int wait = LoginModule->BusyLoginWait(); wait > 0 && !PlayFabDataStore::Instance().LoggedIn) {
        _loginAgainAt = App().Time() + wait;
        LatestRefusal::Instance().RecordBusyLogin(_loginAgainAt);
    } else {
        // The messages that counted down to this login stop saying that the game tries again.
        LatestRefusal::Instance().EndBusyLogin();
    }
    // The exchange uses up the flag whether or not the login succeeded, so a later ordinary login
    // is not taken for a retry. This must be set before GetPlayerTags, because a refused tag
    // request reports its failure inside that call.
    _isCatchingUp = std::exchange(_isLoggingInAgain, false) && PlayFabDataStore::Instance().LoggedIn &&
                    !Services().Login->IsDownloading();
    GetPlayerTags();
}

void PlayFabService::OnTagModuleReady() {
    OnPlayFabManagerReadyEvent();
    // Tag changes end here too, and clearing the flag keeps them from raising the late-login event
    // again.
    if (std::exchange(_isCatchingUp, false))
        OnPlayFabLateLoginEvent();
}

void PlayFabService::AddEvents() {
    LoginModule->OnPlayFabLoginModuleReadyEvent.Add(this, &PlayFabService::OnLoginModuleReady);
    _tagModule->OnPlayFabTagModuleReadyEvent.Add(this, &PlayFabService::OnTagModuleReady);
    _configModule->OnPlayFabConfigModuleReadyEvent.Add(this, &PlayFabService::OnConfigModuleReady);

    PlayFabDataTransferModule& transfer = *DataTransferModule;
    Forward(transfer.OnPlayFabWriteStorageObjectsSuccessEvent, OnPlayFabWriteStorageObjectsSuccessEvent,
            "PlayFabService.WriteStorageObjects: Success");
    Forward(transfer.OnPlayFabWriteStorageObjectsFailedEvent, OnPlayFabWriteStorageObjectsFailedEvent,
            "PlayFabService.WriteStorageObjects: Failed: (Exception: PlayFabWriteStorageObjectsFailedEventArgs)");
    Forward(transfer.OnPlayFabReadStorageObjectsSuccessEvent, OnPlayFabReadStorageObjectsSuccessEvent,
            "PlayFabService.ReadStorageObjects: Success");
    Forward(transfer.OnPlayFabReadStorageObjectsFailedEvent, OnPlayFabReadStorageObjectsFailedEvent,
            "PlayFabService.ReadStorageObjects: Failed: (Exception: PlayFabReadStorageObjectsFailedEventArgs)");

    _timer->OnTick.Add(this, &PlayFabService::SendWriteRequest);
}

void PlayFabService::RemoveEvents() {
    // Each subscription made in AddEvents needs its removal here, or beginning again would handle
    // that event twice.
    LoginModule->OnPlayFabLoginModuleReadyEvent.RemoveAll(this);
    _tagModule->OnPlayFabTagModuleReadyEvent.RemoveAll(this);
    _configModule->OnPlayFabConfigModuleReadyEvent.RemoveAll(this);
    DataTransferModule->OnPlayFabWriteStorageObjectsSuccessEvent.RemoveAll(this);
    DataTransferModule->OnPlayFabWriteStorageObjectsFailedEvent.RemoveAll(this);
    DataTransferModule->OnPlayFabReadStorageObjectsSuccessEvent.RemoveAll(this);
    DataTransferModule->OnPlayFabReadStorageObjectsFailedEvent.RemoveAll(this);
    _timer->OnTick.RemoveAll(this);
}

void PlayFabService::Forward(Event<>& from, Event<>& to, std::string_view log) {
    // The lambda holds a reference to the target event and a view of the text, so both must
    // outlive the subscription: the targets are members of this service and the texts are
    // literals. Adding it with this as the owner lets RemoveEvents find it.
    from.Add(this, [&to, log] {
        ZLog::Log(log, ZLogName::PlayFab);
        to();
    });
}

void PlayFabService::OnConfigModuleReady(const PlayFabConfigModuleReadyEventArgs& args) {
    if (args.HasFailed)
        OnPlayFabConfigGetFailedEvent({.Reason = args.Reason});
    else
        OnPlayFabConfigGetSuccessEvent();
}

std::array<PlayFabModule*, 5> PlayFabService::Modules() const {
    // Modules begin and end in this order, login first. A new module has to be listed here as well
    // as created in OnBuild, or it would be built but not begun.
    return {LoginModule.Get(), _tagModule.Get(), _configModule.Get(), DataTransferModule.Get(),
            RestoreDataModule.Get()};
}

} // namespace vantrel
