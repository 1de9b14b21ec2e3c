/*
 * Leads the player through connecting a social name to this game. StartLink sends the link, and if
 * no credential is there the platform's sign-in runs first and the link is sent again. When the
 * name already belongs to another account, AskWhichGame offers a choice: KeepProgress takes the
 * name over by a forced link, and StartDownloadProgress logs in to the other account and restarts
 * the game to load it. The module's events carry no context, so the current process, request, type
 * and _isDownloading decide what each one means.
 */
#include "backend/login/LoginService.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/cloudsave/PlayFabRestoreDataModule.h"
#include "backend/cloudsave/SavedGameConflict.h"
#include "backend/cloudsave/SavedGameSummary.h"
#include "backend/login/PlayFabLoginModule.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/line/WorkerRepository.h"
#include "engine/prefs/Preferences.h"
#include "framework/timer/TimerContainer.h"
#include "platform/backend/BackendClient.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"
#include "ui/popups/LoginPopups.h"

namespace vantrel {
namespace {

constexpr std::string_view ASKED_LOGIN_QUESTION = "ASKED_LOGIN_QUESTION";
/// The longest that the name's question waits for what the other game holds, before it asks without it.
constexpr double READ_ASIDE_SECONDS = 5;

PlayFabLoginModule& Module() {
    return *Services().PlayFab->LoginModule;
}

PlayFabDataTransferModule& CloudSave() {
    return *Services().PlayFab->DataTransferModule;
}

/// Whether the main screen is up, with its popups.
bool IsPlaying() {
    // HasInstance is asked first, so that Managers() is not reached without a container.
    return ManagerContainer::HasInstance() && Managers().IsAllManagersReady() && Game::HasInstance();
}

} // namespace

bool LoginService::AskedLoginQuestion() {
    return Prefs().GetBool(ASKED_LOGIN_QUESTION);
}

void LoginService::ShowLoginPopup(bool test) {
    if (!AllowShowLoginPopup(test))
        return;
    PopupManager::ShowDefault(PopupName::LoginPopup, {}, false);
    // Remembered as soon as the popup is shown, whatever the player answers, so it does not come
    // up by itself again.
    Prefs().SetBool(ASKED_LOGIN_QUESTION, true);
}

// A test run passes over every condition. Otherwise the question must be new, the backend
// reachable and the given worker unlocked.
bool LoginService::AllowShowLoginPopup(bool test) {
    if (test)
        return true;
    if (AskedLoginQuestion() || !App().Provided<BackendClient>().IsReachable() ||
        Repositories().Worker->GetWorkerDbo(Config::WORKER_7_SECTOR_1, 0)->Locked)
        return false;
    const auto linked = PlayFabLoginModule::ConvertStringToRequestType(PlayFabDataStore::PlayFabLinkedAccountType());
    // Somebody logged in with Apple as the linked type is not asked; somebody logged in with
    // Custom, or not logged in at all, is.
    return !PlayFabDataStore::Instance().LoggedIn || linked == PlayFabLoginTypes::Custom;
}

void LoginService::ShowLoginFailedPopup() {
    PopupManager::ShowDefault(PopupName::LoginFailedPopup, {}, false);
}

void LoginService::ShowLoginChooseSidePopup(const std::optional<Json>& saved) const {
    // Gives the text under a document's "Value", or an empty string if the read failed or the
    // value is no string. With {"Key": {"Value": "abc"}} it gives abc for Key.
    const auto text = [&saved](std::string_view key) {
        const Json& document = saved ? (*saved)[std::string(key)]["Value"] : Json();
        return document.IsString() ? document.AsString() : std::string();
    };
    const std::string name = ToString(_currentPlayFabLoginType);
    PopupManager::ShowDefault(
        PopupName::LoginChooseSidePopup,
        LoginPopupData{
            .Question = fmt::format("Your {} name already has a saved game. Which one do you want to play?", name),
            .DeviceSummary = SavedGameSummary::DescribeThisDevice(),
            .DeviceInfo = fmt::format("Play on here. Your {} name comes to this game.", name),
            .SavedSummary =
                SavedGameSummary::Describe(text(SavedGameSummary::SECTORS_KEY), text(SavedGameSummary::PLAYER_KEY)),
        },
        false);
}

void LoginService::ShowLoginCompletedPopup() {
    PopupManager::ShowDefault(PopupName::LoginCompletedPopup, {}, false);
}

// The forced link takes the name from the other account and gives it to this game. Custom has no
// name to move.
void LoginService::KeepProgress() {
    if (_currentPlayFabLoginType != PlayFabLoginTypes::Custom)
        UnlinkAccount();
}

void LoginService::StartDownloadProgress() {
    // The download logs in to the account that refused the link, so it only makes sense after a
    // link request. The request stays Link during the download, which lets OnPlatformLoginSuccess
    // come through here again.
    if (_currentPlayFabAccountRequest != PlayFabAccountRequest::Link)
        return;
    _currentLoginProcess = LoginProcess::DownloadData;
    _isDownloading = true;
    // Held before the login, because from then on a write would put this device's progress into
    // the account to be downloaded. OnRestoreSuccess and AbandonDownload release it.
    CloudSave().HoldWrites();
    Module().Login(_currentPlayFabLoginType);
}

// AbandonDownload leaves the process at DownloadData, so a retry after a failed download starts
// the download again. After a failed link or unlink, the last request is repeated.
void LoginService::TryAgain() {
    if (_currentLoginProcess == LoginProcess::DownloadData)
        StartDownloadProgress();
    else
        SendAccountRequest();
}

// An event that is added here must also be listed in OnEnd, or its handler stays connected.
void LoginService::OnBegin() {
    PlayFabLoginModule& module = Module();
    module.OnLoginPlatformInitializeSuccessEvent.Add(this, &LoginService::OnInitializeSuccess);
    module.OnLoginPlatformInitializeFailedEvent.Add(this, &LoginService::OnStepFailed);
    module.OnLoginPlatformLoginSuccessEvent.Add(this, &LoginService::OnPlatformLoginSuccess);
    module.OnLoginPlatformLoginFailedEvent.Add(this, &LoginService::OnStepFailed);
    module.OnLoginPlatformLinkUnlinkAccountNotAllowedEvent.Add(this, &LoginService::OnLinkNotAllowed);
    module.OnLoginPlatformLinkAccountSuccessEvent.Add(this, &LoginService::OnLinkSuccess);
    module.OnLoginPlatformLinkAccountFailedEvent.Add(this, &LoginService::OnLinkFailed);
    module.OnLoginPlatformUnlinkSuccessEvent.Add(this, &LoginService::OnUnlinkSuccess);
    module.OnLoginPlatformUnlinkFailedEvent.Add(this, &LoginService::OnUnlinkFailed);
    module.OnPlayFabLoginSuccessEvent.Add(this, &LoginService::OnPlayFabLoginSuccess);
    module.OnPlayFabLoginFailedEvent.Add(this, &LoginService::OnStepFailed);
    module.OnPlayFabLoginTimeOutEvent.Add(this, &LoginService::OnPlayFabLoginTimeOut);

    PlayFabRestoreDataModule& restore = *Services().PlayFab->RestoreDataModule;
    restore.OnRestoreDataReadSuccessEvent.Add(this, &LoginService::OnRestoreSuccess);
    restore.OnRestoreDataReadFailedEvent.Add(this, &LoginService::OnRestoreFailed);

    // A failed or timed-out check is ignored; the next login or return to the app can ask again.
    _command_AccountInfoGet.Subscribe(
        this, &LoginService::OnAccountInfo, [] {}, [] {});
    App().OnPause.Add(this, &LoginService::OnPause);
    Services().OnPlayingEvent.Add(this, &LoginService::OnPlaying);
}

void LoginService::OnEnd() {
    PlayFabLoginModule& module = Module();
    PlayFabRestoreDataModule& restore = *Services().PlayFab->RestoreDataModule;
    for (EventBase* event : std::initializer_list<EventBase*>{
             &module.OnLoginPlatformInitializeSuccessEvent, &module.OnLoginPlatformInitializeFailedEvent,
             &module.OnLoginPlatformLoginSuccessEvent, &module.OnLoginPlatformLoginFailedEvent,
             &module.OnLoginPlatformLinkUnlinkAccountNotAllowedEvent, &module.OnLoginPlatformLinkAccountSuccessEvent,
             &module.OnLoginPlatformLinkAccountFailedEvent, &module.OnLoginPlatformUnlinkSuccessEvent,
             &module.OnLoginPlatformUnlinkFailedEvent, &module.OnPlayFabLoginSuccessEvent,
             &module.OnPlayFabLoginFailedEvent, &module.OnPlayFabLoginTimeOutEvent,
             &restore.OnRestoreDataReadSuccessEvent, &restore.OnRestoreDataReadFailedEvent, &App().OnPause,
             &Services().OnPlayingEvent})
        event->RemoveAll(this);
    _command_AccountInfoGet.Unsubscribe(this);
    // Marks an open question as answered, so that a late reply to ReadAside returns before it
    // touches this service.
    if (_asking)
        *_asking = true;
    if (_readTimer) {
        // The handler goes before the timer stops, as it would open the popup.
        _readTimer->OnStop.RemoveAll(this);
        _readTimer->StopTimer(false);
    }
}

void LoginService::StartLink(PlayFabLoginTypes type) {
    // A link would go to the account that is being downloaded, or change the account of the game asked about.
    if (_isDownloading || Services().SavedGame->IsAsking())
        return;
    _currentLoginProcess = LoginProcess::Link;
    _currentPlayFabLoginType = type;
    _currentPlayFabAccountRequest = PlayFabAccountRequest::Link;
    SendAccountRequest();
}

void LoginService::UnlinkAccount() {
    _currentPlayFabAccountRequest = PlayFabAccountRequest::Unlink;
    SendAccountRequest();
}

// Repeats whatever was last asked for, which is why the initialize and sign-in handlers can call
// it to pick up an interrupted request.
void LoginService::SendAccountRequest() {
    if (_currentPlayFabAccountRequest == PlayFabAccountRequest::Unlink)
        Module().UnLinkAccount(_currentPlayFabLoginType);
    else
        Module().LinkAccount(_currentPlayFabLoginType);
}

void LoginService::CompleteProcess() {
    PlayFabDataStore::SetPlayFabLinkedAccountType(ToString(_currentPlayFabLoginType));
    // With the process back at None, CheckLinkedName is allowed to ask about the name again.
    _currentLoginProcess = LoginProcess::None;
}

void LoginService::RestoreData() {
    Game::Instance().RestartGame();
}

void LoginService::AbandonDownload() {
    // Cleared before the login below; otherwise OnPlayFabLoginSuccess would take the device's own
    // login for the downloaded account and restart the game.
    _isDownloading = false;
    // Nothing is sent until the device's own login is back.
    PlayFabDataStore::Instance().LoggedIn = false;
    CloudSave().ReleaseWrites();
    Module().Login(PlayFabLoginTypes::Custom);
}

// Facebook only initializes when a sign-in is asked of it too early, so the interrupted step is
// taken up again here. Without a link or download under way, the event changes nothing.
void LoginService::OnInitializeSuccess() {
    if (_isDownloading)
        Module().LoginToPlatform(_currentPlayFabLoginType);
    else if (_currentLoginProcess == LoginProcess::Link)
        SendAccountRequest();
}

void LoginService::OnPlatformLoginSuccess() {
    if (_isDownloading)
        StartDownloadProgress();
    else if (_currentLoginProcess == LoginProcess::Link)
        SendAccountRequest();
}

void LoginService::OnLinkNotAllowed() {
    // The sign-in's success leads back to SendAccountRequest, this time with a credential.
    if (_currentLoginProcess != LoginProcess::None)
        Module().LoginToPlatform(_currentPlayFabLoginType);
}

void LoginService::OnLinkSuccess() {
    if (_currentPlayFabAccountRequest != PlayFabAccountRequest::Link)
        return;
    CompleteProcess();
    ShowLoginCompletedPopup();
}

void LoginService::OnLinkFailed(const LoginPlatformLinkFailedEventArgs& args) {
    using enum BackendErrorCode;
    // These three codes say that the identity already belongs to an account, which is the one case
    // where the player has a choice to make.
    const bool isClaimed = args.Error == AccountAlreadyLinked || args.Error == LinkedAccountAlreadyClaimed ||
                           args.Error == LinkedIdentifierAlreadyClaimed;
    if (isClaimed && _currentPlayFabAccountRequest == PlayFabAccountRequest::Link)
        AskWhichGame();
}

void LoginService::AskWhichGame() {
    if (!_readTimer)
        _readTimer = TimerContainer::Instance().CreateServiceTimer("LoginService.ReadAside");
    // Whichever comes first asks: the other game's documents, or the end of the wait for them.
    if (_asking)
        *_asking = true;
    // Each question gets its own flag, shared with its callbacks. The flag of an earlier question
    // was set to true above, so its late reply cannot open a second popup.
    const auto asked = _asking = std::make_shared<bool>(false);
    // If the documents arrive after 2 seconds, they are shown and the timer is stopped. If they
    // arrive after 7, the timer has asked without them at 5, and the exchange finds true and
    // returns.
    const auto ask = [this, asked](const std::optional<Json>& saved) {
        if (std::exchange(*asked, true))
            return;
        _readTimer->OnStop.RemoveAll(this);
        _readTimer->StopTimer(false);
        ShowLoginChooseSidePopup(saved);
    };
    // The timer is reused, so the handler and any running wait of an earlier question have to go
    // first.
    _readTimer->OnStop.RemoveAll(this);
    _readTimer->StopTimer(false);
    _readTimer->OnStop.Add(this, [ask] { ask(std::nullopt); });
    _readTimer->StartTimer(1, READ_ASIDE_SECONDS, false);
    // Comes after the timer's start because it can answer at once, when there is no credential.
    // The answer then finds a running timer to stop.
    Module().ReadAside({std::string(SavedGameSummary::SECTORS_KEY), std::string(SavedGameSummary::PLAYER_KEY)},
                       [ask](const std::optional<Json>& saved) { ask(saved); });
}

void LoginService::OnUnlinkSuccess() {
    if (_currentPlayFabAccountRequest != PlayFabAccountRequest::Unlink)
        return;
    // Must precede the login: with the process still at Link, the login's success would send the
    // forced link once more.
    CompleteProcess();
    Module().Login(PlayFabLoginTypes::Custom);
    ShowLoginCompletedPopup();
}

void LoginService::OnUnlinkFailed() {
    if (_currentPlayFabAccountRequest != PlayFabAccountRequest::Unlink)
        return;
    Module().Login(PlayFabLoginTypes::Custom);
    ShowLoginFailedPopup();
}

// One event with three meanings: the other account is reached and its game can be loaded, a link
// can now be sent, or an ordinary login is done and the linked name is worth checking.
void LoginService::OnPlayFabLoginSuccess() {
    if (_isDownloading)
        RestoreData();
    else if (_currentLoginProcess == LoginProcess::Link)
        SendAccountRequest();
    else
        CheckLinkedName();
}

// Only a download gives up on a timeout; otherwise the event is ignored here.
void LoginService::OnPlayFabLoginTimeOut() {
    if (_isDownloading)
        OnStepFailed();
}

void LoginService::OnStepFailed() {
    if (_isDownloading) {
        // The device's own login is requested before the popup opens, so the game does not depend
        // on the player's answer to get it back.
        AbandonDownload();
        ShowLoginFailedPopup();
    } else if (_currentLoginProcess == LoginProcess::Link) {
        ShowLoginFailedPopup();
    }
}

void LoginService::OnRestoreSuccess() {
    // A restart that takes the account's own game restores it too.
    if (Services().SavedGame->OnRestored(true))
        return;
    PlayFabDataStore::SetPlayerLoginGuid(PlayFabDataStore::Instance().LastPlayerLoginGuid);
    // The linked type is stored only after the restore has worked, so a failed download leaves the
    // earlier one in place.
    CompleteProcess();
    _isDownloading = false;
    CloudSave().ReleaseWrites();
}

// Going back to the device's own account starts at once; only the popup waits for the restart to
// complete.
void LoginService::OnRestoreFailed() {
    if (Services().SavedGame->OnRestored(false))
        return;
    // No popup can show while the layers are down.
    Game::Instance().GameRestartGameCompletedEvent.Add(this, &LoginService::OnRestartedAfterFailure);
    AbandonDownload();
}

void LoginService::OnRestartedAfterFailure() {
    // The handler serves one failure, so later restarts must not show the popup again.
    Game::Instance().GameRestartGameCompletedEvent.RemoveAll(this);
    ShowLoginFailedPopup();
}

// Another device may have taken the name while the app was in the background.
void LoginService::OnPause(bool isPaused) {
    if (!isPaused && PlayFabDataStore::Instance().LoggedIn)
        CheckLinkedName();
}

void LoginService::OnPlaying() {
    // The exchange makes the notice appear once per move. It waits in the flag if the move is
    // noticed before the main screen is up.
    if (std::exchange(_isMoveToTell, false))
        PopupManager::ShowDefault(
            PopupName::LoginMovedPopup,
            LoginPopupData{.Question = fmt::format(
                               "Your {} name has moved to the game of another device. This game keeps its progress "
                               "and its devices, but no name reaches it any more. Settings can connect it again.",
                               _movedName)},
            false);
}

void LoginService::CheckLinkedName() {
    const auto linked = PlayFabLoginModule::ConvertStringToRequestType(PlayFabDataStore::PlayFabLinkedAccountType());
    // A link or download in progress is about to change the linked type, so the check stays out of
    // its way.
    if (linked != PlayFabLoginTypes::Custom && !_isDownloading && _currentLoginProcess == LoginProcess::None)
        _command_AccountInfoGet.Request();
}

void LoginService::OnAccountInfo(const PFCommand_AccountInfoGet::SuccessEventArgs& args) {
    const auto linked = PlayFabLoginModule::ConvertStringToRequestType(PlayFabDataStore::PlayFabLinkedAccountType());
    // Holds false only when the reply says that the name is gone. For Apple, a reply without that
    // information gives an empty value, which counts as linked below. The process is tested again
    // there, since a link may have begun while this request was open.
    const std::optional<bool> isLinked = linked == PlayFabLoginTypes::Facebook ? args.Result.IsLinked("FacebookInfo")
                                         : linked == PlayFabLoginTypes::Apple ? args.Result.IsLinked("AppleAccountInfo")
                                                                              : true;
    // A reply that says nothing of the name tells nothing of it.
    if (isLinked.value_or(true) || _isDownloading || _currentLoginProcess != LoginProcess::None)
        return;
    // Another device kept its own game under the name: this one plays on unconnected.
    PlayFabDataStore::SetPlayFabLinkedAccountType(ToString(PlayFabLoginTypes::Custom));
    _isMoveToTell = true;
    // The type was read before it was reset to Custom, so this is still the name that the player
    // lost.
    _movedName = ToString(linked);
    if (IsPlaying())
        OnPlaying();
}

} // namespace vantrel
