#pragma once

#include "backend/commands/AccountCommands.h"
#include "backend/commands/StorageCommands.h"
#include "backend/login/PlayFabLoginTypes.h"
#include "framework/lifecycle/ZService.h"
#include "ui/PopupName.h"

#include <optional>

namespace vantrel {

struct LoginPlatformLinkFailedEventArgs;
struct LoginPopupData;

/// Unlink is the forced link, which keeps this device's progress.
enum class PlayFabAccountRequest { Link, Unlink };
enum class LoginProcess { None, Link, DownloadData };

/// The account flows behind the four login popups: linking a social identity and, when that identity has an account
/// already, keeping this device's progress or downloading the other's.
///
/// A download changes nothing for good until the other account's documents are on the device. Until then the cloud save
/// writes nothing, and any failure logs in as before.
///
/// The same popup settles an account's game that another device has written since this one last read or wrote it:
/// a device with nothing of its own since plays the account's game, and one with something asks which to play.
class LoginService final : public ZService {
public:
    /// The start may go on: the device plays the account's game, or will ask once the main screen shows.
    Event<> OnSavedGameSettledEvent;
    /// Where the start is: before its cloud step ends nothing has been derived from the documents, and the account's
    /// game can be loaded in their place; after it, only a restart takes it.
    void BeginStartCloudStep();
    /// The cloud step waits until OnSavedGameSettledEvent.
    void HoldStartUntilSettled();
    void EndStartCloudStep();

    PlayFabLoginTypes CurrentPlayFabLoginType() const { return _currentPlayFabLoginType; }
    PlayFabAccountRequest CurrentPlayFabAccountRequest() const { return _currentPlayFabAccountRequest; }
    LoginProcess CurrentLoginProcess() const { return _currentLoginProcess; }
    /// Another account's progress is on its way, and its login must not be crossed.
    bool IsDownloading() const { return _isDownloading; }
    static bool AskedLoginQuestion();

    /// Offers the link once per device; with `test`, whatever the conditions.
    static void ShowLoginPopup(bool test);
    static bool AllowShowLoginPopup(bool test);
    static void ShowLoginFailedPopup();
    static void ShowLoginChooseSidePopup();
    static void ShowLoginCompletedPopup();

    // The popups' choices.
    void LinkFacebook() { StartLink(PlayFabLoginTypes::Facebook); }
    void LinkApple() { StartLink(PlayFabLoginTypes::Apple); }
    /// The answers to a name that holds another account already.
    void KeepProgress();
    void StartDownloadProgress();
    /// The answers to another device's write of the account's game: this device's game goes over it, or is replaced.
    void KeepThisGame();
    void LoadSavedGame();
    void TryAgain();
    void Cancelled() { _currentLoginProcess = LoginProcess::None; }

private:
    void OnBegin() override;
    void OnEnd() override;

    void StartLink(PlayFabLoginTypes type);
    void UnlinkAccount();
    void SendAccountRequest();
    void CompleteProcess();
    void RestoreData();
    void AbandonDownload();

    void OnInitializeSuccess();
    void OnPlatformLoginSuccess();
    void OnLinkNotAllowed();
    void OnLinkSuccess();
    void OnLinkFailed(const LoginPlatformLinkFailedEventArgs& args);
    void OnUnlinkSuccess();
    void OnUnlinkFailed();
    void OnPlayFabLoginSuccess();
    void OnPlayFabLoginTimeOut();
    void OnStepFailed();
    void OnRestoreSuccess();
    void OnRestoreFailed();
    void OnRestartedAfterFailure();
    void OnPause(bool isPaused);

    // The account's game written elsewhere.
    void OnSavedGameChanged();
    void OnChangedGameRead(const PFCommand_UserDataGet::SuccessEventArgs& args);
    void OnChangedGameUnread();
    void TakeSavedGame();
    void TakeSavedGameInPlace();
    void RestartWhenPlaying();
    void AskWhichGame();
    void KeepOwnGame();
    void Settle(std::optional<std::int64_t> version);
    /// Once the main screen shows.
    void ShowWhenPlaying(PopupName name, LoginPopupData data);

    /// Whether the name that this device was connected with still reaches its account.
    void CheckLinkedName();
    void OnAccountInfo(const PFCommand_AccountInfoGet::SuccessEventArgs& args);

    PlayFabLoginTypes _currentPlayFabLoginType = PlayFabLoginTypes::Custom;
    PlayFabAccountRequest _currentPlayFabAccountRequest = PlayFabAccountRequest::Link;
    LoginProcess _currentLoginProcess = LoginProcess::None;
    /// An attempt is under way. The process outlasts a failed one, for the player may try again.
    bool _isDownloading = false;

    PFCommand_UserDataGet _command_ChangedGameGet;
    PFCommand_AccountInfoGet _command_AccountInfoGet;
    /// The version of the account's game that the device found written elsewhere, and what it holds.
    std::optional<std::int64_t> _changedVersion;
    std::string _changedSummary;
    bool _isAskingWhichGame = false;
    bool _isTakingSavedGame = false;
    /// The account's game is to be taken by a restart once the game shows.
    bool _isTakingWhenPlaying = false;
    enum class StartCloudStep { Under, Held, Past };
    StartCloudStep _startCloudStep = StartCloudStep::Under;
};

} // namespace vantrel
