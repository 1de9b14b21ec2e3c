#include "backend/login/LoginService.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/cloudsave/PlayFabRestoreDataModule.h"
#include "backend/cloudsave/SavedGameSummary.h"
#include "backend/cloudsave/SavedGameVersion.h"
#include "backend/login/PlayFabLoginModule.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/line/WorkerRepository.h"
#include "engine/prefs/Preferences.h"
#include "platform/backend/BackendClient.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"
#include "ui/popups/LoginPopups.h"

namespace vantrel {
namespace {

constexpr std::string_view ASKED_LOGIN_QUESTION = "ASKED_LOGIN_QUESTION";

PlayFabLoginModule& Module() {
    return *Services().PlayFab->LoginModule;
}

PlayFabDataTransferModule& CloudSave() {
    return *Services().PlayFab->DataTransferModule;
}

/// Whether the main screen is up, with its popups.
bool IsPlaying() {
    return ManagerContainer::HasInstance() && Managers().IsAllManagersReady() && Game::HasInstance();
}

std::string DeviceText(const SavedGameVersion::Documents& documents, std::string_view key) {
    const auto document = std::ranges::find(documents, key, &SavedGameVersion::Documents::value_type::first);
    return document == documents.end() ? std::string() : document->second;
}

} // namespace

bool LoginService::AskedLoginQuestion() {
    return Prefs().GetBool(ASKED_LOGIN_QUESTION);
}

void LoginService::ShowLoginPopup(bool test) {
    if (!AllowShowLoginPopup(test))
        return;
    PopupManager::ShowDefault(PopupName::LoginPopup, {}, false);
    Prefs().SetBool(ASKED_LOGIN_QUESTION, true);
}

bool LoginService::AllowShowLoginPopup(bool test) {
    if (test)
        return true;
    if (AskedLoginQuestion() || !App().Provided<BackendClient>().IsReachable() ||
        Repositories().Worker->GetWorkerDbo(Config::WORKER_7_SECTOR_1, 0)->Locked)
        return false;
    const auto linked = PlayFabLoginModule::ConvertStringToRequestType(PlayFabDataStore::PlayFabLinkedAccountType());
    return !PlayFabDataStore::Instance().LoggedIn || linked == PlayFabLoginTypes::Custom;
}

void LoginService::ShowLoginFailedPopup() {
    PopupManager::ShowDefault(PopupName::LoginFailedPopup, {}, false);
}

void LoginService::ShowLoginChooseSidePopup() {
    PopupManager::ShowDefault(PopupName::LoginChooseSidePopup, {}, false);
}

void LoginService::ShowLoginCompletedPopup() {
    PopupManager::ShowDefault(PopupName::LoginCompletedPopup, {}, false);
}

void LoginService::KeepProgress() {
    if (_currentPlayFabLoginType != PlayFabLoginTypes::Custom)
        UnlinkAccount();
}

void LoginService::KeepThisGame() {
    if (_isAskingWhichGame)
        KeepOwnGame();
}

void LoginService::LoadSavedGame() {
    if (_isAskingWhichGame)
        TakeSavedGame();
}

void LoginService::StartDownloadProgress() {
    if (_currentPlayFabAccountRequest != PlayFabAccountRequest::Link)
        return;
    _currentLoginProcess = LoginProcess::DownloadData;
    _isDownloading = true;
    CloudSave().HoldWrites();
    Module().Login(_currentPlayFabLoginType);
}

void LoginService::TryAgain() {
    if (_currentLoginProcess == LoginProcess::DownloadData)
        StartDownloadProgress();
    else
        SendAccountRequest();
}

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

    CloudSave().OnSavedGameChangedEvent.Add(this, &LoginService::OnSavedGameChanged);
    _command_ChangedGameGet.Subscribe(this, &LoginService::OnChangedGameRead, &LoginService::OnChangedGameUnread,
                                      &LoginService::OnChangedGameUnread);
    _command_AccountInfoGet.Subscribe(
        this, &LoginService::OnAccountInfo, [] {}, [] {});
    App().OnPause.Add(this, &LoginService::OnPause);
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
             &restore.OnRestoreDataReadSuccessEvent, &restore.OnRestoreDataReadFailedEvent,
             &CloudSave().OnSavedGameChangedEvent, &App().OnPause})
        event->RemoveAll(this);
    _command_ChangedGameGet.Unsubscribe(this);
    _command_AccountInfoGet.Unsubscribe(this);
}

void LoginService::StartLink(PlayFabLoginTypes type) {
    // A link would go to the account that is being downloaded, or change the account of the game asked about.
    if (_isDownloading || _isAskingWhichGame)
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

void LoginService::SendAccountRequest() {
    if (_currentPlayFabAccountRequest == PlayFabAccountRequest::Unlink)
        Module().UnLinkAccount(_currentPlayFabLoginType);
    else
        Module().LinkAccount(_currentPlayFabLoginType);
}

void LoginService::CompleteProcess() {
    PlayFabDataStore::SetPlayFabLinkedAccountType(ToString(_currentPlayFabLoginType));
    _currentLoginProcess = LoginProcess::None;
}

void LoginService::RestoreData() {
    Game::Instance().RestartGame();
}

void LoginService::AbandonDownload() {
    _isDownloading = false;
    // Nothing is sent until the device's own login is back.
    PlayFabDataStore::Instance().LoggedIn = false;
    CloudSave().ReleaseWrites();
    Module().Login(PlayFabLoginTypes::Custom);
}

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
    const bool isClaimed = args.Error == AccountAlreadyLinked || args.Error == LinkedAccountAlreadyClaimed ||
                           args.Error == LinkedIdentifierAlreadyClaimed;
    if (isClaimed && _currentPlayFabAccountRequest == PlayFabAccountRequest::Link)
        ShowLoginChooseSidePopup();
}

void LoginService::OnUnlinkSuccess() {
    if (_currentPlayFabAccountRequest != PlayFabAccountRequest::Unlink)
        return;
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

void LoginService::OnPlayFabLoginSuccess() {
    if (_isDownloading)
        RestoreData();
    else if (_currentLoginProcess == LoginProcess::Link)
        SendAccountRequest();
    else
        CheckLinkedName();
}

void LoginService::OnPlayFabLoginTimeOut() {
    if (_isDownloading)
        OnStepFailed();
}

void LoginService::OnStepFailed() {
    if (_isDownloading) {
        AbandonDownload();
        ShowLoginFailedPopup();
    } else if (_currentLoginProcess == LoginProcess::Link) {
        ShowLoginFailedPopup();
    }
}

void LoginService::OnRestoreSuccess() {
    if (std::exchange(_isTakingSavedGame, false)) {
        Settle(std::nullopt);
        return;
    }
    PlayFabDataStore::SetPlayerLoginGuid(PlayFabDataStore::Instance().LastPlayerLoginGuid);
    CompleteProcess();
    _isDownloading = false;
    CloudSave().ReleaseWrites();
}

void LoginService::OnRestoreFailed() {
    if (std::exchange(_isTakingSavedGame, false)) {
        // It plays on with its own game, and writes none of it: the next write finds the account's game changed again.
        // The restore starts the game again once the login is back, as after a failed download.
        Settle(std::nullopt);
        Module().Login(PlayFabLoginTypes::Custom);
        return;
    }
    // No popup can show while the layers are down.
    Game::Instance().GameRestartGameCompletedEvent.Add(this, &LoginService::OnRestartedAfterFailure);
    AbandonDownload();
}

void LoginService::OnRestartedAfterFailure() {
    Game::Instance().GameRestartGameCompletedEvent.RemoveAll(this);
    ShowLoginFailedPopup();
}

void LoginService::OnPause(bool isPaused) {
    if (isPaused || !PlayFabDataStore::Instance().LoggedIn)
        return;
    CheckLinkedName();
    CloudSave().CheckForChanges();
}

void LoginService::OnSavedGameChanged() {
    _command_ChangedGameGet.Request(
        {.PlayFabId = PlayFabDataStore::PlayFabId(),
         .KeyList = {std::string(SavedGameSummary::SECTORS_KEY), std::string(SavedGameSummary::PLAYER_KEY)}});
}

void LoginService::OnChangedGameRead(const PFCommand_UserDataGet::SuccessEventArgs& args) {
    _changedVersion = args.Result.DataVersion;
    const auto text = [&](std::string_view key) {
        if (!args.Result.Data)
            return std::string();
        const auto found = args.Result.Data->find(std::string(key));
        return found != args.Result.Data->end() ? found->second.Value : std::string();
    };
    _changedSummary =
        SavedGameSummary::Describe(text(SavedGameSummary::SECTORS_KEY), text(SavedGameSummary::PLAYER_KEY));
    // What time alone changes, the cash and the stamps, is this device's own too: only a device that has not played
    // since it last read or wrote the account's game is known to hold nothing of its own.
    if (SavedGameVersion::HasOwnSince(PlayFabDataStore::PlayFabId(), CloudSave().PlayedDocuments(!IsPlaying())))
        AskWhichGame();
    else
        TakeSavedGame();
}

void LoginService::OnChangedGameUnread() {
    // Nothing is written meanwhile; the next write finds the account's game changed again, and asks once more.
    Settle(std::nullopt);
}

void LoginService::BeginStartCloudStep() {
    _startCloudStep = StartCloudStep::Under;
}

void LoginService::EndStartCloudStep() {
    _startCloudStep = StartCloudStep::Past;
}

void LoginService::HoldStartUntilSettled() {
    _startCloudStep = StartCloudStep::Held;
    // A take that was waiting for the game to show is made here instead, since the start waits for it now.
    if (std::exchange(_isTakingWhenPlaying, false)) {
        _isTakingSavedGame = false;
        TakeSavedGameInPlace();
    }
}

void LoginService::TakeSavedGame() {
    _isAskingWhichGame = false;
    if (_startCloudStep == StartCloudStep::Held || (_startCloudStep != StartCloudStep::Past && !IsPlaying())) {
        TakeSavedGameInPlace();
        return;
    }
    // Past its cloud step, a start has derived links and figures from the documents that a load in place would lose:
    // the game restarts with the account's, once it shows. Nothing is written meanwhile.
    _isTakingSavedGame = true;
    _isTakingWhenPlaying = true;
    RestartWhenPlaying();
}

void LoginService::RestartWhenPlaying() {
    if (!_isTakingWhenPlaying)
        return;
    if (!IsPlaying()) {
        App().Post(Callback(this, [this] { RestartWhenPlaying(); }));
        return;
    }
    _isTakingWhenPlaying = false;
    Game::Instance().RestartGame();
}

void LoginService::TakeSavedGameInPlace() {
    // The start waits before anything is derived from the documents: they are read in its place, and loaded again.
    PlayFabDataTransferModule& cloud = CloudSave();
    cloud.OnPlayFabReadStorageObjectsSuccessEvent.Add(this, [this] {
        CloudSave().OnPlayFabReadStorageObjectsSuccessEvent.RemoveAll(this);
        CloudSave().OnPlayFabReadStorageObjectsFailedEvent.RemoveAll(this);
        Repositories().Begin();
        Settle(std::nullopt);
    });
    cloud.OnPlayFabReadStorageObjectsFailedEvent.Add(this, [this] {
        CloudSave().OnPlayFabReadStorageObjectsSuccessEvent.RemoveAll(this);
        CloudSave().OnPlayFabReadStorageObjectsFailedEvent.RemoveAll(this);
        Settle(std::nullopt);
    });
    cloud.SendReadAllRequest();
}

void LoginService::ShowWhenPlaying(PopupName name, LoginPopupData data) {
    // The question may have been settled meanwhile, as by a download.
    if (name == PopupName::LoginChooseSidePopup && !_isAskingWhichGame)
        return;
    if (IsPlaying())
        PopupManager::ShowDefault(name, std::move(data), false);
    else
        App().Post(Callback(this, [this, name, data = std::move(data)] { ShowWhenPlaying(name, data); }));
}

void LoginService::AskWhichGame() {
    _isAskingWhichGame = true;
    // The start goes on, and nothing is written until the player has chosen.
    OnSavedGameSettledEvent();
    const SavedGameVersion::Documents own = CloudSave().CurrentDocuments();
    const std::string ownSummary = SavedGameSummary::Describe(DeviceText(own, SavedGameSummary::SECTORS_KEY),
                                                              DeviceText(own, SavedGameSummary::PLAYER_KEY));
    ShowWhenPlaying(PopupName::LoginChooseSidePopup,
                    {.Question = "Another device has saved this game since.\nWhich one do you want to play?",
                     .DeviceInfo = ownSummary + "\nPlay on here. The account's saved game is replaced.",
                     .SavedInfo = _changedSummary + "\nLoad it. The progress on this device is replaced.",
                     .IsSavedGameQuestion = true});
}

void LoginService::KeepOwnGame() {
    _isAskingWhichGame = false;
    Settle(_changedVersion);
    Services().PlayFab->SendWriteAllRequest();
}

void LoginService::Settle(std::optional<std::int64_t> version) {
    CloudSave().SettleChangedGame(version);
    OnSavedGameSettledEvent();
}

void LoginService::CheckLinkedName() {
    const auto linked = PlayFabLoginModule::ConvertStringToRequestType(PlayFabDataStore::PlayFabLinkedAccountType());
    if (linked != PlayFabLoginTypes::Custom && !_isDownloading && _currentLoginProcess == LoginProcess::None)
        _command_AccountInfoGet.Request();
}

void LoginService::OnAccountInfo(const PFCommand_AccountInfoGet::SuccessEventArgs& args) {
    const auto linked = PlayFabLoginModule::ConvertStringToRequestType(PlayFabDataStore::PlayFabLinkedAccountType());
    const bool isLinked = linked == PlayFabLoginTypes::Facebook ? args.Result.IsLinked("FacebookInfo")
                          : linked == PlayFabLoginTypes::Apple  ? args.Result.IsLinked("AppleAccountInfo")
                                                                : true;
    if (isLinked || _isDownloading || _currentLoginProcess != LoginProcess::None)
        return;
    // Another device kept its own game under the name: this one plays on unconnected.
    PlayFabDataStore::SetPlayFabLinkedAccountType(ToString(PlayFabLoginTypes::Custom));
    ShowWhenPlaying(PopupName::LoginMovedPopup, {});
}

} // namespace vantrel
